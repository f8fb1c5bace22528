// The icons a program is linked with, as data that each edition's res/ library provides,
// and the lookup the program and the view make in them.
#pragma once

#include "ui/win_types.h"

#include <cstdint>
#include <span>

namespace ui {

// One image of an icon, as pixels 0xAARRGGBB row by row from the top, with the colour
// depth of the image it was made for.
struct IconImage {
    int width;
    int height;
    int bitsPerPixel;
    std::span<const std::uint32_t> pixels;
};

struct IconResource {
    int id;
    std::span<const IconImage> images;
};

struct ResourceTable {
    std::span<const IconResource> icons;
};

// The resources the program looks things up in from now on (none until this is called).
void SetResources(const ResourceTable& table);

// The icon with this id; null when there is none.
const IconResource* FindIcon(int id);

} // namespace ui
