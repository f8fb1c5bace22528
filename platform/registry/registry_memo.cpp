/*
 * Remembers one found key for each registry file path and hands it back only while a fresh stat of
 * the file gives the stamp it was read with. Keeping another key for the same file replaces the
 * first.
 */
#include "platform/registry/registry_memo.h"

#include "platform/text/ascii_case.h"

#include <map>
#include <sys/stat.h>

namespace platform {
namespace {

struct Kept {
    FileStamp stamp;
    std::string key;
    std::string foundPath;
    std::vector<RegValue> values;
};

// The program has a single thread. Few files hold the game, and only those are kept.
std::map<std::string, Kept>& Memo() {
    static std::map<std::string, Kept> memo;
    return memo;
}

bool Bears(const std::string& path, const FileStamp& stamp) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && StampOf(st) == stamp;
}

} // namespace

void KeepFoundKey(const std::string& systemReg, const FileStamp& stamp, std::string_view key,
                  const std::string& foundPath, const std::vector<RegValue>& values) {
    // An earlier entry for the file goes as well, even one kept for another key.
    if (!IsSettled(stamp) || !Bears(systemReg, stamp)) {
        Memo().erase(systemReg);
        return;
    }
    Memo()[systemReg] = Kept{stamp, std::string(key), foundPath, values};
}

bool RecallFoundKey(const std::string& systemReg, std::string_view key, std::string& foundPath,
                    std::vector<RegValue>& values) {
    auto it = Memo().find(systemReg);
    if (it == Memo().end() || !EqualIgnoringCase(it->second.key, key)) {
        return false;
    }
    if (!Bears(systemReg, it->second.stamp)) {
        Memo().erase(it);
        return false;
    }
    // The path is replaced but the values are added at the end, so a caller that wants this key's
    // values alone passes an empty vector.
    foundPath = it->second.foundPath;
    values.insert(values.end(), it->second.values.begin(), it->second.values.end());
    return true;
}

void ForgetFoundKeys() {
    Memo().clear();
}

} // namespace platform
