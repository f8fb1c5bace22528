// Windows icon files (.ico): a directory of images, each a device-independent bitmap with
// its palette, colour bits and an AND mask.
#pragma once

#include "res/icon_tools/image.h"

#include <string>
#include <vector>

namespace icon_tools {

// The bytes of an .ico holding these images in this order. Every pixel is opaque: the
// AND masks are all zero.
std::string IcoFile(const std::vector<IndexedPicture>& images);

} // namespace icon_tools
