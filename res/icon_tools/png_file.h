// PNG files of pictures with their transparency (8-bit RGB and alpha), written without
// compression so that the generator needs no library.
#pragma once

#include "res/icon_tools/image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace icon_tools {

std::string PngFile(const Picture& picture);

// A picture of any shape: width x height pixels 0xAARRGGBB, row by row from the top (a
// screenshot of a window).
std::string PngFile(int width, int height, const std::vector<std::uint32_t>& pixels);

} // namespace icon_tools
