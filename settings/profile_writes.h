// The keys one save stores, gathered per file and written when the save is complete: on
// Linux each file is read once and replaced once, so that a crash leaves it all old or all
// new; on Windows the system's WritePrivateProfileStringA stores them key by key.
#pragma once

#include <string>
#include <vector>

namespace settings {

class ProfileWrites {
public:
    // Adds `key=value` in `section` of the file `path` (a Windows path, as the profile
    // functions take it), after the keys added to that file before.
    void Add(const std::string& path, const char* section, const char* key, std::string value);

    // Stores the keys added, file by file in the order the files were first named, each
    // file's keys in the order they were added: each file ends as that sequence of
    // WritePrivateProfileStringA calls would leave it. The first file that fails ends the
    // commit with the Win32 error in the last error: on Linux that file is left as it was
    // (the files before it are written, those after it untouched); on Windows its keys
    // before the failed one stay written. True when every key is stored.
    bool Commit() const;

private:
    struct Key {
        std::string section;
        std::string key;
        std::string value;
    };
    struct File {
        std::string path;
        std::vector<Key> keys;
    };
    std::vector<File> m_files;
};

} // namespace settings
