// A CrossOver bottle's cxbottle.conf, read for the description that titles the bottle.
#include "wine_prefixes/crossover_bottle.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// One cxbottle.conf text and the description it must give. An empty description covers both a
// bottle with an empty title and a text that is refused, since the caller gets the same empty
// result for each.
struct ConfCase {
    const char* name;
    // A std::string, because the Nul and NotAConfiguration texts hold zero bytes. Held as a C
    // string, "A\0B" would end after the A and the case would merely repeat UnclosedQuote.
    std::string conf;
    const char* description;
};

class BottleDescription : public testing::TestWithParam<ConfCase> {};

TEST_P(BottleDescription, IsTheBottleSectionsDescription) {
    // The whole text is compared, so a stray quote, backslash or trailing space left by the reader
    // fails the case.
    EXPECT_EQ(wine_prefixes::CrossOverBottleDescription(GetParam().conf), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BottleDescription,
    testing::Values(
        ConfCase{"AsCrossOverWritesIt",
                 ";; cxbottle.conf\n[Bottle]\n\"Description\" = \"Starfleet Command\"\n"
                 "\"Encoding\" = \"utf8\"\n\"Template\" = \"winxp\"\n"
                 "[EnvironmentVariables]\n\"WINEDEBUG\" = \"-all\"\n",
                 "Starfleet Command"},
        ConfCase{"QuotedSectionName", "[\"Bottle\"]\n\"Description\" = \"OP\"\n", "OP"},
        ConfCase{"NamesWithoutRegardToCase", "[bottle]\n\"DESCRIPTION\"=\"OP\"\n", "OP"},
        ConfCase{"Escapes", "[Bottle]\n\"Description\" = \"The \\\"OP\\\" \\\\ bottle\"\n",
                 "The \"OP\" \\ bottle"},
        ConfCase{"Bare", "[Bottle]\nDescription = Orion Pirates  \n", "Orion Pirates"},
        ConfCase{"CrlfAndComments",
                 "# made by hand\r\n[Bottle]\r\n; \"Description\" = \"No\"\r\n"
                 "\"Description\" = \"Yes\"\r\n",
                 "Yes"},
        ConfCase{"TheFirstOneCounts",
                 "[Bottle]\n\"Description\" = \"First\"\n\"Description\" = \"Second\"\n", "First"},
        ConfCase{"OnlyInTheBottleSection",
                 "[EnvironmentVariables]\n\"Description\" = \"No\"\n[Bottle]\n"
                 "\"Encoding\" = \"utf8\"\n",
                 ""},
        ConfCase{"AfterTheBottleSection",
                 "[Bottle]\n\"Encoding\" = \"utf8\"\n[Other]\n\"Description\" = \"No\"\n", ""},
        ConfCase{"OutsideAnySection", "\"Description\" = \"No\"\n", ""},
        ConfCase{"OtherKeysThatStartAlike", "[Bottle]\n\"Descriptions\" = \"No\"\n", ""},
        ConfCase{"NoEqualsSign", "[Bottle]\n\"Description\" \"No\"\n", ""},
        ConfCase{"EmptyDescription", "[Bottle]\n\"Description\" = \"\"\n", ""},
        ConfCase{"UnclosedQuote", "[Bottle]\n\"Description\" = \"Never closed\n", ""},
        ConfCase{"UnclosedKeyQuote", "[Bottle]\n\"Description = \"No\"\n", ""},
        ConfCase{"ControlCharacter",
                 "[Bottle]\n\"Description\" = \"A\x01"
                 "B\"\n",
                 ""},
        ConfCase{"Nul", "[Bottle]\n\"Description\" = \"A\0B\"\n"s, ""},
        ConfCase{"UnclosedSection", "[Bottle\n\"Description\" = \"No\"\n", ""},
        ConfCase{"NotAConfiguration", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, ""},
        ConfCase{"Empty", "", ""}),
    qmtest::CaseName<ConfCase>);

} // namespace
