/*
 * Reads each edition's generated icon files back from disk and checks their format, their picture
 * and their match with the images linked into the program. An .ico is decoded by ReadIco into
 * plain pixels, which the tests compare with the linked images or sort by broad colour classes to
 * recognise the emblem. The PNG files are checked only by their header and ending, without
 * decoding. Format and linking tests run once for each edition, while what the picture shows is
 * tested separately for each.
 */
#include "res/eaw/icon_images.h"
#include "res/op/icon_images.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qmtest {
namespace {

// An edition's icon: where its files were made, what they are called, and the images the
// program links.
struct EditionIcon {
    const char* edition;
    const char* dir;
    // Points at the first of linkedCount images and owns none of them.
    const ui::IconImage* linked;
    std::size_t linkedCount;

    std::string File(const std::string& suffix) const {
        // For "op", ".ico" gives quellmark-op.ico and "-32.png" gives quellmark-op-32.png, both in
        // that edition's directory.
        return std::string(dir) + "/quellmark-" + edition + suffix;
    }
};

const EditionIcon kOpIcon = {"op", QM_OP_ICON_DIR, res::op::kMainIconImages,
                             res::op::kMainIconImageCount};
const EditionIcon kEawIcon = {"eaw", QM_EAW_ICON_DIR, res::eaw::kMainIconImages,
                              res::eaw::kMainIconImageCount};

// The desktop sizes the build makes and installs, from its one list of them.
constexpr int kDesktopSizes[] = {QM_ICON_SIZES};

class IconTest : public ::testing::TestWithParam<const EditionIcon*> {
protected:
    const EditionIcon& icon() const { return *GetParam(); }
};

// Reads size bytes, at most 4, with the lowest first, as .ico files store numbers: 28 00 00 00 in
// hex gives 40. Reading past the end throws from at(), so a truncated file fails the test.
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        // The cast to an unsigned byte comes first because a plain char above 0x7F may be negative
        // and would set all the higher bits.
        value =
            (value << 8) | static_cast<std::uint8_t>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}

// PNG stores its numbers with the highest byte first: 00 00 00 20 in hex gives 32.
std::uint32_t Be(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    }
    return value;
}

// One image of an .ico, read back: its pixels as 0xAARRGGBB from the top row, and
// whether its AND mask leaves any pixel transparent.
struct IcoImage {
    int size = 0;
    int bitsPerPixel = 0;
    // One byte in the file, too small for 256, so an 8-bit image has 0 here and a 4-bit one has
    // 16.
    int directoryColours = 0;
    std::vector<std::uint32_t> pixels;
    bool anyTransparent = false;
};

// Checks the structure while decoding. The checks do not stop the function, as it returns a value,
// so a damaged file can report several failures before a read past the end throws.
std::vector<IcoImage> ReadIco(const std::string& bytes) {
    std::vector<IcoImage> images;
    EXPECT_EQ(Le(bytes, 0, 2), 0u);
    EXPECT_EQ(Le(bytes, 2, 2), 1u) << "an icon";
    const std::size_t count = Le(bytes, 4, 2);
    for (std::size_t n = 0; n < count; ++n) {
        // The directory follows a 6-byte header with 16 bytes for each image, so the third entry
        // starts at 38.
        const std::size_t entry = 6 + 16 * n;
        IcoImage image;
        image.size = static_cast<int>(Le(bytes, entry, 1));
        image.directoryColours = static_cast<int>(Le(bytes, entry + 2, 1));
        image.bitsPerPixel = static_cast<int>(Le(bytes, entry + 6, 2));
        const std::size_t length = Le(bytes, entry + 8, 4);
        const std::size_t at = Le(bytes, entry + 12, 4);
        EXPECT_LE(at + length, bytes.size());
        EXPECT_EQ(Le(bytes, entry + 1, 1), static_cast<std::uint32_t>(image.size)) << "square";

        EXPECT_EQ(Le(bytes, at, 4), 40u) << "a BITMAPINFOHEADER";
        EXPECT_EQ(Le(bytes, at + 4, 4), static_cast<std::uint32_t>(image.size));
        // The height in the header counts the colour rows and the mask rows together, hence twice
        // the size.
        EXPECT_EQ(Le(bytes, at + 8, 4), static_cast<std::uint32_t>(2 * image.size));
        EXPECT_EQ(Le(bytes, at + 14, 2), static_cast<std::uint32_t>(image.bitsPerPixel));
        const std::size_t paletteAt = at + 40;
        // The palette is taken to be full: 16 entries for 4 bits, 256 for 8, at 4 bytes each.
        const std::size_t colours = std::size_t{1} << image.bitsPerPixel;
        const std::size_t bitsAt = paletteAt + 4 * colours;
        // Rows are padded to a multiple of 4 bytes. At 16 pixels and 4 bits, (64 + 31) / 32 * 4
        // gives 8 bytes; the mask row, with one bit a pixel, takes 4.
        const std::size_t row =
            (static_cast<std::size_t>(image.size * image.bitsPerPixel) + 31) / 32 * 4;
        const std::size_t maskRow = (static_cast<std::size_t>(image.size) + 31) / 32 * 4;
        const std::size_t maskAt = bitsAt + row * static_cast<std::size_t>(image.size);
        // The parts must fill the stated length exactly. For 16 pixels at 4 bits that is 40 + 64 +
        // 128 + 64 = 296 bytes.
        EXPECT_EQ(maskAt + maskRow * static_cast<std::size_t>(image.size), at + length);

        for (int y = 0; y < image.size; ++y) {
            // Rows are stored from the bottom up, so the top row, y = 0, is read from the last
            // one.
            const std::size_t rowAt = bitsAt + row * static_cast<std::size_t>(image.size - 1 - y);
            for (int x = 0; x < image.size; ++x) {
                std::size_t index = 0;
                if (image.bitsPerPixel == 8) {
                    index = Le(bytes, rowAt + static_cast<std::size_t>(x), 1);
                } else {
                    const std::uint32_t pair =
                        Le(bytes, rowAt + static_cast<std::size_t>(x / 2), 1);
                    // Two pixels share a byte, and the left one is in the high half.
                    index = x % 2 == 0 ? pair >> 4 : pair & 0xFu;
                }
                // A palette entry is blue, green, red and an unused byte. Reading three bytes
                // gives 0xRRGGBB, and the alpha is set to opaque because the fourth byte does not
                // hold it.
                image.pixels.push_back(0xFF000000u | Le(bytes, paletteAt + 4 * index, 3));
            }
        }
        // Whole bytes are tested, so padding bits in the mask rows have to be zero too.
        for (std::size_t i = maskAt; i < at + length; ++i) {
            image.anyTransparent = image.anyTransparent || bytes.at(i) != 0;
        }
        images.push_back(std::move(image));
    }
    return images;
}

