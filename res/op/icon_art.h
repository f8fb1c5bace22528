// The artwork of QuellmarkOP's icon: a grey curved blade inside an orange-bordered red
// diamond on a dark blue ground, drawable at any size.
#pragma once

#include "res/icon_tools/image.h"

#include <cstdint>
#include <vector>

namespace res::op {

// The picture at size x size pixels. With one sample per pixel every pixel is one of the
// artwork's own colours (for the 16-colour images); more samples smooth the edges.
icon_tools::Picture DrawIcon(int size, int samplesPerAxis);

// The palettes of the 16-colour and the 256-colour images.
std::vector<std::uint32_t> Palette16();
std::vector<std::uint32_t> Palette256();

} // namespace res::op
