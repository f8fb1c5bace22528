/*
 * Checks that the icon's images come out alike wherever they are used: in the .ico file as Qt
 * decodes it, in the arrays linked into the program, and on a dialog's window. SamePixels is the
 * common measure for these. The desktop PNGs are held only to their size and their transparency at
 * three points. The fixture fills the global resource table before each test and empties it
 * afterwards, so icon numbers resolve only while a test runs.
 */
#include "res/op/icon_images.h"
#include "res/op/resources.h"
#include "tests/ui/test_dialog.h"
#include "ui/resources.h"
#include "view/dialog_window.h"
#include "view/icons.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace qmtest {
namespace {

const QString kIconDir = QStringLiteral(QM_OP_ICON_DIR);
// The desktop sizes the build makes and installs, from its one list of them.
constexpr int kDesktopSizes[] = {QM_ICON_SIZES};

// Linked pixels are 0xAARRGGBB words stored row by row: in an image 32 wide, x=5, y=2 is index 2 *
// 32 + 5 = 69. The size check comes first because the loops take their bounds from the linked
// image alone.
bool SamePixels(const QImage& image, const ui::IconImage& linked) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.width() != linked.width || argb.height() != linked.height) {
        return false;
    }
    for (int y = 0; y < linked.height; ++y) {
        for (int x = 0; x < linked.width; ++x) {
            if (argb.pixel(x, y) != linked.pixels[static_cast<std::size_t>(y * linked.width + x)]) {
                return false;
            }
        }
    }
    return true;
}

class IconsTest : public ::testing::Test {
protected:
    void SetUp() override { ui::SetResources(res::op::kResources); }
    void TearDown() override { ui::SetResources(ui::ResourceTable{}); }
};

TEST_F(IconsTest, QtReadsTheIconFileAsTheImagesTheProgramLinks) {
    QImageReader reader(kIconDir + QStringLiteral("/quellmark-op.ico"));
    // The loop indexes the linked array by the file's image number, so the count must agree first,
    // and the order of the images matters too.
    ASSERT_EQ(reader.imageCount(), res::op::kMainIconImageCount)
        << reader.errorString().toStdString();
    for (int i = 0; i < res::op::kMainIconImageCount; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << i;
        EXPECT_TRUE(SamePixels(image, res::op::kMainIconImages[i])) << "image " << i;
    }
}

TEST_F(IconsTest, QtReadsTheDesktopPngsAsTheArtworkWithoutItsGround) {
    for (int size : kDesktopSizes) {
        const QImage image(kIconDir + QStringLiteral("/quellmark-op-%1.png").arg(size));
        ASSERT_FALSE(image.isNull()) << size;
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
        // The program's own icon has the dark blue ground in its corner; the desktop's
        // shows what lies behind it there, and the artwork in the middle.
        EXPECT_EQ(res::op::kMainIconImages[3].pixels[0], 0xFF000080u);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0) << size;
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    }
}

TEST_F(IconsTest, TheWindowIconIsTheDeepestImageOfEachSize) {
    const QIcon icon = view::IconOf(ui::Icon{128});
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    EXPECT_TRUE(SamePixels(icon.pixmap(32, 32).toImage(), res::op::kMainIconImages[3]));
    EXPECT_TRUE(view::IconOf(ui::Icon{129}).isNull());

    TestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    view::DialogWindow window(ui::StateOf(dialog), ui::InputTo(dialog), nullptr);
    // The window already exists here, so its icon has to follow a later SetIcon. TRUE sets the big
    // icon, FALSE the small one.
    dialog.SetIcon(ui::Icon{128}, TRUE);
    dialog.SetIcon(ui::Icon{128}, FALSE);
    EXPECT_EQ(window.windowIcon().availableSizes(), icon.availableSizes());
}

} // namespace
} // namespace qmtest
