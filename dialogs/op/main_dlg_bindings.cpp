#include "dialogs/op/main_dlg_bindings.h"

#include "editions/op.h"
#include "res/op/resource.h"

namespace dialogs::op {

using namespace res::op;

namespace {

using edition::Race;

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

const OwnCheckBinding kOwnCheckTable[] = {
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

// The races both editions know, then the cartels, in the order the rules visit them.
constexpr std::array<RaceCheckbox<CMainDlg>, 8> kCartels = {{
    {Race::OrionCartel, IDC_ORION_CARTEL, &CMainDlg::m_orionCartel},
    {Race::Syndicate, IDC_SYNDICATE, &CMainDlg::m_syndicate},
    {Race::BeastRaiders, IDC_BEAST_RAIDERS, &CMainDlg::m_beastRaiders},
    {Race::WyldeFireCombine, IDC_WYLDEFIRE_COMBINE, &CMainDlg::m_wyldeFireCombine},
    {Race::HouseOfKorgath, IDC_HOUSE_OF_KORGATH, &CMainDlg::m_houseOfKorgath},
    {Race::TigerHeartCartel, IDC_TIGER_HEART_CARTEL, &CMainDlg::m_tigerHeartCartel},
    {Race::Camboro, IDC_CAMBORO, &CMainDlg::m_camboro},
    {Race::PrimeIndustries, IDC_PRIME_INDUSTRIES, &CMainDlg::m_primeIndustries},
}};
constexpr auto kRaceRows = JoinRaces(WithSharedRaces(kCartels), edition::op::kRaces);

} // namespace

const std::span<const ButtonBinding> kEraButtons = kEraButtonTable;
const std::span<const ButtonBinding> kX1Buttons = kX1ButtonTable;
const std::span<const OwnCheckBinding> kOwnChecks = kOwnCheckTable;

void CMainDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    ExchangeOddsFieldsAndSlider(pDX);
    for (const ButtonBinding& b : kEraButtons) {
        DDX_Control(pDX, b.id, this->*b.button);
    }
    ExchangeHullsMultiplierAndRaces(pDX);
    for (const OwnCheckBinding& b : kOwnChecks) {
        DDX_Check(pDX, b.id, this->*b.value);
    }
    ExchangeRaceModeAndAiLevel(pDX);
    for (const ButtonBinding& b : kX1Buttons) {
        DDX_Control(pDX, b.id, this->*b.button);
    }
    DDX_Check(pDX, IDC_FORCE_ERA_CREATED, m_forceEraCreated);
}

std::vector<RaceCheck> CMainDlg::RaceChecks() {
    return BindRaces(*this, kRaceRows);
}

} // namespace dialogs::op
