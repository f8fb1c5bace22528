#include "tests/support/fake_home.h"

#include "tests/support/reg_text.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace qmtest {
namespace {

void MakePrefixFolders(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "drive_c");
    std::filesystem::create_directories(root / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", root / "dosdevices" / "c:");
}

} // namespace

FakeHome::FakeHome() : m_home(m_dir.path() / "home") {
    std::filesystem::create_directories(m_home);
}

void FakeHome::addPrefix(std::string_view relative, const GameEntry& game) {
    const std::filesystem::path root = m_home / relative;
    MakePrefixFolders(root);
    const std::string key = game.win64 ? Wow64Key(game.key) : game.key;
    const std::string body = "\n[" + RegEscaped(key) + "] 1734307200\n#time=1db4f3e2a1b2c3d\n" +
                             RegQuoted(game.value) + "=" + RegQuoted(game.folder) +
                             "\n\"Version\"=" + RegQuoted(game.version) + "\n";
    WriteBytes(root / "system.reg", SystemReg(game.win64, body));
}

void FakeHome::addPrefixWithoutGame(std::string_view relative) {
    const std::filesystem::path root = m_home / relative;
    MakePrefixFolders(root);
    WriteBytes(root / "system.reg",
               SystemReg(false, "\n[Software\\\\Wine\\\\Other Program] 1734307200\n"
                                "\"Directory\"=\"C:\\\\Other\"\n"));
}

void FakeHome::write(std::string_view relative, std::string_view bytes) {
    std::string text(bytes);
    const std::string home = m_home.string();
    for (std::size_t at = text.find("{home}"); at != std::string::npos;
         at = text.find("{home}", at + home.size())) {
        text.replace(at, 6, home);
    }
    WriteBytes(m_home / relative, text);
}

void FakeHome::link(std::string_view relative, const std::filesystem::path& target) {
    const std::filesystem::path where = m_home / relative;
    std::filesystem::create_directories(where.parent_path());
    std::filesystem::create_symlink(target, where);
}

bool FakeHome::setModified(std::string_view relative, std::time_t when) {
    const timespec times[2] = {{when, 0}, {when, 0}};
    return ::utimensat(AT_FDCWD, at(relative).c_str(), times, 0) == 0;
}

bool FakeHome::addScriptsIni(std::string_view relative, std::time_t when) {
    const std::string file = std::string(relative) + "/drive_c/Games/OP/Assets/Scripts/scripts.ini";
    write(file, "[Mul_Vantora]\r\nera=1\r\n");
    return setModified(file, when);
}

wine_prefixes::PrefixSearch FakeHome::search() const {
    wine_prefixes::PrefixSearch search;
    search.home = m_home.string();
    search.registryKey = kOpGameKey;
    search.registryValue = kOpGameValue;
    return search;
}

} // namespace qmtest
