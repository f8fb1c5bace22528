// Both editions in one process: each record loads and saves through the edition it was
// handed, its own registry entry and its own keys, beside a record of the other edition.
#include "editions/eaw.h"
#include "editions/op.h"
#include "settings/mission_settings.h"
#include "tests/support/program_facts.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine_prefix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qmtest::kEawFacts;
using qmtest::kOpFacts;
using qmtest::ReadBytes;
using qmtest::WriteBytes;

TEST(BothEditions, EachRecordUsesTheEntryAndTheKeysOfItsOwnEdition) {
    qmtest::WinePrefix prefix;
    prefix.setString(kOpFacts.registryKey, kOpFacts.registryValue, "C:\\Games\\OP");
    prefix.setString(kEawFacts.registryKey, kEawFacts.registryValue, "C:\\Games\\EAW");
    const std::string settings = "[Mul_Vantora]\r\nera=1\r\nX1EraSettings=3\r\n";
    WriteBytes(prefix.onDriveC("Games/OP/Assets/Scripts/scripts.ini"), settings);
    WriteBytes(prefix.onDriveC("Games/EAW/Assets/Scripts/scripts.ini"), settings);

    CMissionSettings op{edition::OpEdition()};
    CMissionSettings eaw{edition::EawEdition()};
    std::string opDir;
    std::string eawDir;
    ASSERT_TRUE(op.FindGameDirectory(opDir));
    ASSERT_TRUE(eaw.FindGameDirectory(eawDir));
    EXPECT_EQ(opDir, "C:\\Games\\OP\\");
    EXPECT_EQ(eawDir, "C:\\Games\\EAW\\");

    // Only the OP edition reads the late years key.
    ASSERT_TRUE(op.Load());
    ASSERT_TRUE(eaw.Load());
    EXPECT_EQ(op.GetX1EraSettings(), 3);
    EXPECT_EQ(eaw.GetX1EraSettings(), 0);
    EXPECT_EQ(op.GetEra(), 1);
    EXPECT_EQ(eaw.GetEra(), 1);

    // Each saves to its own file; only the OP edition writes the late years key, and
    // neither file gains the other's.
    op.SetX1EraSettings(2);
    ASSERT_TRUE(op.Save());
    ASSERT_TRUE(eaw.Save());
    const std::string opText = ReadBytes(prefix.onDriveC("Games/OP/Assets/Scripts/scripts.ini"));
    const std::string eawText = ReadBytes(prefix.onDriveC("Games/EAW/Assets/Scripts/scripts.ini"));
    EXPECT_NE(opText.find("X1EraSettings=2\r\n"), std::string::npos) << opText;
    EXPECT_NE(eawText.find("X1EraSettings=3\r\n"), std::string::npos) << eawText;
    EXPECT_NE(eawText.find("era=1\r\n"), std::string::npos) << eawText;
}

} // namespace
