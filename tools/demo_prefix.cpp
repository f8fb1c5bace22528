/*
 * Lays out a small Wine prefix with a game registered in it: the folders, the link for drive C:,
 * system.reg and the game's two settings files. LayOutDemoPrefix is the way in; the contents are
 * first composed in memory from the edition's tables and the caller's DemoValues, then written by
 * helpers that return false and fill in `error` when they fail. What was made before a failure
 * stays on disk.
 */
#include "tools/demo_prefix.h"
#include "platform/registry/system_reg_text.h"

#include <fstream>
#include <string_view>
#include <system_error>

namespace tools {
namespace {

using edition::SettingsFile;

// A Windows folder below the game's ("Assets\Scripts\") as a relative Linux path.
std::filesystem::path LinuxRelative(std::string_view windows) {
    // A backslash is an ordinary character in a Linux file name, so left as it is the whole text
    // would name a single folder.
    std::string path(windows);
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

// Expects bare newlines: a "\r\n" passed in would become "\r\r\n". The settings files are
// therefore converted once, when their text is complete.
std::string Crlf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// The first entry for the field wins. Null means that no value was given, which differs from an
// empty text: that still gets its "key=" line.
const char* ValueOf(std::span<const DemoValue> values, edition::Field field) {
    for (const DemoValue& value : values) {
        if (value.field == field) {
            return value.text;
        }
    }
    return nullptr;
}

// The "key=value" lines of one settings file, in the order Save writes them.
std::string KeyLines(const edition::Edition& edition, std::span<const DemoValue> values,
                     SettingsFile file) {
    std::string lines;
    // The edition's table sets the order and `values` only supplies the texts, so the order of
    // `values` does not matter. A key without a value gets no line.
    for (const edition::KeyWrite& key : edition.saveKeys) {
        const char* value = ValueOf(values, key.field);
        if (key.file == file && value != nullptr) {
            lines.append(key.key).append("=").append(value).append("\n");
        }
    }
    return lines;
}

std::string SystemReg(const edition::Edition& edition, const std::string& gameFolder, bool win64) {
    std::string body("\n[");
    // Windows keeps the software keys of 32-bit programs in a branch of their own on a 64-bit
    // system, so the key differs between the two kinds of prefix.
    body += platform::RegEscaped(win64 ? platform::Wow64Key(edition.registryKey)
                                       : std::string(edition.registryKey));
    // Both stamps are fixed, so the same arguments give the same body each time.
    body += "] 1734307200\n#time=1db4f3e2a1b2c3d\n";
    body += platform::RegQuoted(edition.registryValue);
    body += '=';
    body += platform::RegQuoted(gameFolder);
    body += "\n\"Version\"=";
    body += platform::RegQuoted(edition.scriptVersion);
    body += '\n';
    return platform::SystemRegText(win64, body);
}

std::string SfcIni(const edition::Edition& edition, std::span<const DemoValue> values) {
    std::string text(1, '[');
    text += edition::kSfcIni.section;
    text += "]\n";
    // These lines end in a newline or are missing altogether, so the two keys below stay in the
    // same section either way.
    text += KeyLines(edition, values, SettingsFile::Game);
    text += "Resolution=1024x768\n"
            "ShowTooltips=1\n"
            "\n"
            "[Sound]\n"
            "MusicVolume=60\n"
            "EffectsVolume=80\n";
    return Crlf(text);
}

// The edition's section stands between others with keys of their own, so whoever reads or changes
// the file has to keep to the right section.
std::string ScriptsIni(const edition::Edition& edition, std::span<const DemoValue> values) {
    std::string text("; Settings of the multiplayer mission scripts.\n"
                     "; Each mission reads its own section; values are read when a mission "
                     "starts.\n"
                     "\n"
                     "[Mul_Patrol]\n"
                     "; Patrol: a fixed number of enemy waves.\n"
                     "Waves=3\n"
                     "Difficulty=2\n"
                     "\n"
                     "[");
    text += edition::kScriptsIni.section;
    text += "]\n"
            "; Vantora: AI fleets generated from the options below.\n";
    text += KeyLines(edition, values, SettingsFile::Scripts);
    text += "\n"
            "[Mul_Convoy]\n"
            "; Convoy escort: the convoy's size and its escort.\n"
            "Freighters=6\n"
            "Escorts=2\n"
            "\n"
            "[Mul_Duel]\n"
            "Rounds=1\n";
    return Crlf(text);
}

// "<what> <path>: <reason>", or without the reason when there is none.
std::string Failure(std::string_view what, const std::filesystem::path& path,
                    const std::string& reason) {
    std::string text(what);
    text += path.string();
    if (!reason.empty()) {
        text += ": ";
        text += reason;
    }
    return text;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so that bytes that fail only when the buffer is flushed count too. A
    // file that could not be opened also ends up here, as the stream stays failed.
    if (!out) {
        error = Failure("cannot write ", path, "");
        return false;
    }
    return true;
}

bool MakeFolder(const std::filesystem::path& path, std::string& error) {
    std::error_code failure;
    // Makes the missing parents as well; a folder that is already there is no error.
    std::filesystem::create_directories(path, failure);
    if (failure) {
        error = Failure("cannot make ", path, failure.message());
        return false;
    }
    return true;
}

// dosdevices/c: pointing at ../drive_c, as Wine makes it; an earlier link is replaced.
bool LinkDriveC(const std::filesystem::path& prefix, std::string& error) {
    const std::filesystem::path link = prefix / "dosdevices" / "c:";
    std::error_code failure;
    // symlink_status looks at the link itself, so one whose target is missing is found too.
    // Anything else by that name is left alone, and making the link then fails.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(link, failure))) {
        std::filesystem::remove(link, failure);
    }
    // The target is relative to dosdevices, so the link still holds when the whole prefix is
    // moved. This call sets `failure` anew, and a link that could not be removed shows up here.
    std::filesystem::create_directory_symlink("../drive_c", link, failure);
    if (failure) {
        error = Failure("cannot link ", link, failure.message());
        return false;
    }
    return true;
}

} // namespace

bool LayOutDemoPrefix(const std::filesystem::path& prefix, const edition::Edition& edition,
                      std::span<const DemoValue> values, bool win64, std::string& error) {
    const std::string game(edition::GameName(edition));
    const std::filesystem::path gameDir = prefix / "drive_c" / "Games" / game;
    const std::filesystem::path scriptsDir = gameDir / LinuxRelative(edition::kScriptsIni.folder);
    // The chain stops at the first step that fails, so `error` tells of that one. The folders come
    // first because neither the link nor the files make their own; the scripts folder lies below
    // gameDir, so making it makes gameDir too.
    return MakeFolder(scriptsDir, error) && MakeFolder(prefix / "dosdevices", error) &&
           LinkDriveC(prefix, error) &&
           WriteFile(prefix / "system.reg", SystemReg(edition, "C:\\Games\\" + game, win64),
                     error) &&
           WriteFile(gameDir / edition::kSfcIni.folder / edition::kSfcIni.name,
                     SfcIni(edition, values), error) &&
           WriteFile(scriptsDir / edition::kScriptsIni.name, ScriptsIni(edition, values), error);
}

} // namespace tools
