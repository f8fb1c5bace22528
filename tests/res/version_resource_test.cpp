// The compiled resources of a Windows program, read back from its .exe with the system's own
// functions and compared with the edition's data: the version block field by field, string
// 101, the images of icon group 128, and the manifest.
//   version_resource_test <program .exe> <edition: op or eaw> [GoogleTest options]
#include "edition_resources.h"
#include "platform/win32.h"
#include "res/main_dialog_ids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Set by main from the command line.
std::string theProgram;
const qmtest::EditionResources* theEdition = nullptr;

// The program's version resource, as the system hands it out.
std::vector<char> VersionData() {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(theProgram.c_str(), &ignored);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoA(theProgram.c_str(), 0, size, data.data())) {
        data.clear();
    }
    return data;
}

// A value of the version resource; false when it has none.
bool Query(std::vector<char>& data, const std::string& path, void*& value, UINT& size) {
    value = nullptr;
    size = 0;
    return VerQueryValueA(data.data(), path.c_str(), &value, &size) != 0 && value != nullptr;
}

std::string BlockName(const res::VersionBlock& v) {
    char name[16];
    std::snprintf(name, sizeof name, "%04x%04x", v.language, v.codePage);
    return name;
}

TEST(VersionResourceTest, TheFixedNumbersAreTheEditions) {
    std::vector<char> data = VersionData();
    ASSERT_FALSE(data.empty()) << "no version resource in " << theProgram;
    void* value = nullptr;
    UINT size = 0;
    ASSERT_TRUE(Query(data, "\\", value, size));
    ASSERT_GE(size, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed{};
    std::memcpy(&fixed, value, sizeof fixed);
    const res::VersionBlock& v = theEdition->version;
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.dwFileVersionMS, v.fileVersion[0] << 16 | v.fileVersion[1]);
    EXPECT_EQ(fixed.dwFileVersionLS, v.fileVersion[2] << 16 | v.fileVersion[3]);
    EXPECT_EQ(fixed.dwProductVersionMS, v.productVersion[0] << 16 | v.productVersion[1]);
    EXPECT_EQ(fixed.dwProductVersionLS, v.productVersion[2] << 16 | v.productVersion[3]);
    EXPECT_EQ(fixed.dwFileFlagsMask, v.fileFlagsMask);
    EXPECT_EQ(fixed.dwFileFlags, v.fileFlags);
    EXPECT_EQ(fixed.dwFileOS, v.fileOS);
    EXPECT_EQ(fixed.dwFileType, v.fileType);
    EXPECT_EQ(fixed.dwFileSubtype, v.fileSubtype);

    const qmtest::ProgramFacts& facts = theEdition->facts;
    const auto& file = facts.fileVersionNumbers;
    const auto& product = facts.scriptVersionNumbers;
    EXPECT_EQ(fixed.dwFileVersionMS, file[0] << 16 | file[1]);
    EXPECT_EQ(fixed.dwFileVersionLS, file[2] << 16 | file[3]);
    EXPECT_EQ(fixed.dwProductVersionMS, product[0] << 16 | product[1]);
    EXPECT_EQ(fixed.dwProductVersionLS, product[2] << 16 | product[3]);
    EXPECT_EQ(fixed.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed.dwFileOS, 4u);   // 32-bit Windows
    EXPECT_EQ(fixed.dwFileType, 1u); // an application
}

TEST(VersionResourceTest, TheTranslationIsTheStringTablesLanguageAndCodePage) {
    std::vector<char> data = VersionData();
    void* value = nullptr;
    UINT size = 0;
    ASSERT_TRUE(Query(data, "\\VarFileInfo\\Translation", value, size));
    ASSERT_EQ(size, 4u); // one language and code page
    WORD pair[2] = {};
    std::memcpy(pair, value, sizeof pair);
    EXPECT_EQ(pair[0], theEdition->version.language);
    EXPECT_EQ(pair[1], theEdition->version.codePage);
}

TEST(VersionResourceTest, EveryStringOfTheBlockIsThereWithItsValueInItsOrder) {
    std::vector<char> data = VersionData();
    const res::VersionBlock& v = theEdition->version;
    const std::string table = "\\StringFileInfo\\" + BlockName(v) + "\\";
    // The resource stores the keys as UTF-16 text: each is looked for after the one before.
    const std::string_view raw(data.data(), data.size());
    std::size_t previous = 0;
    for (const res::VersionString& entry : v.strings) {
        void* value = nullptr;
        UINT size = 0;
        ASSERT_TRUE(Query(data, table + entry.key, value, size)) << entry.key;
        EXPECT_EQ(std::string(static_cast<const char*>(value)), entry.value) << entry.key;

        std::string wide;
        for (const char* c = entry.key; *c != '\0'; ++c) {
            wide += *c;
            wide += '\0';
        }
        wide.append(2, '\0');
        const std::size_t at = raw.find(wide, previous);
        EXPECT_NE(at, std::string_view::npos) << entry.key << " out of order";
        previous = at == std::string_view::npos ? previous : at;
    }
    void* value = nullptr;
    UINT size = 0;
    EXPECT_FALSE(Query(data, table + "NoSuchKey", value, size));
}

