// Template 102: the main dialog of QuellmarkEAW, a fixed-size window. The order of the
// controls is the tab order.
#include "res/eaw/resource.h"
#include "res/eaw/templates.h"
#include "res/joined_text.h"
#include "res/project_version.h"
#include "ui/win_types.h"

namespace res::eaw {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using enum ui::ControlStyle;

const char* const kAiLevels[] = {"Captain", "Commodore", "Admiral"};
// A sorted list: it shows these as "Mixed", "Single".
const char* const kRaceModes[] = {"Single", "Mixed"};

constexpr unsigned kOddsField = kBorder | kAutoHScroll | kTabStop;

const ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Difficulty", 0, {7, 9, 272, 44}},
    {IDC_DIFFICULTY_SLIDER, ControlKind::Trackbar, "", kTabStop | kNoTicks, {13, 22, 100, 15}},
    {IDC_MULTIPLIER,
     ControlKind::ReadOnlyEdit,
     "",
     kBorder | kAutoHScroll | kCentered | kTabStop,
     {119, 27, 40, 12}},
    {IDC_STATIC, ControlKind::Static, "Easy     Avg    Hard     Nasty", kGroup, {17, 40, 90, 8}},
    {IDC_STATIC, ControlKind::Static, "AI Intelligence:", kGroup, {185, 14, 48, 8}},
    {IDC_AI_INTELLIGENCE,
     ControlKind::DropDownList,
     "",
     kVScroll | kTabStop,
     {198, 27, 81, 52},
     kAiLevels},
    {IDC_BATTLESHIP, ControlKind::CheckBox, "", kTabStop, {15, 166, 8, 10}},
    {IDC_STATIC, ControlKind::Static, "Battleship", kGroup, {81, 166, 32, 8}},
    {IDC_BATTLESHIP_ODDS, ControlKind::Edit, "", kOddsField, {43, 166, 23, 14}},
    {IDC_STATIC, ControlKind::GroupBox, "Hulls", 0, {7, 141, 272, 112}},
    {IDC_STATIC, ControlKind::Static, "Dreadnought", kGroup, {81, 183, 42, 8}},
    {IDC_DREADNOUGHT_ODDS, ControlKind::Edit, "", kOddsField, {43, 183, 23, 14}},
    {IDC_CARRIER, ControlKind::CheckBox, "", kTabStop, {15, 200, 8, 10}},
    {IDC_STATIC, ControlKind::Static, "Carrier", kGroup, {81, 200, 21, 8}},
    {IDC_CARRIER_ODDS, ControlKind::Edit, "", kOddsField, {43, 200, 23, 14}},
    {IDC_HEAVY_BATTLECRUISER, ControlKind::CheckBox, "", kTabStop, {15, 217, 8, 10}},
    {IDC_STATIC, ControlKind::Static, "Heavy Battlecruiser", kGroup, {81, 217, 62, 8}},
    {IDC_HEAVY_BATTLECRUISER_ODDS, ControlKind::Edit, "", kOddsField, {43, 217, 23, 14}},
    {IDC_NEW_HEAVY_CRUISER, ControlKind::CheckBox, "", kTabStop, {15, 234, 8, 10}},
    {IDC_STATIC, ControlKind::Static, "New Heavy Cruiser", kGroup, {81, 234, 62, 8}},
    {IDC_NEW_HEAVY_CRUISER_ODDS, ControlKind::Edit, "", kOddsField, {43, 234, 23, 14}},
    {IDC_HEAVY_CRUISER, ControlKind::CheckBox, "", kTabStop, {159, 166, 8, 10}},
    {IDC_HEAVY_CRUISER_ODDS, ControlKind::Edit, "", kOddsField, {185, 166, 25, 14}},
    {IDC_STATIC, ControlKind::Static, "Heavy Cruiser", kGroup, {226, 166, 45, 8}},
    {IDC_LIGHT_CRUISER, ControlKind::CheckBox, "", kTabStop, {159, 183, 8, 10}},
    {IDC_LIGHT_CRUISER_ODDS, ControlKind::Edit, "", kOddsField, {185, 183, 25, 14}},
    {IDC_STATIC, ControlKind::Static, "Light Cruiser", kGroup, {225, 183, 40, 8}},
    {IDC_WAR_DESTROYER, ControlKind::CheckBox, "", kTabStop, {159, 200, 8, 10}},
    {IDC_WAR_DESTROYER_ODDS, ControlKind::Edit, "", kOddsField, {185, 200, 25, 14}},
    {IDC_STATIC, ControlKind::Static, "War Destroyer", kGroup, {225, 200, 46, 8}},
    {IDC_DESTROYER, ControlKind::CheckBox, "", kTabStop, {159, 217, 8, 10}},
    {IDC_DESTROYER_ODDS, ControlKind::Edit, "", kOddsField, {185, 217, 25, 14}},
    {IDC_STATIC, ControlKind::Static, "Destroyer", kGroup, {225, 217, 31, 8}},
    {IDC_FRIGATE, ControlKind::CheckBox, "", kTabStop, {159, 234, 8, 10}},
    {IDC_FRIGATE_ODDS, ControlKind::Edit, "", kOddsField, {185, 234, 25, 14}},
    {IDC_STATIC, ControlKind::Static, "Frigate", kGroup, {225, 234, 22, 8}},
    {IDCANCEL, ControlKind::PushButton, "Cancel", kTabStop, {7, 285, 50, 14}},
    {IDC_RESET_DEFAULTS, ControlKind::PushButton, "Reset Defaults", kTabStop, {64, 285, 56, 14}},
    {IDOK, ControlKind::DefPushButton, "OK", kTabStop, {229, 285, 50, 14}},
    {IDC_DREADNOUGHT, ControlKind::CheckBox, "", kTabStop, {15, 183, 8, 10}},
    {IDC_STATIC, ControlKind::Static, "Use?", kGroup, {13, 153, 18, 8}},
    {IDC_STATIC, ControlKind::Static, "Odds (%)", kGroup, {41, 153, 29, 8}},
    {IDC_STATIC, ControlKind::Static, "Hull Class", kGroup, {82, 153, 32, 8}},
    {IDC_STATIC, ControlKind::Static, "Use?", kGroup, {155, 153, 18, 8}},
    {IDC_STATIC, ControlKind::Static, "Odds (%)", kGroup, {183, 153, 29, 8}},
    {IDC_STATIC, ControlKind::Static, "Hull Class", kGroup, {226, 153, 32, 8}},
    // The three era buttons are one group: the text before them starts it and the text
    // after them the next, so that choosing one clears the other two.
    {IDC_STATIC, ControlKind::GroupBox, "Enemy Fleet Era", 0, {202, 59, 77, 80}},
    {IDC_ERA_EARLY, ControlKind::RadioButton, "Early", 0, {210, 76, 49, 16}},
    {IDC_ERA_MIDDLE, ControlKind::RadioButton, "Middle", 0, {210, 97, 37, 16}},
    {IDC_ERA_LATE, ControlKind::RadioButton, "Late", 0, {210, 116, 30, 16}},
    {IDC_STATIC, ControlKind::GroupBox, "Races", 0, {7, 59, 186, 80}},
    {IDC_STATIC, ControlKind::Static, "Use:", kGroup, {14, 72, 16, 8}},
    {IDC_RACE_MODE,
     ControlKind::SortedDropDownList,
     "",
     kVScroll | kTabStop,
     {33, 70, 48, 56},
     kRaceModes},
    {IDC_FEDERATION, ControlKind::CheckBox, "Federation", kTabStop, {14, 86, 49, 10}},
    {IDC_LYRAN, ControlKind::CheckBox, "Lyran", kTabStop, {14, 122, 33, 10}},
    {IDC_MIRAK, ControlKind::CheckBox, "Mirak", kTabStop, {72, 122, 33, 10}},
    {IDC_KLINGON, ControlKind::CheckBox, "Klingon", kTabStop, {14, 98, 39, 10}},
    {IDC_GORN, ControlKind::CheckBox, "Gorn", kTabStop, {72, 98, 31, 10}},
    {IDC_ISC, ControlKind::CheckBox, "ISC", kTabStop, {72, 110, 27, 10}},
    {IDC_MONSTER, ControlKind::CheckBox, "Monster (Odds %):", kTabStop, {117, 98, 73, 10}},
    {IDC_ROMULAN, ControlKind::CheckBox, "Romulan", kTabStop, {14, 110, 44, 10}},
    {IDC_HYDRAN, ControlKind::CheckBox, "Hydran", kTabStop, {72, 86, 39, 10}},
    {IDC_UNALIGNED_PIRATES,
     ControlKind::CheckBox,
     "Unaligned Pirates",
     kTabStop,
     {117, 86, 71, 10}},
    {IDC_MONSTER_ODDS, ControlKind::Edit, "", kOddsField, {129, 110, 22, 14}},
    {IDC_FORCE_ERA_CREATED,
     ControlKind::CheckBox,
     "Force select of ships created in chosen era",
     kTabStop,
     {13, 268, 235, 9}},
    {IDC_STATIC, ControlKind::GroupBox, "Extra options", 0, {7, 254, 272, 28}},
};

constexpr auto kTitle = Joined("Quellmark ", kVersionShort, " for SFC-EAW");

} // namespace

const ui::DialogTemplate kMainDialog{
    IDD_MAIN_DIALOG,
    kTitle.data(),
    286,
    306,
    "MS Sans Serif",
    8,
    ui::kPopup | ui::kVisible | ui::kCaption | ui::kSysMenu | ui::kModalFrame | ui::k3DLook |
        ui::kSetForeground | ui::kAppWindow,
    kControls,
};

} // namespace res::eaw
