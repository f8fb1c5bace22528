// Must not compile: a dialog whose race checkboxes do not match its edition's races one to
// one. The test that compiles this file expects the join to name the mismatch.
//   JOIN_CASE 1: the edition has races the dialog has no checkbox for.
//   JOIN_CASE 2: as many races as checkboxes, but one checkbox's race is not the edition's.
#include "dialogs/eaw/main_dlg.h"
#include "dialogs/main_dlg_rows.h"
#include "editions/op.h"

namespace {

using edition::Race;

#if JOIN_CASE == 1
constexpr auto kRows = dialogs::JoinRaces(
    dialogs::WithSharedRaces(std::array<dialogs::RaceCheckbox<dialogs::eaw::CMainDlg>, 0>{}),
    edition::op::kRaces);
#elif JOIN_CASE == 2
constexpr edition::RaceBit kOtherRaces[] = {
    {Race::Federation, 0, true}, {Race::Klingon, 1, true}, {Race::Romulan, 2, true},
    {Race::Lyran, 3, true},      {Race::Hydran, 4, true},  {Race::Gorn, 5, true},
    {Race::Isc, 6, true},        {Race::Mirak, 7, true},   {Race::Camboro, 8, false},
    {Race::Monster, 9, false},
};
constexpr auto kRows = dialogs::JoinRaces(
    dialogs::WithSharedRaces(std::array<dialogs::RaceCheckbox<dialogs::eaw::CMainDlg>, 0>{}),
    kOtherRaces);
#endif

} // namespace
