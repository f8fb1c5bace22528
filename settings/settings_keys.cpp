// Moving the record's fields to and from the settings files, in the order of a key table:
// read a file's keys together, for each run of keys of one file in the table's order
// (ReadProfileValues), written all at once (ProfileWrites).
#include "editions/hull_odds.h"
#include "settings/conversions.h"
#include "settings/mission_settings.h"
#include "settings/profile_reads.h"

#include "platform/win32.h"

#include <algorithm>
#include <vector>

using edition::Conversion;
using edition::Field;
using edition::KeyRead;
using edition::KeyWrite;
using edition::SettingsFile;

namespace {

const char* Section(SettingsFile file) {
    return edition::LocationOf(file).section;
}

// The full paths of the two settings files, looked up in the registry as they are needed.
struct SettingsPaths {
    std::string scriptsIni;
    std::string sfcIni;

    const std::string& of(SettingsFile file) const {
        return file == SettingsFile::Scripts ? scriptsIni : sfcIni;
    }
};

bool FindScriptsIni(const CMissionSettings& settings, SettingsPaths& paths) {
    if (!settings.GetScriptsDirectory(paths.scriptsIni)) {
        return false;
    }
    paths.scriptsIni += edition::kScriptsIni.name;
    return true;
}

bool FindSfcIni(const CMissionSettings& settings, SettingsPaths& paths) {
    if (!settings.FindGameDirectory(paths.sfcIni)) {
        return false;
    }
    paths.sfcIni += edition::kSfcIni.name;
    return true;
}

} // namespace

std::int32_t* CMissionSettings::Word(Field field) {
    switch (field) {
    case Field::Type:
        return &m_type;
    case Field::RaceSetSingle:
        return &m_raceSets[0];
    case Field::RaceSetMixed:
        return &m_raceSets[1];
    case Field::Hull:
        return &m_hull;
    case Field::Era:
        return &m_era;
    case Field::LateYears:
        return &m_x1EraSettings;
    case Field::UIType:
        return &m_uiType;
    case Field::ModSupport:
        return &m_modSupport;
    case Field::EnhancedHulls:
        return &m_enhHull;
    case Field::EnhancedRoles:
        return &m_enhRoles;
    case Field::ProductionAvailability:
        return &m_enhProductionAvailability;
    case Field::Multiplier:
    case Field::Race:
    case Field::HullOddsA:
    case Field::HullOddsB:
    case Field::HullOddsC:
    case Field::EnhancedOddsA:
    case Field::EnhancedOddsB:
    case Field::EnhancedOddsC:
    case Field::EnhancedOddsD:
    case Field::EnhancedOddsE:
        break;
    }
    return nullptr;
}

std::int8_t* CMissionSettings::OddsGroup(Field field) {
    switch (field) {
    case Field::HullOddsA:
        return &m_hullOdds[0];
    case Field::HullOddsB:
        return &m_hullOdds[4];
    case Field::HullOddsC:
        return &m_hullOdds[8];
    case Field::EnhancedOddsA:
        return &m_enhHullOdds[0];
    case Field::EnhancedOddsB:
        return &m_enhHullOdds[4];
    case Field::EnhancedOddsC:
        return &m_enhHullOdds[8];
    case Field::EnhancedOddsD:
        return &m_enhHullOdds[12];
    case Field::EnhancedOddsE:
        return &m_enhHullOdds[16];
    default:
        return nullptr;
    }
}

void CMissionSettings::ApplyKey(const KeyRead& key, std::string_view text) {
    std::int32_t word = 0;
    if (key.conversion == Conversion::Number) {
        const double number = settings::ParseNumber(text);
        if (key.field == Field::Multiplier) {
            m_multiplier = settings::NearestFloat(number);
            return;
        }
        word = settings::TruncateToLow32(number);
    } else {
        word = settings::ParseInteger(text);
        if (key.field == Field::Multiplier) {
            m_multiplier = static_cast<float>(word);
            return;
        }
    }
    if (std::int8_t* odds = OddsGroup(key.field)) {
        edition::UnpackOdds(word, std::span<std::int8_t, 4>(odds, 4));
    } else if (std::int32_t* field = Word(key.field)) {
        *field = word;
    }
}

std::string CMissionSettings::KeyText(Field field) {
    if (field == Field::Multiplier) {
        return settings::FormatMultiplier(m_multiplier);
    }
    if (field == Field::Race) {
        // The race set the mission script uses: none in "Single" mode, else the mixed set.
        return m_type == 0 ? "0" : settings::FormatInteger(m_raceSets[1]);
    }
    if (const std::int8_t* odds = OddsGroup(field)) {
        return settings::FormatInteger(edition::PackOdds(std::span<const std::int8_t, 4>(odds, 4)));
    }
    return settings::FormatInteger(*Word(field));
}

bool CMissionSettings::ReadKeys(std::span<const KeyRead> keys) {
    SettingsPaths paths;
    if (!FindScriptsIni(*this, paths)) {
        return false;
    }
    std::vector<settings::ProfileValue> values;
    for (std::size_t first = 0; first < keys.size();) {
        const SettingsFile file = keys[first].file;
        std::size_t end = first;
        while (end < keys.size() && keys[end].file == file) {
            ++end;
        }
        // sfc.ini's directory is looked up afresh when its first key comes.
        if (file == SettingsFile::Game && paths.sfcIni.empty() && !FindSfcIni(*this, paths)) {
            return false;
        }
        values.clear();
        for (std::size_t i = first; i < end; ++i) {
            values.push_back({keys[i].key});
        }
        // The last error is the reads', for the message that says they failed.
        const DWORD error = settings::ReadProfileValues(paths.of(file), Section(file), values);
        SetLastError(error);
        if (settings::IsReadFailure(error)) {
            return false;
        }
        for (std::size_t i = first; i < end; ++i) {
            // An empty value is a missing key; text without a number is not (it gives 0).
            const std::string& text = values[i - first].text;
            ApplyKey(keys[i],
                     text.empty() ? std::string_view(keys[i].whenMissing) : std::string_view(text));
        }
        first = end;
    }
    return true;
}

bool CMissionSettings::AddKeys(std::span<const KeyWrite> keys, settings::ProfileWrites& writes) {
    SettingsPaths paths;
    if (!FindScriptsIni(*this, paths)) {
        return false;
    }
    const bool writesSfcIni = std::any_of(keys.begin(), keys.end(), [](const KeyWrite& key) {
        return key.file == SettingsFile::Game;
    });
    if (writesSfcIni && !FindSfcIni(*this, paths)) {
        return false;
    }
    for (const KeyWrite& key : keys) {
        if (key.field == Field::HullOddsA) {
            // Odds index 11 belongs to no hull class: the script always gets 0 for it.
            m_hullOdds[11] = 0;
        }
        writes.Add(paths.of(key.file), Section(key.file), key.key, KeyText(key.field));
    }
    return true;
}

bool CMissionSettings::WriteKeys(std::span<const KeyWrite> keys) {
    settings::ProfileWrites writes;
    return AddKeys(keys, writes) && writes.Commit();
}
