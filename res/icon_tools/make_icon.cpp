// Writes icon 128 of a program from the artwork it is linked with: the .ico with its four
// images, PNGs for the Linux desktop, and the C++ source that links the same four images
// into the program.
//   make_<edition>_icon <edition> <output folder> <desktop size>...
// The edition ("op", "eaw") names the files (quellmark-<edition>.ico and
// quellmark-<edition>-<size>.png) and the program's resource namespace res::<edition>. The
// build passes the desktop sizes from its one list of them.
#include "res/icon_tools/ico_file.h"
#include "res/icon_tools/icon_art.h"
#include "res/icon_tools/png_file.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using icon_tools::IndexedPicture;

// The images of the icon resource, in the order they are listed there.
struct ImageFormat {
    int size;
    int bitsPerPixel;
};
constexpr ImageFormat kIconImages[] = {{16, 4}, {16, 8}, {32, 4}, {32, 8}};
// The largest desktop icon drawn: the desktop looks for none above 512 pixels.
constexpr int kLargestDesktopSize = 512;
// Smoothed edges for the 256-colour images and the PNGs; none for 16 colours, where a
// blend of two colours would fall on some unrelated colour of the palette.
constexpr int kSmoothSamples = 4;

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

IndexedPicture MakeImage(const ImageFormat& format) {
    if (format.bitsPerPixel == 4) {
        return icon_tools::Quantize(icon_art::DrawIcon(format.size, 1), icon_art::Palette16(), 4);
    }
    return icon_tools::Quantize(icon_art::DrawIcon(format.size, kSmoothSamples),
                                icon_art::Palette256(), 8);
}

std::string Hex(std::uint32_t value) {
    char digits[8];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, 16);
    const std::string text(digits, result.ptr);
    return "0x" + std::string(8 - text.size(), '0') + text;
}

std::string SourceFile(const std::string& edition, const std::vector<IndexedPicture>& images) {
    std::string out("// Made by make_");
    out.append(edition).append("_icon from the icon artwork; not to be edited.\n");
    out.append("#include \"res/").append(edition).append("/icon_images.h\"\n\n");
    out.append("namespace res::").append(edition).append(" {\nnamespace {\n\n");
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
    out.append("};\n\n} // namespace res::").append(edition).append("\n");
    return out;
}

// A desktop size from the command line: decimal digits only, 1 to kLargestDesktopSize.
bool ParseSize(std::string_view text, int& size) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), size);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && size >= 1 &&
           size <= kLargestDesktopSize;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icon <edition> <output folder> <desktop size>...\n");
        return 2;
    }
    std::vector<int> desktopSizes;
    for (int i = 3; i < argc; ++i) {
        int size = 0;
        if (!ParseSize(argv[i], size)) {
            std::fprintf(stderr, "make_icon: not a desktop icon size: %s\n", argv[i]);
            return 2;
        }
        desktopSizes.push_back(size);
    }
    const std::string edition = argv[1];
    const std::filesystem::path folder = argv[2];
    const std::string stem = std::string("quellmark-").append(edition);
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    std::vector<IndexedPicture> images;
    for (const ImageFormat& format : kIconImages) {
        images.push_back(MakeImage(format));
    }
    bool ok = WriteFile(folder / (stem + ".ico"), icon_tools::IcoFile(images)) &&
              WriteFile(folder / "icon_images.cpp", SourceFile(edition, images));
    for (int size : desktopSizes) {
        const std::string name =
            std::string(stem).append("-").append(std::to_string(size)).append(".png");
        ok = ok && WriteFile(folder / name,
                             icon_tools::PngFile(icon_art::DrawDesktopIcon(size, kSmoothSamples)));
    }
    return ok ? 0 : 1;
}
