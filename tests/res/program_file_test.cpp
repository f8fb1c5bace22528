// A Windows program's file as players download it, read on the build machine (the program is
// not run): a 32-bit GUI program without symbols that imports only the system's libraries,
// with the version block, string 101, icon group 128 and manifest of its edition's data.
//   program_file_test <program .exe> <edition: op or eaw> <manifest file> [GoogleTest options]
#include "edition_resources.h"
#include "pe_file.h"
#include "res/main_dialog_ids.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qmtest::Dword;
using qmtest::PeFile;
using qmtest::Word;

// Set by main from the command line.
std::string theBytes;
std::string theManifest;
const qmtest::EditionResources* theEdition = nullptr;

// Resource types.
constexpr unsigned kIcon = 3;
constexpr unsigned kString = 6;
constexpr unsigned kGroupIcon = 14;
constexpr unsigned kVersion = 16;
constexpr unsigned kManifest = 24;

class ProgramFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_file.Read(theBytes)) << "not a PE file"; }

    // The resource's bytes, checked to be in the version block's language.
    std::string_view Resource(unsigned type, unsigned id) const {
        const std::optional<qmtest::PeResource> found = m_file.Resource(type, id);
        if (!found) {
            ADD_FAILURE() << "no resource " << id << " of type " << type;
            return {};
        }
        EXPECT_EQ(found->language, theEdition->version.language) << type << "/" << id;
        return found->bytes;
    }

    PeFile m_file;
};

TEST_F(ProgramFile, IsA32BitWindowsGuiProgram) {
    EXPECT_EQ(m_file.machine(), 0x014Cu);              // Intel 386
    EXPECT_EQ(m_file.optionalMagic(), 0x010Bu);        // PE32, not PE32+
    EXPECT_EQ(m_file.subsystem(), 2u);                 // the Windows GUI, no console
    EXPECT_NE(m_file.characteristics() & 0x0002u, 0u); // executable
    EXPECT_NE(m_file.characteristics() & 0x0100u, 0u); // a 32-bit machine
    EXPECT_EQ(m_file.characteristics() & 0x2000u, 0u); // not a library
}

TEST_F(ProgramFile, CarriesNoSymbolsNorDebugInformation) {
    EXPECT_EQ(m_file.symbolTable(), 0u);
    EXPECT_EQ(m_file.symbolCount(), 0u);
    for (const qmtest::PeSection& section : m_file.sections()) {
        EXPECT_FALSE(section.name.starts_with(".debug")) << section.name;
        // A long section name is "/<offset>" into the symbols' string table: a debug section.
        EXPECT_FALSE(section.name.starts_with("/")) << section.name;
    }
}

TEST_F(ProgramFile, ImportsTheSystemsLibrariesOnly) {
    // Libraries every Windows from Vista on has in its system folder; no compiler runtime
    // (libstdc++, libgcc, winpthread) that would have to sit beside the program.
    const std::vector<std::string> system = {
        "advapi32.dll", "comctl32.dll", "gdi32.dll",    "kernel32.dll", "msvcrt.dll",
        "ole32.dll",    "oleacc.dll",   "oleaut32.dll", "shell32.dll",  "user32.dll",
    };
    const std::optional<std::vector<std::string>> imports = m_file.Imports();
    ASSERT_TRUE(imports);
    EXPECT_FALSE(imports->empty());
    for (std::string name : *imports) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_NE(std::find(system.begin(), system.end(), name), system.end())
            << name << " is not a library of the system";
    }
}

// A node of the version resource: key, value and children, each aligned to 4 bytes.
struct VersionNode {
    std::string key;
    unsigned type = 0; // 1: text
    std::string_view value;
    std::vector<VersionNode> children;
};

std::size_t Aligned(std::size_t at) {
    return (at + 3) & ~std::size_t{3};
}

