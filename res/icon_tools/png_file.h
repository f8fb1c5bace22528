// PNG files of pictures with their transparency (8-bit RGB and alpha), written without
// compression so that the generator needs no library.
#pragma once

#include "res/icon_tools/image.h"

#include <string>

namespace icon_tools {

std::string PngFile(const Picture& picture);

} // namespace icon_tools
