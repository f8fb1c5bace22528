// The enhanced shiplist keys of scripts.ini, read and written by the enhanced shiplist
// dialog only. This file is linked into the OP program alone.
#include "editions/op_enhanced_shiplist.h"
#include "settings/mission_settings.h"

bool CMissionSettings::LoadEnhanced() {
    return ReadKeys(edition::op::kEnhancedLoadKeys);
}

bool CMissionSettings::SaveEnhanced() {
    return WriteKeys(edition::op::kEnhancedSaveKeys);
}

bool CMissionSettings::AddSaveEnhanced(settings::ProfileWrites& writes) {
    return AddKeys(edition::op::kEnhancedSaveKeys, writes);
}
