#include "app/demo_prefix.h"

#include <fstream>
#include <string_view>
#include <system_error>

namespace app {
namespace {

using edition::SettingsFile;

// A key name or string as system.reg writes it: backslashes and quotes escaped.
std::string RegEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

std::string RegQuoted(std::string_view text) {
    return "\"" + RegEscaped(text) + "\"";
}

// A Windows folder below the game's ("Assets\Scripts\") as a relative Linux path.
std::filesystem::path LinuxRelative(std::string_view windows) {
    std::string path(windows);
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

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
    for (const edition::KeyWrite& key : edition.saveKeys) {
        const char* value = ValueOf(values, key.field);
        if (key.file == file && value != nullptr) {
            lines.append(key.key).append("=").append(value).append("\n");
        }
    }
    return lines;
}

std::string SystemReg(const edition::Edition& edition, const std::string& gameFolder, bool win64) {
    std::string key = edition.registryKey;
    constexpr std::string_view kSoftware = "Software\\";
    if (win64 && key.starts_with(kSoftware)) {
        key.insert(kSoftware.size(), "Wow6432Node\\");
    }
    return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=" +
           std::string(win64 ? "win64" : "win32") + "\n\n[" + RegEscaped(key) +
           "] 1734307200\n#time=1db4f3e2a1b2c3d\n" + RegQuoted(edition.registryValue) + "=" +
           RegQuoted(gameFolder) + "\n\"Version\"=" + RegQuoted(edition.scriptVersion) + "\n";
}

std::string SfcIni(const edition::Edition& edition, std::span<const DemoValue> values) {
    return Crlf("[" + std::string(edition::kSfcIni.section) + "]\n" +
                KeyLines(edition, values, SettingsFile::Game) +
                "Resolution=1024x768\n"
                "ShowTooltips=1\n"
                "\n"
                "[Sound]\n"
                "MusicVolume=60\n"
                "EffectsVolume=80\n");
}

std::string ScriptsIni(const edition::Edition& edition, std::span<const DemoValue> values) {
    return Crlf("; Settings of the multiplayer mission scripts.\n"
                "; Each mission reads its own section; values are read when a mission starts.\n"
                "\n"
                "[Mul_Patrol]\n"
                "; Patrol: a fixed number of enemy waves.\n"
                "Waves=3\n"
                "Difficulty=2\n"
                "\n"
                "[" +
                std::string(edition::kScriptsIni.section) +
                "]\n"
                "; Vantora: AI fleets generated from the options below.\n" +
                KeyLines(edition, values, SettingsFile::Scripts) +
                "\n"
                "[Mul_Convoy]\n"
                "; Convoy escort: the convoy's size and its escort.\n"
                "Freighters=6\n"
                "Escorts=2\n"
                "\n"
                "[Mul_Duel]\n"
                "Rounds=1\n");
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool MakeFolder(const std::filesystem::path& path, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) {
        error = "cannot make " + path.string() + ": " + failure.message();
        return false;
    }
    return true;
}

// dosdevices/c: pointing at ../drive_c, as Wine makes it; an earlier link is replaced.
bool LinkDriveC(const std::filesystem::path& prefix, std::string& error) {
    const std::filesystem::path link = prefix / "dosdevices" / "c:";
    std::error_code failure;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(link, failure))) {
        std::filesystem::remove(link, failure);
    }
    std::filesystem::create_directory_symlink("../drive_c", link, failure);
    if (failure) {
        error = "cannot link " + link.string() + ": " + failure.message();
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
    return MakeFolder(scriptsDir, error) && MakeFolder(prefix / "dosdevices", error) &&
           LinkDriveC(prefix, error) &&
           WriteFile(prefix / "system.reg", SystemReg(edition, "C:\\Games\\" + game, win64),
                     error) &&
           WriteFile(gameDir / edition::kSfcIni.folder / edition::kSfcIni.name,
                     SfcIni(edition, values), error) &&
           WriteFile(scriptsDir / edition::kScriptsIni.name, ScriptsIni(edition, values), error);
}

} // namespace app