int Red(std::uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
int Green(std::uint32_t c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int Blue(std::uint32_t c) {
    return static_cast<int>(c & 0xFF);
}

bool IsDarkBlue(std::uint32_t c) {
    return Blue(c) >= 0x60 && Blue(c) <= 0xA0 && Red(c) < 0x30 && Green(c) < 0x30;
}
bool IsRed(std::uint32_t c) {
    return Red(c) >= 0xC0 && Green(c) < 0x40 && Blue(c) < 0x40;
}
// Orange starts at green 0x60 and red stops below 0x40, so no pixel counts as both and the border
// can be told from what it surrounds.
bool IsOrange(std::uint32_t c) {
    return Red(c) >= 0xE0 && Green(c) >= 0x60 && Green(c) <= 0xA0 && Blue(c) < 0x40;
}
// The three parts must be exactly equal, and the bounds leave out black and white.
bool IsGrey(std::uint32_t c) {
    return Red(c) == Green(c) && Green(c) == Blue(c) && Red(c) >= 0x60 && Red(c) <= 0xE0;
}

TEST_P(IconTest, TheIconFileHasTheFourImagesOfTheResourceWithNoTransparentPixel) {
    const std::vector<IcoImage> images = ReadIco(ReadBytes(icon().File(".ico")));
    ASSERT_EQ(images.size(), 4u);
    const int expected[4][3] = {{16, 4, 16}, {16, 8, 0}, {32, 4, 16}, {32, 8, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(images[i].size, expected[i][0]) << i;
        EXPECT_EQ(images[i].bitsPerPixel, expected[i][1]) << i;
        EXPECT_EQ(images[i].directoryColours, expected[i][2]) << i;
        EXPECT_FALSE(images[i].anyTransparent) << i;
    }
}

TEST(OpIconTest, EveryImageShowsTheBladeInTheBorderedDiamondOnDarkBlue) {
    for (const IcoImage& image : ReadIco(ReadBytes(kOpIcon.File(".ico")))) {
        const int n = image.size;
        const auto at = [&](int x, int y) {
            return image.pixels[static_cast<std::size_t>(y * n + x)];
        };
        SCOPED_TRACE(testing::Message() << n << "x" << n << " " << image.bitsPerPixel << " bits");
        for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) {
            EXPECT_TRUE(IsDarkBlue(at(x, y))) << "corner " << x << "," << y;
        }
        // Along the middle row from the left edge: ground, then the orange border, then the
        // red diamond.
        int firstOrange = -1;
        int firstRed = -1;
        int grey = 0;
        for (int x = 0; x < n; ++x) {
            if (firstOrange < 0 && IsOrange(at(x, n / 2))) {
                firstOrange = x;
            }
            if (firstRed < 0 && IsRed(at(x, n / 2))) {
                firstRed = x;
            }
        }
        for (std::uint32_t pixel : image.pixels) {
            grey += IsGrey(pixel) ? 1 : 0;
        }
        // Both a missing border (-1) and one touching the left edge (0) fail.
        EXPECT_GT(firstOrange, 0);
        EXPECT_GT(firstRed, firstOrange) << "the border lies around the red";
        // The least count grows with the area: 6 pixels at size 16, 25 at size 32.
        EXPECT_GE(grey, n * n / 40) << "a grey blade";
    }
}

TEST_P(IconTest, TheProgramLinksTheSameImagesAsTheIconFile) {
    const std::vector<IcoImage> file = ReadIco(ReadBytes(icon().File(".ico")));
    ASSERT_EQ(file.size(), icon().linkedCount);
    for (std::size_t i = 0; i < file.size(); ++i) {
        const ui::IconImage& linked = icon().linked[i];
        EXPECT_EQ(linked.width, file[i].size);
        EXPECT_EQ(linked.bitsPerPixel, file[i].bitsPerPixel);
        // With both ends given, equal also compares the lengths. The decoded pixels are opaque, so
        // the linked ones must carry alpha 0xFF as well.
        EXPECT_TRUE(std::equal(linked.pixels.begin(), linked.pixels.end(), file[i].pixels.begin(),
                               file[i].pixels.end()))
            << "image " << i;
    }
}

TEST_P(IconTest, TheDesktopPngsAreSquaresOfTheirSizeWithTransparency) {
    for (int size : kDesktopSizes) {
        const std::string png = ReadBytes(icon().File("-" + std::to_string(size) + ".png"));
        // The signature takes 8 bytes and the IHDR chunk 25, so beyond 33 the fixed offsets below
        // are within the file.
        ASSERT_GT(png.size(), 33u) << size;
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        EXPECT_EQ(Be(png, 16), static_cast<std::uint32_t>(size));
        EXPECT_EQ(Be(png, 20), static_cast<std::uint32_t>(size));
        EXPECT_EQ(png[25], 6) << "RGB with alpha";
        // The closing chunk is 12 bytes: length, name and checksum. Its name therefore starts 8
        // from the end, and a file cut short fails here.
        EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
    }
}

bool IsBlack(std::uint32_t c) {
    return Red(c) < 0x20 && Green(c) < 0x20 && Blue(c) < 0x20;
}
bool IsWhite(std::uint32_t c) {
    return Red(c) >= 0xE0 && Green(c) >= 0xE0 && Blue(c) >= 0xE0;
}
// The emblem's orange-brown and its darker edge: red well above green, green above blue.
bool IsBrown(std::uint32_t c) {
    // Green must lie between a quarter and three quarters of red. 0xA05020 passes: 80 * 4 = 320
    // lies between 160 and 480, and blue is below green. Red ends at 0xD0, below where orange
    // begins, so no pixel is counted as both.
    return Red(c) >= 0x50 && Red(c) <= 0xD0 && Green(c) * 4 >= Red(c) &&
           Green(c) * 4 <= Red(c) * 3 && Blue(c) < Green(c);
}

TEST(EawIconTest, EveryImageShowsTheStarredArrowheadAndAnOrangeTwoOnBlack) {
    for (const IcoImage& image : ReadIco(ReadBytes(kEawIcon.File(".ico")))) {
        const int n = image.size;
        const auto at = [&](int x, int y) {
            return image.pixels[static_cast<std::size_t>(y * n + x)];
        };
        SCOPED_TRACE(testing::Message() << n << "x" << n << " " << image.bitsPerPixel << " bits");
        for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) {
            EXPECT_TRUE(IsBlack(at(x, y))) << "corner " << x << "," << y;
        }
        // The left part holds the brown emblem with white in it; the right part the orange
        // numeral, whose smoothed edges may darken to brown, and no white.
        int brownLeft = 0;
        int whiteLeft = 0;
        int orangeRight = 0;
        int otherRight = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const std::uint32_t c = at(x, y);
                // The columns between the two parts are left out, since the emblem and the numeral
                // may meet there. At size 16 the left part is x 0 to 9, the right 11 to 15, and
                // column 10 is not counted.
                if (x < n * 5 / 8) {
                    brownLeft += IsBrown(c) ? 1 : 0;
                    whiteLeft += IsWhite(c) ? 1 : 0;
                } else if (x >= n * 11 / 16) {
                    orangeRight += IsOrange(c) ? 1 : 0;
                    // Only white is counted here; brown is let pass as a smoothed edge.
                    otherRight += IsWhite(c) ? 1 : 0;
                }
            }
        }
        // At size 16 this asks for 32 brown pixels, and the numeral below for 12 orange ones.
        EXPECT_GE(brownLeft, n * n / 8) << "an orange-brown arrowhead";
        EXPECT_GE(whiteLeft, 2) << "a white star in it";
        EXPECT_GE(orangeRight, n * n / 20) << "an orange II at its right";
        EXPECT_EQ(otherRight, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EachEdition, IconTest, ::testing::Values(&kOpIcon, &kEawIcon),
                         [](const auto& param) { return std::string(param.param->edition); });

} // namespace
} // namespace qmtest
