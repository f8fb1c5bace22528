// The rows both main dialogs walk, in the order the data exchange visits them (the odds
// fields, the check values before and after the multiplier, the hull classes with their
// edition's bits and odds indexes), and the data exchange over them.
#include "dialogs/main_dlg_rows.h"

#include "dialogs/main_dlg_base.h"
#include "editions/hull_classes.h"
#include "res/main_dialog_ids.h"

#include <algorithm>
#include <string_view>

namespace dialogs {
namespace {

using B = CMainDlgBase;

const FieldBinding kOddsFieldTable[] = {
    {IDC_MONSTER_ODDS, &B::m_monsterOdds},
    {IDC_FRIGATE_ODDS, &B::m_frigateOdds},
    {IDC_DESTROYER_ODDS, &B::m_destroyerOdds},
    {IDC_WAR_DESTROYER_ODDS, &B::m_warDestroyerOdds},
    {IDC_LIGHT_CRUISER_ODDS, &B::m_lightCruiserOdds},
    {IDC_HEAVY_CRUISER_ODDS, &B::m_heavyCruiserOdds},
    {IDC_NEW_HEAVY_CRUISER_ODDS, &B::m_newHeavyCruiserOdds},
    {IDC_HEAVY_BATTLECRUISER_ODDS, &B::m_heavyBattlecruiserOdds},
    {IDC_CARRIER_ODDS, &B::m_carrierOdds},
    {IDC_DREADNOUGHT_ODDS, &B::m_dreadnoughtOdds},
    {IDC_BATTLESHIP_ODDS, &B::m_battleshipOdds},
};

const CheckBinding kChecksBeforeTable[] = {
    {IDC_BATTLESHIP, &B::m_battleship},
    {IDC_CARRIER, &B::m_carrier},
    {IDC_DESTROYER, &B::m_destroyer},
    {IDC_DREADNOUGHT, &B::m_dreadnought},
};

const CheckBinding kChecksAfterTable[] = {
    {IDC_FEDERATION, &B::m_federation},
    {IDC_FRIGATE, &B::m_frigate},
    {IDC_HEAVY_BATTLECRUISER, &B::m_heavyBattlecruiser},
    {IDC_HEAVY_CRUISER, &B::m_heavyCruiser},
    {IDC_LIGHT_CRUISER, &B::m_lightCruiser},
    {IDC_NEW_HEAVY_CRUISER, &B::m_newHeavyCruiser},
    {IDC_WAR_DESTROYER, &B::m_warDestroyer},
    {IDC_GORN, &B::m_gorn},
    {IDC_HYDRAN, &B::m_hydran},
    {IDC_ISC, &B::m_isc},
    {IDC_KLINGON, &B::m_klingon},
    {IDC_LYRAN, &B::m_lyran},
    {IDC_MIRAK, &B::m_mirak},
    {IDC_MONSTER, &B::m_monster},
    {IDC_UNALIGNED_PIRATES, &B::m_unalignedPirates},
    {IDC_ROMULAN, &B::m_romulan},
};

// Each checkbox with its class, whose bit and odds index the edition's table gives.
constexpr HullRow Row(int checkbox, int B::*check, int oddsField, const char* name) {
    for (const edition::HullClass& hull : edition::kHullClasses) {
        if (std::string_view(hull.name) == name) {
            return {checkbox, check, oddsField, hull.bit, hull.oddsIndex};
        }
    }
    return {checkbox, check, oddsField, -1, -1};
}

constexpr HullRow kHullTable[] = {
    Row(IDC_BATTLESHIP, &B::m_battleship, IDC_BATTLESHIP_ODDS, "Battleship"),
    Row(IDC_CARRIER, &B::m_carrier, IDC_CARRIER_ODDS, "Carrier"),
    Row(IDC_DESTROYER, &B::m_destroyer, IDC_DESTROYER_ODDS, "Destroyer"),
    Row(IDC_DREADNOUGHT, &B::m_dreadnought, IDC_DREADNOUGHT_ODDS, "Dreadnought"),
    Row(IDC_FRIGATE, &B::m_frigate, IDC_FRIGATE_ODDS, "Frigate"),
    Row(IDC_HEAVY_BATTLECRUISER, &B::m_heavyBattlecruiser, IDC_HEAVY_BATTLECRUISER_ODDS,
        "Heavy Battlecruiser"),
    Row(IDC_HEAVY_CRUISER, &B::m_heavyCruiser, IDC_HEAVY_CRUISER_ODDS, "Heavy Cruiser"),
    Row(IDC_LIGHT_CRUISER, &B::m_lightCruiser, IDC_LIGHT_CRUISER_ODDS, "Light Cruiser"),
    Row(IDC_NEW_HEAVY_CRUISER, &B::m_newHeavyCruiser, IDC_NEW_HEAVY_CRUISER_ODDS,
        "New Heavy Cruiser"),
    Row(IDC_WAR_DESTROYER, &B::m_warDestroyer, IDC_WAR_DESTROYER_ODDS, "War Destroyer"),
};
static_assert(std::ranges::none_of(kHullTable, [](const HullRow& row) { return row.bit < 0; }),
              "every hull checkbox names a class of the edition's table");

} // namespace

const std::span<const HullRow> kHullRows = kHullTable;
const std::span<const FieldBinding> kOddsFields = kOddsFieldTable;
const std::span<const CheckBinding> kChecksBeforeMultiplier = kChecksBeforeTable;
const std::span<const CheckBinding> kChecksAfterMultiplier = kChecksAfterTable;

} // namespace dialogs

using namespace dialogs;

void CMainDlgBase::ExchangeOddsFieldsAndSlider(CDataExchange* pDX) {
    for (const FieldBinding& b : kOddsFields) {
        DDX_Control(pDX, b.id, this->*b.field);
    }
    DDX_Control(pDX, IDC_DIFFICULTY_SLIDER, m_difficultySlider);
}

void CMainDlgBase::ExchangeHullsMultiplierAndRaces(CDataExchange* pDX) {
    for (const CheckBinding& b : kChecksBeforeMultiplier) {
        DDX_Check(pDX, b.id, this->*b.value);
    }
    DDX_Text(pDX, IDC_MULTIPLIER, m_difficulty);
    for (const CheckBinding& b : kChecksAfterMultiplier) {
        DDX_Check(pDX, b.id, this->*b.value);
    }
}

void CMainDlgBase::ExchangeRaceModeAndAiLevel(CDataExchange* pDX) {
    DDX_CBString(pDX, IDC_RACE_MODE, m_raceMode);
    DDX_CBIndex(pDX, IDC_AI_INTELLIGENCE, m_aiIntelligence);
}
