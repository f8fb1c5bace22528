#include "res/eaw/resources.h"
#include "res/eaw/templates.h"
#include "res/eaw/version.h"
#include "res/main_dialog_ids.h"
#include "res/op/resources.h"
#include "res/op/templates.h"
#include "res/op/version.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace qmtest {
namespace {

// What each program has among its resources, and where its desktop files are.
struct Program {
    const char* name;
    const ui::ResourceTable& resources;
    const res::VersionBlock& version;
    const ui::DialogTemplate& aboutBox;
    const ui::DialogTemplate& mainDialog;
    const char* desktopId;
    const char* desktopDir;
    const char* productName;
};

const Program kOp = {"QuellmarkOP",         res::op::kResources,    res::op::kVersion,
                     res::op::kAboutDialog, res::op::kMainDialog,   res::op::kDesktopId,
                     QM_OP_DESKTOP_DIR,     "Quellmark 4.00 for OP"};
const Program kEaw = {"QuellmarkEAW",         res::eaw::kResources,   res::eaw::kVersion,
                      res::eaw::kAboutDialog, res::eaw::kMainDialog,  res::eaw::kDesktopId,
                      QM_EAW_DESKTOP_DIR,     "Quellmark 4.0 for EAW"};

class ResourcesTest : public ::testing::TestWithParam<const Program*> {
protected:
    const Program& program() const { return *GetParam(); }
};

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

TEST_P(ResourcesTest, TheProgramHasIcon128WithItsFourImages) {
    ASSERT_EQ(program().resources.icons.size(), 1u);
    EXPECT_EQ(program().resources.icons[0].id, IDR_MAINFRAME);
    EXPECT_EQ(program().resources.icons[0].images.size(), 4u);
}

TEST_P(ResourcesTest, TheVersionBlockKeepsItsKeysInTheirOrder) {
    const res::VersionBlock& v = program().version;
    const char* const keys[] = {"Comments",        "CompanyName",      "FileDescription",
                                "FileVersion",     "InternalName",     "LegalCopyright",
                                "LegalTrademarks", "OriginalFilename", "PrivateBuild",
                                "ProductName",     "ProductVersion",   "SpecialBuild"};
    ASSERT_EQ(v.strings.size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_STREQ(v.strings[i].key, keys[i]);
    }
    EXPECT_EQ(v.Value("ProductName"), program().productName);
    EXPECT_EQ(v.Value("Missing"), "");
}

TEST_P(ResourcesTest, TheAboutBoxDesktopFileAndMetainfoAgreeWithTheVersionBlock) {
    const res::VersionBlock& v = program().version;
    // The about box's legal notice line is the version block's.
    bool legalLineShown = false;
    for (const ui::ControlTemplate& control : program().aboutBox.controls) {
        legalLineShown = legalLineShown || v.Value("LegalCopyright") == control.caption;
    }
    EXPECT_TRUE(legalLineShown);

    const std::string id = program().desktopId;
    const std::string dir = program().desktopDir;
    const std::string desktop = ReadBytes(dir + "/" + id + ".desktop");
    const std::string metainfo = ReadBytes(dir + "/" + id + ".metainfo.xml");
    ASSERT_FALSE(desktop.empty());
    ASSERT_FALSE(metainfo.empty());
    const std::string name = program().name; // OriginalFilename without ".EXE"
    EXPECT_EQ(id, "org.quellmark." + name);
    EXPECT_EQ(v.Value("OriginalFilename"), name + ".EXE");
    EXPECT_EQ(DesktopValue(desktop, "Exec"), name);
    EXPECT_EQ(XmlText(metainfo, "binary"), name);
    EXPECT_EQ(DesktopValue(desktop, "Name"), program().mainDialog.caption);
    EXPECT_EQ(XmlText(metainfo, "name"), program().mainDialog.caption);
    EXPECT_EQ(DesktopValue(desktop, "Icon"), id);
    EXPECT_EQ(XmlText(metainfo, "id"), id);
    EXPECT_NE(metainfo.find("<release version=\"" + std::string(v.Value("FileVersion")) + "\""),
              std::string::npos);
}

TEST(EawResourcesTest, TheVersionBlockNamesTheEawProgram) {
    const res::VersionBlock& v = res::eaw::kVersion;
    EXPECT_EQ(v.fileVersion, (std::array<unsigned, 4>{4, 0, 0, 0}));
    EXPECT_EQ(v.productVersion, (std::array<unsigned, 4>{2, 0, 3, 6}));
    EXPECT_EQ(v.Value("FileDescription"), "Quellmark Application for EAW");
    EXPECT_EQ(v.Value("FileVersion"), "4.00");
    EXPECT_EQ(v.Value("InternalName"), "QuellmarkEAW");
    EXPECT_EQ(v.Value("ProductVersion"), "2.0.3.6");
    EXPECT_EQ(v.language, 0x0409u);
    EXPECT_EQ(v.codePage, 0x04B0u);
}

INSTANTIATE_TEST_SUITE_P(EachProgram, ResourcesTest, ::testing::Values(&kOp, &kEaw),
                         [](const auto& param) { return std::string(param.param->name); });

} // namespace
} // namespace qmtest
