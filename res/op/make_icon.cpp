// Writes icon 128 of QuellmarkOP from its artwork: the .ico with its four images, PNGs for
// the Linux desktop, and the C++ source that links the same four images into the program.
//   make_op_icon <output folder>
#include "res/icon_tools/ico_file.h"
#include "res/icon_tools/png_file.h"
#include "res/op/icon_art.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using icon_tools::IndexedPicture;

// The images of the icon resource, in the order they are listed there.
struct ImageFormat {
    int size;
    int bitsPerPixel;
};
constexpr ImageFormat kIconImages[] = {{16, 4}, {16, 8}, {32, 4}, {32, 8}};
constexpr int kDesktopSizes[] = {16, 32, 48, 64, 128, 256};
// Smoothed edges for the 256-colour images and the PNGs; none for 16 colours, where a
// blend of two colours would fall on some unrelated colour of the palette.
constexpr int kSmoothSamples = 4;

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_op_icon: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

IndexedPicture MakeImage(const ImageFormat& format) {
    if (format.bitsPerPixel == 4) {
        return icon_tools::Quantize(res::op::DrawIcon(format.size, 1), res::op::Palette16(), 4);
    }
    return icon_tools::Quantize(res::op::DrawIcon(format.size, kSmoothSamples),
                                res::op::Palette256(), 8);
}

std::string Hex(std::uint32_t value) {
    char digits[8];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, 16);
    const std::string text(digits, result.ptr);
    return "0x" + std::string(8 - text.size(), '0') + text;
}

std::string SourceFile(const std::vector<IndexedPicture>& images) {
    std::string out = "// Made by make_op_icon from the icon artwork; not to be edited.\n"
                      "#include \"res/op/icon_images.h\"\n\n"
                      "namespace res::op {\nnamespace {\n\n";
    for (std::size_t i = 0; i < images.size(); ++i) {
        const icon_tools::Picture expanded = icon_tools::Expand(images[i]);
        out += "const std::uint32_t kPixels" + std::to_string(i) + "[] = {";
        for (std::size_t p = 0; p < expanded.pixels.size(); ++p) {
            out += (p % 8 == 0 ? "\n    " : " ") + Hex(expanded.pixels[p]) + ",";
        }
        out += "\n};\n\n";
    }
    out += "} // namespace\n\nconst ui::IconImage kMainIconImages[kMainIconImageCount] = {\n";
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::string n = std::to_string(images[i].size);
        out += "    {" + n + ", " + n + ", " + std::to_string(images[i].bitsPerPixel) +
               ", kPixels" + std::to_string(i) + "},\n";
    }
    out += "};\n\n} // namespace res::op\n";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_op_icon <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    std::vector<IndexedPicture> images;
    for (const ImageFormat& format : kIconImages) {
        images.push_back(MakeImage(format));
    }
    bool ok = WriteFile(folder / "quellmark-op.ico", icon_tools::IcoFile(images)) &&
              WriteFile(folder / "icon_images.cpp", SourceFile(images));
    for (int size : kDesktopSizes) {
        const std::string name = "quellmark-op-" + std::to_string(size) + ".png";
        ok = ok &&
             WriteFile(folder / name, icon_tools::PngFile(res::op::DrawIcon(size, kSmoothSamples)));
    }
    return ok ? 0 : 1;
}
