// The main keys, as the program's edition lists them.
#include "settings/mission_settings.h"

CMissionSettings theSettings;

bool CMissionSettings::Load() {
    return ReadKeys(edition::theEdition.loadKeys);
}

bool CMissionSettings::Save() {
    return WriteKeys(edition::theEdition.saveKeys);
}

bool CMissionSettings::AddSave(settings::ProfileWrites& writes) {
    return AddKeys(edition::theEdition.saveKeys, writes);
}
