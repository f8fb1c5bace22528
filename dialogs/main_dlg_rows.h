// The rows the main dialogs walk: the hull classes with their controls, bits and odds
// indexes; the values each binding pass exchanges; and the race checkboxes, which each
// dialog joins to its edition's race bits when it is compiled.
#pragma once

#include "dialogs/main_dlg_base.h"
#include "editions/edition.h"
#include "res/main_dialog_ids.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace dialogs {

// The texts of the race mode list: "Single" is mode 0, "Mixed" mode 1.
inline constexpr const char* kSingle = "Single";
inline constexpr const char* kMixed = "Mixed";

struct CheckBinding {
    int id;
    int CMainDlgBase::*value;
};

struct FieldBinding {
    int id;
    CNumberEdit CMainDlgBase::*field;
};

// A hull class: its checkbox and check value, its odds field, its bit in the hull set and
// its index in the odds (whose default is the edition's).
struct HullRow {
    int checkbox;
    int CMainDlgBase::*check;
    int oddsField;
    int bit;
    int oddsIndex;
};

// The hull classes, in the order the dialogs visit them (Battleship, Carrier, Destroyer,
// Dreadnought, Frigate, Heavy Battlecruiser, Heavy Cruiser, Light Cruiser, New Heavy
// Cruiser, War Destroyer).
extern const std::span<const HullRow> kHullRows;
// The odds fields, 1048 then 1047 down to 1038.
extern const std::span<const FieldBinding> kOddsFields;
// Check values exchanged before the multiplier (the first hull checkboxes) and after it
// (the races both editions know and the other hull checkboxes).
extern const std::span<const CheckBinding> kChecksBeforeMultiplier;
extern const std::span<const CheckBinding> kChecksAfterMultiplier;

// A race checkbox of the dialog class Dlg and the race it stands for.
template <class Dlg> struct RaceCheckbox {
    edition::Race race;
    int checkbox;
    int Dlg::*check;
};

// A race checkbox with its race's bit and default, as the edition gives them.
template <class Dlg> struct RaceRow {
    int checkbox;
    int Dlg::*check;
    int bit;
    bool checkedByReset;
};

// The race checkboxes both editions have, in the order the rules visit them: the
// empires, the monster and Unaligned Pirates.
inline constexpr std::size_t kSharedRaceCount = 10;
template <class Dlg>
inline constexpr std::array<RaceCheckbox<Dlg>, kSharedRaceCount> kSharedRaceCheckboxes = {{
    {edition::Race::Federation, IDC_FEDERATION, &Dlg::m_federation},
    {edition::Race::Gorn, IDC_GORN, &Dlg::m_gorn},
    {edition::Race::Hydran, IDC_HYDRAN, &Dlg::m_hydran},
    {edition::Race::Isc, IDC_ISC, &Dlg::m_isc},
    {edition::Race::Klingon, IDC_KLINGON, &Dlg::m_klingon},
    {edition::Race::Lyran, IDC_LYRAN, &Dlg::m_lyran},
    {edition::Race::Mirak, IDC_MIRAK, &Dlg::m_mirak},
    {edition::Race::Monster, IDC_MONSTER, &Dlg::m_monster},
    {edition::Race::UnalignedPirates, IDC_UNALIGNED_PIRATES, &Dlg::m_unalignedPirates},
    {edition::Race::Romulan, IDC_ROMULAN, &Dlg::m_romulan},
}};

// Never defined: reached only while compiling a join whose checkboxes and races differ,
// which makes that join fail to compile.
void RaceCheckboxesDifferFromTheEditionsRaces();

// Each checkbox with its race's bit. The checkboxes and the edition's races must match one
// to one: a checkbox whose race the edition lacks, a race without a checkbox, or two
// checkboxes of one race stop the program from compiling.
template <class Dlg, std::size_t N>
consteval std::array<RaceRow<Dlg>, N> JoinRaces(const std::array<RaceCheckbox<Dlg>, N>& boxes,
                                                std::span<const edition::RaceBit> races) {
    if (races.size() != N) {
        RaceCheckboxesDifferFromTheEditionsRaces();
    }
    std::array<RaceRow<Dlg>, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        int found = 0;
        for (const edition::RaceBit& race : races) {
            if (race.race == boxes[i].race) {
                rows[i] = {boxes[i].checkbox, boxes[i].check, race.bit, race.chosenByDefault};
                ++found;
            }
        }
        for (std::size_t j = 0; j < i; ++j) {
            found += boxes[j].race == boxes[i].race ? 1 : 0;
        }
        if (found != 1) {
            RaceCheckboxesDifferFromTheEditionsRaces();
        }
    }
    return rows;
}

// The shared race checkboxes followed by a dialog's own.
template <class Dlg, std::size_t N>
consteval std::array<RaceCheckbox<Dlg>, kSharedRaceCount + N>
WithSharedRaces(const std::array<RaceCheckbox<Dlg>, N>& own) {
    std::array<RaceCheckbox<Dlg>, kSharedRaceCount + N> all{};
    std::size_t at = 0;
    for (const RaceCheckbox<Dlg>& box : kSharedRaceCheckboxes<Dlg>) {
        all[at++] = box;
    }
    for (const RaceCheckbox<Dlg>& box : own) {
        all[at++] = box;
    }
    return all;
}

// The rows with this dialog's own check values.
template <class Dlg, std::size_t N>
std::vector<RaceCheck> BindRaces(Dlg& dialog, const std::array<RaceRow<Dlg>, N>& rows) {
    std::vector<RaceCheck> checks;
    checks.reserve(N);
    for (const RaceRow<Dlg>& row : rows) {
        checks.push_back({row.checkbox, &(dialog.*row.check), row.bit, row.checkedByReset});
    }
    return checks;
}

} // namespace dialogs