// The UTF-16 text at `at` up to its NUL, as 7-bit text (anything else becomes '?'); `end` is
// past the NUL.
std::string Utf16(std::string_view bytes, std::size_t at, std::size_t& end) {
    std::string text;
    for (end = at; end + 2 <= bytes.size(); end += 2) {
        const unsigned c = Word(bytes, end);
        if (c == 0) {
            end += 2;
            return text;
        }
        text += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return text;
}

bool ReadNode(std::string_view bytes, std::size_t at, VersionNode& node) {
    const std::size_t length = Word(bytes, at);
    if (length < 6 || at + length > bytes.size()) {
        return false;
    }
    const std::size_t valueLength = Word(bytes, at + 2);
    node.type = Word(bytes, at + 4);
    std::size_t next = 0;
    node.key = Utf16(bytes, at + 6, next);
    next = Aligned(next);
    const std::size_t valueBytes = node.type == 1 ? valueLength * 2 : valueLength;
    node.value = bytes.substr(std::min(next, bytes.size()), valueBytes);
    next = Aligned(next + valueBytes);
    while (next < at + length) {
        VersionNode child;
        if (!ReadNode(bytes, next, child)) {
            return false;
        }
        next = Aligned(next + Word(bytes, next));
        node.children.push_back(std::move(child));
    }
    return true;
}

const VersionNode* Child(const VersionNode& node, std::string_view key) {
    for (const VersionNode& child : node.children) {
        if (child.key == key) {
            return &child;
        }
    }
    return nullptr;
}

std::string Text(std::string_view value) {
    std::size_t end = 0;
    return Utf16(value, 0, end);
}

TEST_F(ProgramFile, TheVersionBlockIsTheEditionsFieldByFieldAndInOrder) {
    VersionNode root;
    ASSERT_TRUE(ReadNode(Resource(kVersion, 1), 0, root));
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    ASSERT_EQ(root.value.size(), 52u); // the fixed numbers
    const res::VersionBlock& v = theEdition->version;
    const std::string_view fixed = root.value;
    EXPECT_EQ(Dword(fixed, 0), 0xFEEF04BDu);
    EXPECT_EQ(Dword(fixed, 8), v.fileVersion[0] << 16 | v.fileVersion[1]);
    EXPECT_EQ(Dword(fixed, 12), v.fileVersion[2] << 16 | v.fileVersion[3]);
    EXPECT_EQ(Dword(fixed, 16), v.productVersion[0] << 16 | v.productVersion[1]);
    EXPECT_EQ(Dword(fixed, 20), v.productVersion[2] << 16 | v.productVersion[3]);
    EXPECT_EQ(Dword(fixed, 24), v.fileFlagsMask);
    EXPECT_EQ(Dword(fixed, 28), v.fileFlags);
    EXPECT_EQ(Dword(fixed, 32), v.fileOS);
    EXPECT_EQ(Dword(fixed, 36), v.fileType);
    EXPECT_EQ(Dword(fixed, 40), v.fileSubtype);
    EXPECT_EQ(Dword(fixed, 32), 4u); // for 32-bit Windows
    EXPECT_EQ(Dword(fixed, 36), 1u); // an application

    const VersionNode* strings = Child(root, "StringFileInfo");
    ASSERT_NE(strings, nullptr);
    char table[16];
    std::snprintf(table, sizeof table, "%04x%04x", v.language, v.codePage);
    ASSERT_EQ(strings->children.size(), 1u);
    EXPECT_EQ(strings->children[0].key, table);
    const std::vector<VersionNode>& entries = strings->children[0].children;
    ASSERT_EQ(entries.size(), v.strings.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, v.strings[i].key) << i;
        EXPECT_EQ(Text(entries[i].value), v.strings[i].value) << v.strings[i].key;
    }

    const VersionNode* vars = Child(root, "VarFileInfo");
    ASSERT_NE(vars, nullptr);
    const VersionNode* translation = Child(*vars, "Translation");
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(translation->value.size(), 4u); // one language and code page
    EXPECT_EQ(Word(translation->value, 0), v.language);
    EXPECT_EQ(Word(translation->value, 2), v.codePage);
}

TEST_F(ProgramFile, String101IsTheEditionsAboutItem) {
    // Strings are stored sixteen to a block: 101 is the sixth of block 7, each a counted
    // UTF-16 text.
    const std::string_view block = Resource(kString, 101 / 16 + 1);
    std::size_t at = 0;
    for (int i = 0; i < 101 % 16; ++i) {
        at += 2 + Word(block, at) * 2;
    }
    const std::size_t length = Word(block, at);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += static_cast<char>(Word(block, at + 2 + i * 2));
    }
    const std::string expected = theEdition->loadString(IDS_ABOUTBOX);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text, "&About Quellmark...");
}

TEST_F(ProgramFile, IconGroup128HoldsTheEditionsImages) {
    const std::string_view group = Resource(kGroupIcon, 128);
    ASSERT_GE(group.size(), 6u);
    EXPECT_EQ(Word(group, 2), 1u); // icons, not cursors
    const std::span<const ui::IconImage> images = theEdition->iconImages;
    ASSERT_EQ(Word(group, 4), images.size());
    ASSERT_GE(group.size(), 6 + images.size() * 14);
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(i);
        const std::size_t at = 6 + i * 14;
        const auto size = [](unsigned byte) { return byte == 0 ? 256 : static_cast<int>(byte); };
        EXPECT_EQ(size(static_cast<unsigned char>(group[at])), images[i].width);
        EXPECT_EQ(size(static_cast<unsigned char>(group[at + 1])), images[i].height);
        EXPECT_EQ(static_cast<int>(Word(group, at + 6)), images[i].bitsPerPixel);
        // Each image the group names is there, as large as the group says.
        EXPECT_EQ(Resource(kIcon, Word(group, at + 12)).size(), Dword(group, at + 8));
    }
}

TEST_F(ProgramFile, TheManifestIsTheBuildsAndAsksForNoExecutionLevel) {
    const std::string_view manifest = Resource(kManifest, 1);
    ASSERT_FALSE(theManifest.empty());
    EXPECT_EQ(manifest, theManifest);
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\""), std::string::npos);
    EXPECT_NE(manifest.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm<"), std::string::npos);
    // Without an execution level the system redirects a 32-bit program's writes to a
    // protected folder, as it does the game's.
    EXPECT_EQ(manifest.find("requestedExecutionLevel"), std::string::npos);
    EXPECT_EQ(manifest.find("requestedPrivileges"), std::string::npos);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc == 4) {
        theBytes = qmtest::ReadBytes(argv[1]);
        theManifest = qmtest::ReadBytes(argv[3]);
        theEdition = qmtest::FindEditionResources(argv[2]);
    }
    if (theEdition == nullptr || theBytes.empty()) {
        std::fprintf(stderr, "usage: program_file_test <program .exe> <op|eaw> <manifest>\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
