#include "res/op/resource.h"
#include "res/op/resources.h"
#include "res/op/templates.h"
#include "res/op/version.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace qmtest {
namespace {

const std::string kDesktopDir = QM_OP_DESKTOP_DIR;

// The value of a "Key=value" line of a desktop file.
std::string DesktopValue(const std::string& file, const std::string& key) {
    const std::size_t at = file.find("\n" + key + "=");
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + key.size() + 2;
    return file.substr(start, file.find('\n', start) - start);
}

// The text of the first <tag>...</tag> of an XML file.
std::string XmlText(const std::string& file, const std::string& tag) {
    const std::size_t at = file.find("<" + tag + ">");
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + tag.size() + 2;
    return file.substr(start, file.find("</" + tag + ">", start) - start);
}

TEST(ResourcesTest, TheProgramHasIcon128WithItsFourImages) {
    ASSERT_EQ(res::op::kResources.icons.size(), 1u);
    EXPECT_EQ(res::op::kResources.icons[0].id, IDR_MAINFRAME);
    EXPECT_EQ(res::op::kResources.icons[0].images.size(), 4u);
}

TEST(ResourcesTest, TheVersionBlockKeepsItsKeysInTheirOrder) {
    const res::VersionBlock& v = res::op::kVersion;
    const char* const keys[] = {"Comments",        "CompanyName",      "FileDescription",
                                "FileVersion",     "InternalName",     "LegalCopyright",
                                "LegalTrademarks", "OriginalFilename", "PrivateBuild",
                                "ProductName",     "ProductVersion",   "SpecialBuild"};
    ASSERT_EQ(v.strings.size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_STREQ(v.strings[i].key, keys[i]);
    }
    EXPECT_EQ(v.Value("ProductName"), "Quellmark 4.00 for OP");
    EXPECT_EQ(v.Value("Missing"), "");
}

TEST(ResourcesTest, TheAboutBoxDesktopFileAndMetainfoAgreeWithTheVersionBlock) {
    const res::VersionBlock& v = res::op::kVersion;
    // The about box's legal notice line is the version block's.
    bool legalLineShown = false;
    for (const ui::ControlTemplate& control : res::op::kAboutDialog.controls) {
        legalLineShown = legalLineShown || v.Value("LegalCopyright") == control.caption;
    }
    EXPECT_TRUE(legalLineShown);

    const std::string id = res::op::kDesktopId;
    const std::string desktop = ReadBytes(kDesktopDir + "/" + id + ".desktop");
    const std::string metainfo = ReadBytes(kDesktopDir + "/" + id + ".metainfo.xml");
    ASSERT_FALSE(desktop.empty());
    ASSERT_FALSE(metainfo.empty());
    const std::string program = "QuellmarkOP"; // OriginalFilename without ".EXE"
    EXPECT_EQ(v.Value("OriginalFilename"), program + ".EXE");
    EXPECT_EQ(DesktopValue(desktop, "Exec"), program);
    EXPECT_EQ(XmlText(metainfo, "binary"), program);
    EXPECT_EQ(DesktopValue(desktop, "Name"), res::op::kMainDialog.caption);
    EXPECT_EQ(XmlText(metainfo, "name"), res::op::kMainDialog.caption);
    EXPECT_EQ(DesktopValue(desktop, "Icon"), id);
    EXPECT_EQ(XmlText(metainfo, "id"), id);
    EXPECT_NE(metainfo.find("<release version=\"" + std::string(v.Value("FileVersion")) + "\""),
              std::string::npos);
}

} // namespace
} // namespace qmtest
