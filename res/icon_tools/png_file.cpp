#include "res/icon_tools/png_file.h"

#include "res/icon_tools/byte_writer.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace icon_tools {
namespace {

std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c = table[(c ^ static_cast<std::uint8_t>(ch)) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::string_view bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (char ch : bytes) {
        a = (a + static_cast<std::uint8_t>(ch)) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
    PutBe(out, static_cast<std::uint32_t>(data.size()), 4);
    std::string body(type);
    body += data;
    out += body;
    PutBe(out, Crc32(body), 4);
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string ZlibStored(std::string_view raw) {
    constexpr std::size_t kBlock = 65535;
    std::string out;
    out.push_back(static_cast<char>(0x78));
    out.push_back(static_cast<char>(0x01));
    std::size_t at = 0;
    do {
        const std::size_t length = raw.size() - at < kBlock ? raw.size() - at : kBlock;
        const bool last = at + length == raw.size();
        out.push_back(static_cast<char>(last ? 1 : 0));
        PutLe(out, static_cast<std::uint32_t>(length), 2);
        PutLe(out, static_cast<std::uint32_t>(~length & 0xFFFFu), 2);
        out.append(raw.substr(at, length));
        at += length;
    } while (at < raw.size());
    PutBe(out, Adler32(raw), 4);
    return out;
}

} // namespace

std::string PngFile(const Picture& picture) {
    return PngFile(picture.size, picture.size, picture.pixels);
}

std::string PngFile(int width, int height, const std::vector<std::uint32_t>& pixels) {
    const auto w = static_cast<std::uint32_t>(width);
    const auto h = static_cast<std::uint32_t>(height);
    std::string header;
    PutBe(header, w, 4);
    PutBe(header, h, 4);
    header.push_back(8); // bits per channel
    header.push_back(6); // RGB with alpha
    header.push_back(0); // deflate
    header.push_back(0); // adaptive filtering
    header.push_back(0); // not interlaced

    std::string raw;
    for (std::uint32_t y = 0; y < h; ++y) {
        raw.push_back(0); // no filter on this row
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * w + x];
            PutBe(raw, (pixel << 8) | (pixel >> 24), 4); // red, green, blue, alpha
        }
    }

    std::string out("\x89PNG\r\n\x1a\n", 8);
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", ZlibStored(raw));
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace icon_tools
