// The texts of the settings files and the numbers they stand for.
#include "settings/conversions.h"

#include "editions/hull_odds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace settings;

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TextConversion, IntegerReadsSignAndDigitsAndWrapsIn32Bits) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {" \t\r\n7", 7},
        {"12abc", 12},
        {"5.9", 5},
        {"1e3", 1},
        {"- 5", 0},
        {"--5", 0},
        {"0x1F", 0},
        {"00012", 12},
        {"4294967287", -9},
        {"4294967296", 0},
        {"4294967297", 1},
        {"2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", 2147483647},
        {"99999999999999999999", 1661992959},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(TextConversion, NumberReadsDecimalFloatingPointOnly) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"e5", 0},
        {"5.9", 5.9},
        {"-2.7", -2.7},
        {"+2.5", 2.5},
        {" \t1.5", 1.5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2.5e+1x", 25},
        {"1e", 1},
        {"1e+", 1},
        {"1.5.7", 1.5},
        {"1,5", 1}, // a decimal comma is not a decimal point
        {"0x10", 0},
        {"inf", 0},
        {"-infinity", 0},
        {"nan", 0},
        {"4294967287", 4294967287.0},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"0.0001e99999999999999999999", kInf},
        {"100000e-400", 0},
        {"1e-99999999999999999999", 0},
        {"123456789012345678901234567890e-10", 12345678901234567890.1234567890},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(TextConversion, MultiplierTakesTheNearestFloatAndInfinityBeyondIt) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kFloatInf = std::numeric_limits<float>::infinity();
    struct Case {
        double number;
        float value;
    };
    const Case cases[] = {
        {1.1, 1.1f},
        {0.0, 0.0f},
        {1e-50, 0.0f},
        {0x1.fffffep127, kMax},
        {0x1.fffffefffffffp127, kMax}, // just below half a unit above the largest float
        {0x1.ffffffp127, kFloatInf},   // half a unit above: the tie goes to infinity
        {1e39, kFloatInf},
        {-1e39, -kFloatInf},
        {kInf, kFloatInf},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestFloat(c.number), c.value) << c.number;
    }
}

TEST(TextConversion, OtherNumbersTruncateTowardZeroKeepingTheLow32Bits) {
    struct Case {
        double number;
        std::int32_t value;
    };
    const Case cases[] = {
        {5.9, 5},
        {-5.9, -5},
        {2.7, 2},
        {-0.5, 0},
        {4294967287.0, -9},
        {-4294967287.9, 9},
        {-9.2e18, 1650982912},
        {0x1.fffffffffffffp62, -1024}, // the largest double below 2 to the power 63
        {0x1p63, 0},                   // beyond 64 bits
        {1e19, 0},
        {-1e19, 0},
        {kInf, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncateToLow32(c.number), c.value) << c.number;
    }
}

TEST(TextConversion, IntegersAreWrittenInSignedDecimal) {
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(-1), "-1");
    EXPECT_EQ(FormatInteger(2147483647), "2147483647");
    EXPECT_EQ(FormatInteger(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(TextConversion, MultiplierIsWrittenWithTwoDecimalsNearestToTheValue) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.1f, "1.10"},
        {3.0f, "3.00"},
        {0.5f, "0.50"},
        {0.0f, "0.00"},
        {1.29f, "1.29"},
        {2.675f, "2.67"}, // held as 2.67499995...
        {0.125f, "0.12"}, // an exact tie goes to the even digit
        {0.375f, "0.38"},
        {-0.001f, "-0.00"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440.00"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatMultiplier(c.value), c.text);
    }
}

TEST(OddsPacking, LowestIndexTravelsInTheLeastSignificantByte) {
    struct Case {
        std::array<std::int8_t, 4> odds;
        std::int32_t packed;
    };
    const Case cases[] = {
        {{80, 70, 50, 65}, 1093813840},
        {{60, 45, 55, 20}, 339160380},
        {{30, 10, 10, 0}, 657950},
        {{2, 2, 2, 5}, 84017666},
        {{5, 15, 10, 5}, 84545285},
        {{100, 0, 25, -56}, -937885596},
        {{0, 0, 0, -128}, std::numeric_limits<std::int32_t>::min()},
        {{-1, -1, -1, -1}, -1},
        {{0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(edition::PackOdds(c.odds), c.packed);
        std::array<std::int8_t, 4> odds = {9, 9, 9, 9};
        edition::UnpackOdds(c.packed, odds);
        EXPECT_EQ(odds, c.odds) << c.packed;
    }
}

TEST(OddsPacking, PackedKeysAreWrittenAsSignedDecimals) {
    const std::int32_t values[] = {0,
                                   7,
                                   -1,
                                   657950,
                                   std::numeric_limits<std::int32_t>::max(),
                                   std::numeric_limits<std::int32_t>::min()};
    for (std::int32_t value : values) {
        EXPECT_STREQ(edition::DecimalText(value).text, std::to_string(value).c_str());
    }
    EXPECT_STREQ(edition::kPackedDefaultOdds<4>.text, "339160380");
}

} // namespace
