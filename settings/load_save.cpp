// The main keys, as the program's edition lists them.
#include "settings/mission_settings.h"

CMissionSettings theSettings;

// A record of no edition has no keys; its directory lookup fails first.
bool CMissionSettings::Load() {
    return ReadKeys(m_edition != nullptr ? m_edition->loadKeys
                                         : std::span<const edition::KeyRead>());
}

bool CMissionSettings::Save() {
    return WriteKeys(m_edition != nullptr ? m_edition->saveKeys
                                          : std::span<const edition::KeyWrite>());
}

bool CMissionSettings::AddSave(settings::ProfileWrites& writes) {
    return AddKeys(
        m_edition != nullptr ? m_edition->saveKeys : std::span<const edition::KeyWrite>(), writes);
}
