// The program's key as found in a registry file, kept for as long as the file's stamp holds,
// so that the start reads a prefix's system.reg once: the search that finds the game reads
// it, and the registry functions that look the game up next take the key from here.
#pragma once

#include "platform/files/file_stamp.h"
#include "platform/registry/system_reg.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Keeps what FindProgramKey found for `key` in the file at `systemReg`, read with `stamp`.
// Kept only when the file is settled and still bears that stamp after the read.
void KeepFoundKey(const std::string& systemReg, const FileStamp& stamp, std::string_view key,
                  const std::string& foundPath, const std::vector<RegValue>& values);

// What was kept for `key` in that file, when the file still bears the stamp it had then.
bool RecallFoundKey(const std::string& systemReg, std::string_view key, std::string& foundPath,
                    std::vector<RegValue>& values);

// Forgets every key kept.
void ForgetFoundKeys();

} // namespace platform
