// The demo prefix: a small Wine prefix with the game "installed", for trying the program
// without the game. The run command lays it out where no prefix holds the game. Everything
// the program looks up in it comes from the edition's tables: the registry key and value,
// the game's name, the mission script's version, the settings files, their sections and the
// keys Save writes; only the demo's values are its own.
#pragma once

#include "editions/edition.h"

#include <filesystem>
#include <span>
#include <string>

namespace tools {

// The demo's value of the key stored in this field.
struct DemoValue {
    edition::Field field;
    const char* text;
};

// The demo values of the linked edition (each edition's demo tool links its own).
std::span<const DemoValue> DemoValues();

// Lays out the prefix at `prefix`, creating it or laying it out again over an earlier demo:
// drive_c with the game folder C:\Games\<game name>, the dosdevices/c: link, a system.reg
// holding the game's registry entry (under Software\Wow6432Node with `win64`, as a 64-bit
// prefix keeps a 32-bit game's key), the game's sfc.ini, and a scripts.ini of several mission
// sections with comments. Both files have the CRLF line endings of the game's own; the
// edition's keys in them hold `values`, in the order Save writes them (a key without a value
// is left out). False, with the reason in `error`, when a folder or file cannot be made.
bool LayOutDemoPrefix(const std::filesystem::path& prefix, const edition::Edition& edition,
                      std::span<const DemoValue> values, bool win64, std::string& error);

} // namespace tools