TEST(VersionResourceTest, TheStringsNameTheProgramAndItsVersions) {
    std::vector<char> data = VersionData();
    const qmtest::ProgramFacts& facts = theEdition->facts;
    const std::pair<const char*, const char*> expected[] = {
        {"FileDescription", facts.fileDescription}, {"FileVersion", facts.fileVersion},
        {"InternalName", facts.internalName},       {"OriginalFilename", facts.originalFilename},
        {"ProductName", facts.productName},         {"ProductVersion", facts.scriptVersion},
    };
    for (const auto& [key, text] : expected) {
        void* value = nullptr;
        UINT size = 0;
        ASSERT_TRUE(Query(data, "\\StringFileInfo\\040904b0\\" + std::string(key), value, size))
            << key;
        EXPECT_STREQ(static_cast<const char*>(value), text) << key;
    }
}

// The program's file loaded for its resources only.
class ProgramResources : public ::testing::Test {
protected:
    void SetUp() override {
        m_module = LoadLibraryExA(theProgram.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(m_module, nullptr) << theProgram << ": error " << GetLastError();
    }
    void TearDown() override {
        if (m_module != nullptr) {
            FreeLibrary(m_module);
        }
    }

    // The bytes of a resource; empty when there is none.
    std::string_view Resource(LPCSTR type, int id) const {
        HRSRC found = FindResourceA(m_module, MAKEINTRESOURCEA(id), type);
        if (found == nullptr) {
            return {};
        }
        HGLOBAL loaded = LoadResource(m_module, found);
        const void* bytes = loaded ? LockResource(loaded) : nullptr;
        if (bytes == nullptr) {
            return {};
        }
        return {static_cast<const char*>(bytes), SizeofResource(m_module, found)};
    }

    HMODULE m_module = nullptr;
};

TEST_F(ProgramResources, String101IsTheEditionsAboutItem) {
    char text[256] = "";
    const int length = LoadStringA(m_module, IDS_ABOUTBOX, text, sizeof text);
    const std::string expected = theEdition->loadString(IDS_ABOUTBOX);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(length, static_cast<int>(expected.size()));
    EXPECT_EQ(std::string(text), expected);
}

// The group entries are packed: 14 bytes each after a 6-byte header.
struct GroupEntry {
    int width;
    int height;
    int bitCount;
};

std::vector<GroupEntry> GroupEntries(std::string_view group) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(group[at]); };
    const auto word = [&](std::size_t at) { return byte(at) | byte(at + 1) << 8; };
    std::vector<GroupEntry> entries;
    if (group.size() < 6 || word(2) != 1) { // 1: icons, not cursors
        return entries;
    }
    const int count = word(4);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = 6 + static_cast<std::size_t>(i) * 14;
        if (at + 14 > group.size()) {
            break;
        }
        entries.push_back(
            {byte(at) == 0 ? 256 : byte(at), byte(at + 1) == 0 ? 256 : byte(at + 1), word(at + 6)});
    }
    return entries;
}

TEST_F(ProgramResources, IconGroup128HoldsTheEditionsImages) {
    const std::vector<GroupEntry> entries = GroupEntries(Resource(RT_GROUP_ICON, IDR_MAINFRAME));
    const std::span<const ui::IconImage> images = theEdition->iconImages;
    ASSERT_EQ(entries.size(), images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(entries[i].width, images[i].width) << i;
        EXPECT_EQ(entries[i].height, images[i].height) << i;
        EXPECT_EQ(entries[i].bitCount, images[i].bitsPerPixel) << i;
    }
    EXPECT_NE(LoadIconA(m_module, MAKEINTRESOURCEA(IDR_MAINFRAME)), nullptr);
}

TEST_F(ProgramResources, TheManifestAsksForCommonControls6AndDpiAwareness) {
    const std::string manifest(Resource(RT_MANIFEST, 1));
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\""), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos);
    EXPECT_NE(manifest.find(">PerMonitorV2"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm<"), std::string::npos);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc == 3) {
        theProgram = argv[1];
        theEdition = qmtest::FindEditionResources(argv[2]);
    }
    if (theEdition == nullptr) {
        std::fprintf(stderr, "usage: version_resource_test <program .exe> <op|eaw>\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
