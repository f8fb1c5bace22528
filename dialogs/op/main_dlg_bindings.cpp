#include "dialogs/op/main_dlg_bindings.h"

#include "res/op/resource.h"

namespace dialogs::op {
namespace {

const FieldBinding kOddsFieldTable[] = {
    {IDC_MONSTER_ODDS, &CMainDlg::m_monsterOdds},
    {IDC_FRIGATE_ODDS, &CMainDlg::m_frigateOdds},
    {IDC_DESTROYER_ODDS, &CMainDlg::m_destroyerOdds},
    {IDC_WAR_DESTROYER_ODDS, &CMainDlg::m_warDestroyerOdds},
    {IDC_LIGHT_CRUISER_ODDS, &CMainDlg::m_lightCruiserOdds},
    {IDC_HEAVY_CRUISER_ODDS, &CMainDlg::m_heavyCruiserOdds},
    {IDC_NEW_HEAVY_CRUISER_ODDS, &CMainDlg::m_newHeavyCruiserOdds},
    {IDC_HEAVY_BATTLECRUISER_ODDS, &CMainDlg::m_heavyBattlecruiserOdds},
    {IDC_CARRIER_ODDS, &CMainDlg::m_carrierOdds},
    {IDC_DREADNOUGHT_ODDS, &CMainDlg::m_dreadnoughtOdds},
    {IDC_BATTLESHIP_ODDS, &CMainDlg::m_battleshipOdds},
};

const ButtonBinding kEraButtonTable[] = {
    {IDC_ERA_EARLY, &CMainDlg::m_eraEarly},        {IDC_ERA_MIDDLE, &CMainDlg::m_eraMiddle},
    {IDC_ERA_LATE, &CMainDlg::m_eraLate},          {IDC_ERA_ADVANCED, &CMainDlg::m_eraAdvanced},
    {IDC_ERA_USE_GAMES, &CMainDlg::m_eraUseGames},
};

const ButtonBinding kX1ButtonTable[] = {
    {IDC_X1_NONE, &CMainDlg::m_x1None},
    {IDC_X1_GENERATE, &CMainDlg::m_x1Generate},
    {IDC_X1_LATE_ERA, &CMainDlg::m_x1LateEra},
    {IDC_X1_ADVANCED_ERA, &CMainDlg::m_x1AdvancedEra},
};

const CheckBinding kChecksBeforeTable[] = {
    {IDC_BATTLESHIP, &CMainDlg::m_battleship},
    {IDC_CARRIER, &CMainDlg::m_carrier},
    {IDC_DESTROYER, &CMainDlg::m_destroyer},
    {IDC_DREADNOUGHT, &CMainDlg::m_dreadnought},
};

const CheckBinding kChecksAfterTable[] = {
    {IDC_FEDERATION, &CMainDlg::m_federation},
    {IDC_FRIGATE, &CMainDlg::m_frigate},
    {IDC_HEAVY_BATTLECRUISER, &CMainDlg::m_heavyBattlecruiser},
    {IDC_HEAVY_CRUISER, &CMainDlg::m_heavyCruiser},
    {IDC_LIGHT_CRUISER, &CMainDlg::m_lightCruiser},
    {IDC_NEW_HEAVY_CRUISER, &CMainDlg::m_newHeavyCruiser},
    {IDC_WAR_DESTROYER, &CMainDlg::m_warDestroyer},
    {IDC_GORN, &CMainDlg::m_gorn},
    {IDC_HYDRAN, &CMainDlg::m_hydran},
    {IDC_ISC, &CMainDlg::m_isc},
    {IDC_KLINGON, &CMainDlg::m_klingon},
    {IDC_LYRAN, &CMainDlg::m_lyran},
    {IDC_MIRAK, &CMainDlg::m_mirak},
    {IDC_MONSTER, &CMainDlg::m_monster},
    {IDC_UNALIGNED_PIRATES, &CMainDlg::m_unalignedPirates},
    {IDC_ROMULAN, &CMainDlg::m_romulan},
    {IDC_ORION_CARTEL, &CMainDlg::m_orionCartel},
    {IDC_BEAST_RAIDERS, &CMainDlg::m_beastRaiders},
    {IDC_WYLDEFIRE_COMBINE, &CMainDlg::m_wyldeFireCombine},
    {IDC_HOUSE_OF_KORGATH, &CMainDlg::m_houseOfKorgath},
    {IDC_TIGER_HEART_CARTEL, &CMainDlg::m_tigerHeartCartel},
    {IDC_CAMBORO, &CMainDlg::m_camboro},
    {IDC_SYNDICATE, &CMainDlg::m_syndicate},
    {IDC_PRIME_INDUSTRIES, &CMainDlg::m_primeIndustries},
    {IDC_X1_ODDS_BOOST, &CMainDlg::m_x1OddsBoost},
    {IDC_FIGHTER_LOADOUTS, &CMainDlg::m_fighterLoadouts},
    {IDC_ENHANCED_SHIPLIST, &CMainDlg::m_enhancedShiplist},
};

const HullRow kHullTable[] = {
    {IDC_BATTLESHIP, &CMainDlg::m_battleship, IDC_BATTLESHIP_ODDS, 12, 9, 10},
    {IDC_CARRIER, &CMainDlg::m_carrier, IDC_CARRIER_ODDS, 10, 7, 20},
    {IDC_DESTROYER, &CMainDlg::m_destroyer, IDC_DESTROYER_ODDS, 4, 1, 70},
    {IDC_DREADNOUGHT, &CMainDlg::m_dreadnought, IDC_DREADNOUGHT_ODDS, 11, 8, 30},
    {IDC_FRIGATE, &CMainDlg::m_frigate, IDC_FRIGATE_ODDS, 3, 0, 80},
    {IDC_HEAVY_BATTLECRUISER, &CMainDlg::m_heavyBattlecruiser, IDC_HEAVY_BATTLECRUISER_ODDS, 9, 6,
     55},
    {IDC_HEAVY_CRUISER, &CMainDlg::m_heavyCruiser, IDC_HEAVY_CRUISER_ODDS, 7, 4, 60},
    {IDC_LIGHT_CRUISER, &CMainDlg::m_lightCruiser, IDC_LIGHT_CRUISER_ODDS, 6, 3, 65},
    {IDC_NEW_HEAVY_CRUISER, &CMainDlg::m_newHeavyCruiser, IDC_NEW_HEAVY_CRUISER_ODDS, 8, 5, 45},
    {IDC_WAR_DESTROYER, &CMainDlg::m_warDestroyer, IDC_WAR_DESTROYER_ODDS, 5, 2, 50},
};

// The eight empires are ticked by Reset Defaults; the cartels, the pirates and the monster
// are not.
const RaceRow kRaceTable[] = {
    {IDC_FEDERATION, &CMainDlg::m_federation, true},
    {IDC_KLINGON, &CMainDlg::m_klingon, true},
    {IDC_ROMULAN, &CMainDlg::m_romulan, true},
    {IDC_LYRAN, &CMainDlg::m_lyran, true},
    {IDC_HYDRAN, &CMainDlg::m_hydran, true},
    {IDC_GORN, &CMainDlg::m_gorn, true},
    {IDC_ISC, &CMainDlg::m_isc, true},
    {IDC_MIRAK, &CMainDlg::m_mirak, true},
    {IDC_ORION_CARTEL, &CMainDlg::m_orionCartel, false},
    {IDC_HOUSE_OF_KORGATH, &CMainDlg::m_houseOfKorgath, false},
    {IDC_PRIME_INDUSTRIES, &CMainDlg::m_primeIndustries, false},
    {IDC_TIGER_HEART_CARTEL, &CMainDlg::m_tigerHeartCartel, false},
    {IDC_BEAST_RAIDERS, &CMainDlg::m_beastRaiders, false},
    {IDC_SYNDICATE, &CMainDlg::m_syndicate, false},
    {IDC_WYLDEFIRE_COMBINE, &CMainDlg::m_wyldeFireCombine, false},
    {IDC_CAMBORO, &CMainDlg::m_camboro, false},
    {IDC_UNALIGNED_PIRATES, &CMainDlg::m_unalignedPirates, false},
    {IDC_MONSTER, &CMainDlg::m_monster, false},
};

} // namespace

const std::span<const HullRow> kHullRows = kHullTable;
const std::span<const RaceRow> kRaceRows = kRaceTable;

int CMainDlg::*RaceCheck(int checkbox) {
    for (const RaceRow& row : kRaceTable) {
        if (row.checkbox == checkbox) {
            return row.check;
        }
    }
    return nullptr;
}

const std::span<const FieldBinding> kOddsFields = kOddsFieldTable;
const std::span<const ButtonBinding> kEraButtons = kEraButtonTable;
const std::span<const ButtonBinding> kX1Buttons = kX1ButtonTable;
const std::span<const CheckBinding> kChecksBeforeMultiplier = kChecksBeforeTable;
const std::span<const CheckBinding> kChecksAfterMultiplier = kChecksAfterTable;

} // namespace dialogs::op
