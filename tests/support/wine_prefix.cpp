#include "tests/support/wine_prefix.h"

#include "platform/files/wine_paths.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/reg_text.h"

namespace qmtest {

WinePrefix::WinePrefix()
    : m_root(m_dir.path() / "prefix"),
      m_inUse(std::make_unique<const platform::WinePrefixInUse>(m_root.string())) {
    std::filesystem::create_directories(driveC());
    std::filesystem::create_directories(m_root / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", m_root / "dosdevices" / "c:");
    rewrite();
}

WinePrefix::~WinePrefix() {
    platform::test::ClearFaults();
}

WinePrefix::Entry& WinePrefix::entry(std::string_view key) {
    for (Entry& e : m_entries) {
        if (e.key == key) {
            return e;
        }
    }
    m_entries.push_back(Entry{std::string(key), {}});
    return m_entries.back();
}

void WinePrefix::setString(std::string_view key, std::string_view name, std::string_view value) {
    setRaw(key, name, RegQuoted(value));
}

void WinePrefix::setRaw(std::string_view key, std::string_view name, std::string_view rhs) {
    std::string left = name == "@" ? std::string("@") : RegQuoted(name);
    entry(key).lines.push_back(left + "=" + std::string(rhs));
    rewrite();
}

void WinePrefix::addKey(std::string_view key) {
    entry(key);
    rewrite();
}

void WinePrefix::setWin64(bool win64) {
    m_win64 = win64;
    rewrite();
}

void WinePrefix::writeSystemReg(std::string_view bytes) {
    WriteBytes(m_root / "system.reg", bytes);
}

void WinePrefix::rewrite() {
    std::string text;
    for (const Entry& e : m_entries) {
        const std::string key = m_win64 ? Wow64Key(e.key) : e.key;
        text += "\n[" + RegEscaped(key) + "] 1734220800\n#time=1db4e3c2a5b6c70\n";
        for (const std::string& line : e.lines) {
            text += line + "\n";
        }
    }
    writeSystemReg(SystemReg(m_win64, text));
}

} // namespace qmtest
