#include "res/icon_tools/ico_file.h"

#include "res/icon_tools/byte_writer.h"

#include <cstddef>

namespace icon_tools {
namespace {

constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Bitmap rows are padded to whole 32-bit words.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

std::string ImageBytes(const IndexedPicture& image) {
    const int n = image.size;
    const std::uint32_t colourRow = RowBytes(n, image.bitsPerPixel);
    const std::uint32_t maskRow = RowBytes(n, 1);
    const std::uint32_t bitsSize = (colourRow + maskRow) * static_cast<std::uint32_t>(n);

    std::string out;
    PutLe(out, kInfoHeaderSize, 4);
    PutLe(out, static_cast<std::uint32_t>(n), 4);
    PutLe(out, static_cast<std::uint32_t>(2 * n), 4); // colour bits and mask together
    PutLe(out, 1, 2);                                 // planes
    PutLe(out, static_cast<std::uint32_t>(image.bitsPerPixel), 2);
    PutLe(out, 0, 4); // no compression
    PutLe(out, bitsSize, 4);
    PutLe(out, 0, 4); // pixels per metre, x and y
    PutLe(out, 0, 4);
    PutLe(out, 0, 4); // colours used: all of the palette
    PutLe(out, 0, 4); // colours important: all
    for (std::uint32_t colour : image.palette) {
        PutLe(out, colour & 0x00FFFFFFu, 4); // blue, green, red, reserved
    }
    // Rows from the bottom up.
    for (int y = n - 1; y >= 0; --y) {
        std::string row(colourRow, '\0');
        for (int x = 0; x < n; ++x) {
            const std::uint8_t index =
                image.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(n) +
                              static_cast<std::size_t>(x)];
            if (image.bitsPerPixel == 8) {
                row[static_cast<std::size_t>(x)] = static_cast<char>(index);
            } else {
                const std::size_t at = static_cast<std::size_t>(x / 2);
                const int shift = x % 2 == 0 ? 4 : 0;
                row[at] = static_cast<char>(static_cast<std::uint8_t>(row[at]) | (index << shift));
            }
        }
        out += row;
    }
    out.append(static_cast<std::size_t>(maskRow) * static_cast<std::size_t>(n), '\0');
    return out;
}

} // namespace

std::string IcoFile(const std::vector<IndexedPicture>& images) {
    std::vector<std::string> bodies;
    for (const IndexedPicture& image : images) {
        bodies.push_back(ImageBytes(image));
    }
    std::string out;
    PutLe(out, 0, 2); // reserved
    PutLe(out, 1, 2); // an icon, not a cursor
    PutLe(out, static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IndexedPicture& image = images[i];
        const int colours = 1 << image.bitsPerPixel;
        PutLe(out, static_cast<std::uint32_t>(image.size % 256), 1); // 256 is written as 0
        PutLe(out, static_cast<std::uint32_t>(image.size % 256), 1);
        PutLe(out, static_cast<std::uint32_t>(colours < 256 ? colours : 0), 1);
        PutLe(out, 0, 1); // reserved
        PutLe(out, 1, 2); // planes
        PutLe(out, static_cast<std::uint32_t>(image.bitsPerPixel), 2);
        PutLe(out, static_cast<std::uint32_t>(bodies[i].size()), 4);
        PutLe(out, offset, 4);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const std::string& body : bodies) {
        out += body;
    }
    return out;
}

} // namespace icon_tools
