// The artwork of a program's icon, drawable at any size. Each edition has its own, which its
// icon generator is linked with.
#pragma once

#include "res/icon_tools/image.h"

#include <cstdint>
#include <vector>

namespace icon_art {

// The picture at size x size pixels. With one sample per pixel every pixel is one of the
// artwork's own colours (for the 16-colour images); more samples smooth the edges.
icon_tools::Picture DrawIcon(int size, int samplesPerAxis);

// The picture for the desktop's icons: the artwork without its ground, which is
// transparent, so that the icon stands on whatever the desktop shows behind it.
icon_tools::Picture DrawDesktopIcon(int size, int samplesPerAxis);

// The palettes of the 16-colour and the 256-colour images.
std::vector<std::uint32_t> Palette16();
std::vector<std::uint32_t> Palette256();

} // namespace icon_art
