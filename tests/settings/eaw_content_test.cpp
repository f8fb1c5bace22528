// The EAW program is linked without anything of the OP edition: the program and its
// libraries hold neither the OP registry entry, nor the keys only the OP program knows, nor
// the enhanced shiplist operations, nor any control, handler, template, text or dialog of
// the OP program. The build leaves copies of them without debug sections in QM_CONTENT_DIR:
// debug builds describe the whole settings class, whose OP-only accessors keep their names
// there, and no program ships with them.
#include "tests/support/program_facts.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const kOpOnlyTexts[] = {
    "Starfleet Command Orion Pirates",
    "X1EraSettings",
    "EnhHull",
    "EnhRoles",
    "EnhProductionAvailability",
    "EnhhullpercentA",
    "EnhhullpercentB",
    "EnhhullpercentC",
    "EnhhullpercentD",
    "EnhhullpercentE",
    "LoadEnhanced",
    "SaveEnhanced",
    // The OP program's dialogs, controls, handlers and texts.
    "CEnhancedShiplistDlg",
    "Enhanced Shiplist Options",
    "OnEnhancedShiplist",
    "OnAboutHullOdds",
    "About Hull Odds",
    "OnEraRadio",
    "OnX1Radio",
    "Increase chance for AI X1",
    "improve fighter loadouts",
    "Use Game's",
    "Orion Cartel",
    "Camboro",
    "Torvik",
    "Quellmark for OP",
    "QuellmarkOP",
    // What the OP program's own namespaces leave in the names of its symbols.
    "3res2op",
    "7dialogs2op",
    "7edition2op",
};

// The names of the OP-only settings accessors. They are in the program only as the names of
// functions a debug build keeps; an optimised build inlines them and leaves no name at all.
const char* const kOpOnlyAccessorNames[] = {
    "X1OddsBoost",
    "FighterLoadouts",
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The built files whose names start with `program` ("eaw-" or "op-"), in lower case.
std::vector<std::pair<std::string, std::string>> BuiltFiles(const std::string& program) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(QM_CONTENT_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(program, 0) == 0) {
            files.emplace_back(name, Lower(qmtest::ReadBytes(entry.path())));
        }
    }
    return files;
}

TEST(EawContent, NoTextOfTheOpEditionIsInTheEawProgramsLibraries) {
    const auto files = BuiltFiles("eaw-");
    ASSERT_GE(files.size(), 2u); // the settings library and the edition at least
#ifdef QM_CONTENT_HAS_PROGRAMS
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const auto& file) {
        return file.first == "eaw-program";
    })) << "the program itself is searched";
#endif
    std::string all;
    for (const auto& [name, bytes] : files) {
        ASSERT_FALSE(bytes.empty()) << name;
        for (const char* text : kOpOnlyTexts) {
            EXPECT_EQ(bytes.find(Lower(text)), std::string::npos) << text << " in " << name;
        }
        for (const char* text : kOpOnlyAccessorNames) {
            EXPECT_EQ(bytes.find(Lower(text)), std::string::npos) << text << " in " << name;
        }
        all += bytes;
    }
    // The search does see the EAW edition's own texts.
    EXPECT_NE(all.find(Lower(qmtest::kEawFacts.registryKey)), std::string::npos);
    EXPECT_NE(all.find(Lower("hullpercentA")), std::string::npos);
#ifdef QM_CONTENT_HAS_PROGRAMS
    EXPECT_NE(all.find(Lower(" for SFC-EAW")), std::string::npos);
    EXPECT_NE(all.find(Lower("3res3eaw")), std::string::npos);
#endif
}

TEST(EawContent, TheSameSearchFindsEveryTextInTheOpProgramsLibraries) {
    std::string all;
    for (const auto& file : BuiltFiles("op-")) {
        all += file.second;
    }
    ASSERT_FALSE(all.empty());
    for (const char* text : kOpOnlyTexts) {
        EXPECT_NE(all.find(Lower(text)), std::string::npos) << text;
    }
#ifndef NDEBUG
    for (const char* text : kOpOnlyAccessorNames) {
        EXPECT_NE(all.find(Lower(text)), std::string::npos) << text;
    }
#endif
}

} // namespace
