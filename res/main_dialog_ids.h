// Resource ids shared by the main dialogs of both programs: the controls they have in
// common, the program icon and the About item.
#pragma once

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_MAIN_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;

// The system-menu command of the About item.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

// Difficulty
inline constexpr int IDC_MULTIPLIER = 1000;
inline constexpr int IDC_DIFFICULTY_SLIDER = 1033;
inline constexpr int IDC_AI_INTELLIGENCE = 1034;

// Races
inline constexpr int IDC_RACE_MODE = 1031;
inline constexpr int IDC_FEDERATION = 1001;
inline constexpr int IDC_KLINGON = 1002;
inline constexpr int IDC_ROMULAN = 1003;
inline constexpr int IDC_GORN = 1004;
inline constexpr int IDC_LYRAN = 1005;
inline constexpr int IDC_HYDRAN = 1006;
inline constexpr int IDC_MIRAK = 1007;
inline constexpr int IDC_ISC = 1008;
inline constexpr int IDC_UNALIGNED_PIRATES = 1009;
inline constexpr int IDC_MONSTER = 1010;
inline constexpr int IDC_MONSTER_ODDS = 1048;

// Hull classes: the "use" checkbox and the odds field of each
inline constexpr int IDC_FRIGATE = 1019;
inline constexpr int IDC_DESTROYER = 1020;
inline constexpr int IDC_WAR_DESTROYER = 1021;
inline constexpr int IDC_LIGHT_CRUISER = 1022;
inline constexpr int IDC_HEAVY_CRUISER = 1023;
inline constexpr int IDC_NEW_HEAVY_CRUISER = 1024;
inline constexpr int IDC_HEAVY_BATTLECRUISER = 1025;
inline constexpr int IDC_CARRIER = 1026;
inline constexpr int IDC_DREADNOUGHT = 1027;
inline constexpr int IDC_BATTLESHIP = 1028;
inline constexpr int IDC_BATTLESHIP_ODDS = 1038;
inline constexpr int IDC_DREADNOUGHT_ODDS = 1039;
inline constexpr int IDC_CARRIER_ODDS = 1040;
inline constexpr int IDC_HEAVY_BATTLECRUISER_ODDS = 1041;
inline constexpr int IDC_NEW_HEAVY_CRUISER_ODDS = 1042;
inline constexpr int IDC_HEAVY_CRUISER_ODDS = 1043;
inline constexpr int IDC_LIGHT_CRUISER_ODDS = 1044;
inline constexpr int IDC_WAR_DESTROYER_ODDS = 1045;
inline constexpr int IDC_DESTROYER_ODDS = 1046;
inline constexpr int IDC_FRIGATE_ODDS = 1047;

// Buttons
inline constexpr int IDC_RESET_DEFAULTS = 1012;
