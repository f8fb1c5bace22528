// Resource ids of QuellmarkOP beyond those both main dialogs share. They live in the
// edition's namespace: the other program gives some of these names other numbers, and
// whatever links both editions must see two names.
#pragma once

#include "res/main_dialog_ids.h"

namespace res::op {

// The Orion cartels
inline constexpr int IDC_ORION_CARTEL = 1049;
// The cartel ids run without a gap from 1049 to 1056, directly above 1048, the highest id in the
// shared header.
inline constexpr int IDC_HOUSE_OF_KORGATH = 1050;
inline constexpr int IDC_PRIME_INDUSTRIES = 1051;
inline constexpr int IDC_TIGER_HEART_CARTEL = 1052;
inline constexpr int IDC_BEAST_RAIDERS = 1053;
inline constexpr int IDC_SYNDICATE = 1054;
inline constexpr int IDC_WYLDEFIRE_COMBINE = 1055;
inline constexpr int IDC_CAMBORO = 1056;

// Mod support
inline constexpr int IDC_X1_ODDS_BOOST = 1101;
inline constexpr int IDC_FIGHTER_LOADOUTS = 1102;
inline constexpr int IDC_ENHANCED_SHIPLIST = 1103;
inline constexpr int IDC_FORCE_ERA_CREATED = 1104;
// Stands apart from its neighbours: 1576 lies between the enhanced hull ids that end at 1559 and
// those that start again at 1596, so new hull ids have to step around it.
inline constexpr int IDC_ENHANCED_SHIPLIST_OPTIONS = 1576;
// Of the numbers skipped between 1104 and this one, 1112 is taken by IDC_PRODUCTION_AVAILABILITY
// further down.
inline constexpr int IDC_ABOUT_HULL_ODDS = 1114;

// The late years (X1 ships)
inline constexpr int IDC_X1_NONE = 1116;
inline constexpr int IDC_X1_GENERATE = 1117;
inline constexpr int IDC_X1_LATE_ERA = 1118;
inline constexpr int IDC_X1_ADVANCED_ERA = 1119;

// Enemy fleet era
inline constexpr int IDC_ERA_EARLY = 1200;
// The era ids are consecutive in the order listed, so 1200 + 2 is IDC_ERA_LATE; IDC_ERA_USE_GAMES
// closes the run at 1204.
inline constexpr int IDC_ERA_MIDDLE = 1201;
inline constexpr int IDC_ERA_LATE = 1202;
inline constexpr int IDC_ERA_ADVANCED = 1203;
inline constexpr int IDC_ERA_USE_GAMES = 1204;

// The enhanced shiplist dialog
inline constexpr int IDD_ENHANCED_SHIPLIST = 139;
inline constexpr int IDC_PRODUCTION_AVAILABILITY = 1112;

// Enhanced hull classes: the "use" checkbox and the odds field of each
inline constexpr int IDC_ENH_NEW_HEAVY_CRUISER = 1529;
// No fixed offset leads from these checkboxes to their odds fields, which are numbered in another
// order: 1529 goes with 1543, 14 higher, but 1531 with 1546, 15 higher. Pair them by name.
inline constexpr int IDC_ENH_MEDIUM_CRUISER = 1530;
inline constexpr int IDC_ENH_WAR_CRUISER = 1531;
inline constexpr int IDC_ENH_LIGHT_CRUISER = 1532;
inline constexpr int IDC_ENH_WAR_DESTROYER = 1533;
inline constexpr int IDC_ENH_HEAVY_WAR_DESTROYER = 1534;
inline constexpr int IDC_ENH_DESTROYER = 1535;
inline constexpr int IDC_ENH_NEW_TUG = 1536;
inline constexpr int IDC_ENH_LIGHT_TUG = 1537;
inline constexpr int IDC_ENH_NEW_HEAVY_CRUISER_ODDS = 1543;
inline constexpr int IDC_ENH_MEDIUM_CRUISER_ODDS = 1544;
inline constexpr int IDC_ENH_HEAVY_WAR_DESTROYER_ODDS = 1545;
inline constexpr int IDC_ENH_WAR_CRUISER_ODDS = 1546;
inline constexpr int IDC_ENH_LIGHT_CRUISER_ODDS = 1547;
inline constexpr int IDC_ENH_WAR_DESTROYER_ODDS = 1548;
inline constexpr int IDC_ENH_DESTROYER_ODDS = 1549;
inline constexpr int IDC_ENH_NEW_TUG_ODDS = 1550;
// Its checkbox is IDC_ENH_TUG, 1557, the one checkbox here numbered above its own odds field.
inline constexpr int IDC_ENH_TUG_ODDS = 1551;
inline constexpr int IDC_ENH_LIGHT_TUG_ODDS = 1552;
// From here on the odds field is the checkbox's number plus one, as in 1553 and 1554, with
// IDC_ENH_TUG as the exception.
inline constexpr int IDC_ENH_HEAVY_AUXILIARY = 1553;
inline constexpr int IDC_ENH_HEAVY_AUXILIARY_ODDS = 1554;
inline constexpr int IDC_ENH_LARGE_AUXILIARY = 1555;
inline constexpr int IDC_ENH_LARGE_AUXILIARY_ODDS = 1556;
inline constexpr int IDC_ENH_TUG = 1557;
inline constexpr int IDC_ENH_SMALL_AUXILIARY = 1558;
inline constexpr int IDC_ENH_SMALL_AUXILIARY_ODDS = 1559;
// The pairs continue from 1596 to 1609, here with the checkbox on the even number. That does not
// hold for 1553 and 1555 above, so even or odd does not tell the two kinds apart. These are also
// separate from the shared hull ids: IDC_HEAVY_CRUISER is 1023.
inline constexpr int IDC_ENH_HEAVY_CRUISER = 1596;
inline constexpr int IDC_ENH_HEAVY_CRUISER_ODDS = 1597;
inline constexpr int IDC_ENH_FRIGATE = 1598;
inline constexpr int IDC_ENH_FRIGATE_ODDS = 1599;
inline constexpr int IDC_ENH_BATTLESHIP = 1600;
inline constexpr int IDC_ENH_BATTLESHIP_ODDS = 1601;
inline constexpr int IDC_ENH_HEAVY_DREADNOUGHT = 1602;
inline constexpr int IDC_ENH_HEAVY_DREADNOUGHT_ODDS = 1603;
inline constexpr int IDC_ENH_DREADNOUGHT = 1604;
inline constexpr int IDC_ENH_DREADNOUGHT_ODDS = 1605;
inline constexpr int IDC_ENH_MONITOR = 1606;
inline constexpr int IDC_ENH_MONITOR_ODDS = 1607;
inline constexpr int IDC_ENH_HEAVY_BATTLECRUISER = 1608;
inline constexpr int IDC_ENH_HEAVY_BATTLECRUISER_ODDS = 1609;

// Ship roles
inline constexpr int IDC_ROLE_LINE_SHIP = 1760;
// The role ids rise but leave gaps, 1761 and 1762 among them, so counting from 1760 to 1794 would
// meet numbers that name no role here. Code that goes through the roles needs a list of them.
inline constexpr int IDC_ROLE_LEADER_COMMAND = 1763;
inline constexpr int IDC_ROLE_DRONE_BOMBARDMENT = 1765;
inline constexpr int IDC_ROLE_ESCORT = 1767;
inline constexpr int IDC_ROLE_MISC_WARSHIP = 1769;
inline constexpr int IDC_ROLE_CARRIER = 1770;
inline constexpr int IDC_ROLE_PF_TENDER = 1772;
inline constexpr int IDC_ROLE_MAULER = 1775;
inline constexpr int IDC_ROLE_POLICE = 1777;
inline constexpr int IDC_ROLE_REPAIR = 1779;
inline constexpr int IDC_ROLE_FAST_CRUISER = 1781;
inline constexpr int IDC_ROLE_COMMANDO = 1782;
inline constexpr int IDC_ROLE_HOSPITAL = 1784;
inline constexpr int IDC_ROLE_SURVEY = 1787;
inline constexpr int IDC_ROLE_CARGO = 1789;
inline constexpr int IDC_ROLE_QSHIP = 1791;
inline constexpr int IDC_ROLE_SCOUT = 1793;
inline constexpr int IDC_ROLE_LOCAL_DEFENSE = 1794;

} // namespace res::op
