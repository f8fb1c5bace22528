#include "res/eaw/resources.h"
#include "res/eaw/templates.h"
#include "res/eaw/version.h"
#include "res/main_dialog_ids.h"
#include "res/op/resources.h"
#include "res/op/templates.h"
#include "res/op/version.h"
#include "res/project_version.h"
#include "tests/support/program_facts.h"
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
    const ProgramFacts& facts;
};

const Program kOp = {
    "QuellmarkOP",        res::op::kResources, res::op::kVersion, res::op::kAboutDialog,
    res::op::kMainDialog, res::op::kDesktopId, QM_OP_DESKTOP_DIR, kOpFacts};
const Program kEaw = {
    "QuellmarkEAW",        res::eaw::kResources, res::eaw::kVersion, res::eaw::kAboutDialog,
    res::eaw::kMainDialog, res::eaw::kDesktopId, QM_EAW_DESKTOP_DIR, kEawFacts};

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
    EXPECT_EQ(v.Value("Missing"), "");
}

TEST_P(ResourcesTest, TheVersionBlockNamesTheProgram) {
    const res::VersionBlock& v = program().version;
    const ProgramFacts& facts = program().facts;
    EXPECT_EQ(v.Value("FileDescription"), facts.fileDescription);
    EXPECT_EQ(v.Value("InternalName"), facts.internalName);
    EXPECT_EQ(v.Value("OriginalFilename"), facts.originalFilename);
    EXPECT_EQ(v.Value("ProductName"), facts.productName);
    EXPECT_EQ(v.Value("LegalCopyright"), "Copyright (C) 2026 Quellmark team");
    EXPECT_EQ(v.language, 0x0409u);
    EXPECT_EQ(v.codePage, 0x04B0u);
}

TEST_P(ResourcesTest, TheCaptionsNameTheProgram) {
    const ProgramFacts& facts = program().facts;
    EXPECT_STREQ(program().mainDialog.caption, facts.mainTitle);
    EXPECT_STREQ(program().aboutBox.caption, facts.aboutTitle);
    bool aboutLineShown = false;
    for (const ui::ControlTemplate& control : program().aboutBox.controls) {
        aboutLineShown = aboutLineShown || (control.caption != nullptr &&
                                            std::string(control.caption) == facts.aboutLine);
    }
    EXPECT_TRUE(aboutLineShown) << facts.aboutLine;
}

TEST_P(ResourcesTest, TheAboutBoxDesktopFileAndMetainfoAgreeWithTheVersionBlockAndThePackage) {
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
    // The window Qt opens for the program has the program's name as its class, and the
    // desktop file's name as its Wayland app id (the program gives Qt its desktop id).
    EXPECT_EQ(DesktopValue(desktop, "StartupWMClass"), name);
    EXPECT_EQ(XmlText(metainfo, "project_license"), "MIT");
    // One version wherever a machine reads it: the package's.
    EXPECT_NE(metainfo.find("<release version=\"4.0.0\""), std::string::npos);
}

// The numbers of a version block, as "2.5.5.2".
std::string Dotted(const std::array<unsigned, 4>& numbers) {
    std::string text;
    for (unsigned n : numbers) {
        text += (text.empty() ? "" : ".") + std::to_string(n);
    }
    return text;
}

TEST_P(ResourcesTest, TheVersionNumbersAreTheProjectsAndTheMissionScriptsAsTheStringsShowThem) {
    const res::VersionBlock& v = program().version;
    const ProgramFacts& facts = program().facts;
    EXPECT_EQ(v.fileVersion, facts.fileVersionNumbers);
    EXPECT_EQ(v.Value("FileVersion"), facts.fileVersion);
    EXPECT_EQ(v.productVersion, facts.scriptVersionNumbers);
    EXPECT_EQ(Dotted(v.productVersion), facts.scriptVersion);
    EXPECT_EQ(v.Value("ProductVersion"), facts.scriptVersion);
}

// The two forms the programs show the project's version in: "4.0", and "4.00" with the minor
// number in two digits.
TEST(VersionTextTest, TheShownFormsAreMadeFromTheProjectsNumbers) {
    EXPECT_EQ(res::kProjectVersion, (std::array<unsigned, 4>{4, 0, 0, 0}));
    EXPECT_STREQ(res::kVersionShort, "4.0");
    EXPECT_STREQ(res::kVersionLong, "4.00");
    const unsigned major = res::kProjectVersion[0];
    const unsigned minor = res::kProjectVersion[1];
    EXPECT_EQ(res::kVersionShort, std::to_string(major) + "." + std::to_string(minor));
    EXPECT_EQ(res::kVersionLong,
              std::to_string(major) + "." + (minor < 10 ? "0" : "") + std::to_string(minor));
}

TEST(VersionTextTest, VersionNumbersReadsEachNumberOfADottedVersion) {
    EXPECT_EQ(res::VersionNumbers("2.5.5.2"), (std::array<unsigned, 4>{2, 5, 5, 2}));
    EXPECT_EQ(res::VersionNumbers("2.0.13.600"), (std::array<unsigned, 4>{2, 0, 13, 600}));
    EXPECT_EQ(res::VersionNumbers("4.1"), (std::array<unsigned, 4>{4, 1, 0, 0}));
    EXPECT_EQ(res::VersionNumbers("1.2.3.4.5"), (std::array<unsigned, 4>{1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(EachProgram, ResourcesTest, ::testing::Values(&kOp, &kEaw),
                         [](const auto& param) { return std::string(param.param->name); });

} // namespace
} // namespace qmtest
