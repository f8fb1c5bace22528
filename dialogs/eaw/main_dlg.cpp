#include "dialogs/eaw/main_dlg.h"

#include "dialogs/main_dlg_rows.h"
#include "editing/eaw/resets.h"
#include "editions/eaw.h"
#include "res/eaw/resource.h"
#include "res/eaw/templates.h"
#include "res/string_table.h"
#include "settings/mission_settings.h"

namespace dialogs::eaw {

using namespace res::eaw;

namespace {

struct ButtonBinding {
    int id;
    CButton CMainDlg::*button;
};

const ButtonBinding kEraButtons[] = {
    {IDC_ERA_EARLY, &CMainDlg::m_eraEarly},
    {IDC_ERA_MIDDLE, &CMainDlg::m_eraMiddle},
    {IDC_ERA_LATE, &CMainDlg::m_eraLate},
};

// The edition's races are exactly those both main dialogs show.
constexpr auto kRaceRows =
    dialogs::JoinRaces(dialogs::WithSharedRaces(std::array<dialogs::RaceCheckbox<CMainDlg>, 0>{}),
                       edition::eaw::kRaces);

} // namespace

CMainDlg::CMainDlg(CWnd* parent)
    : CMainDlgBase(res::eaw::kMainDialog, res::eaw::kAboutDialog, res::LoadString,
                   editing::eaw::kResets, parent) {}

void CMainDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    ExchangeOddsFieldsAndSlider(pDX);
    for (const ButtonBinding& b : kEraButtons) {
        DDX_Control(pDX, b.id, this->*b.button);
    }
    ExchangeHullsMultiplierAndRaces(pDX);
    ExchangeRaceModeAndAiLevel(pDX);
    DDX_Check(pDX, IDC_FORCE_ERA_CREATED, m_forceEraCreated);
}

std::vector<dialogs::RaceCheck> CMainDlg::RaceChecks() {
    return dialogs::BindRaces(*this, kRaceRows);
}

void CMainDlg::ShowOptions(const CMissionSettings& settings) {
    m_forceEraCreated = settings.GetForceEraCreated() ? 1 : 0;
    m_enhancedShiplist = settings.GetEnhancedShiplist() ? 1 : 0;
    CheckRadioButton(IDC_ERA_EARLY, IDC_ERA_LATE,
                     IDC_ERA_EARLY + edition::eaw::EraOf(settings.GetEra()));
}

// Only the flags the dialog has values for change; every other bit stays as loaded.
void CMainDlg::StoreOptions() {
    theSettings.SetEnhancedShiplist(m_enhancedShiplist == 1);
    theSettings.SetForceEraCreated(m_forceEraCreated == 1);
}

void CMainDlg::StoreEra() {
    const int checked = GetCheckedRadioButton(IDC_ERA_EARLY, IDC_ERA_LATE);
    theSettings.SetEra(checked == IDC_ERA_EARLY || checked == IDC_ERA_MIDDLE
                           ? checked - IDC_ERA_EARLY
                           : edition::eaw::kEraLate);
}

} // namespace dialogs::eaw
