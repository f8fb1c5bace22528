// Input: the program's arguments, separated by NUL bytes. Each input runs the edition's
// command line in this process, on a Wine prefix and an empty home laid out once in a
// temporary folder (WINEPREFIX and HOME point at them), the settings files put back to their
// laid-out bytes first. A run that fails, or opens the window, leaves every file as it was;
// a run that succeeds changes only the key lines of the program's own keys in the program's
// own sections. The only files either may add are the program's own, in the home: the prefix
// search's cache (the search runs before a command can be refused), and with a success its
// configuration. What the program prints on its standard error quotes a typed text cut to
// 60 characters: no argument longer than that stands there whole, but a folder named by
// --prefix or --game, which a message names in full. The keys, the registry entry and the
// files are spelled out here, apart from the program's tables, so that a slip in those
// shows.
//
// Built once for each edition: QM_FUZZ_EDITION_EAW chooses the EAW program, else OP's.
#include "folder_tree.h"
#include "fuzz_input.h"
#include "lines_beside_keys.h"

#include "cli/command_line_edition.h"
#include "cli/parse.h"
#include "cli/run_command_line.h"

#include QM_COMMAND_LINE_HEADER

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

#ifdef QM_FUZZ_EDITION_EAW
constexpr std::string_view kProgram = "QuellmarkEAW";
// The game's entry as its installer registers it, written as system.reg holds it.
constexpr std::string_view kRegistryKey = "Software\\\\Taldren\\\\Starfleet Command II";
constexpr std::string_view kRegistryValue = "Path";
constexpr std::string_view kScriptsKeys[] = {
    "multiplier",   "type",         "rrace",        "srace", "race",       "hull",
    "hullpercentA", "hullpercentB", "hullpercentC", "era",   "ModSupport",
};
#else
constexpr std::string_view kProgram = "QuellmarkOP";
constexpr std::string_view kRegistryKey = "Software\\\\Taldren\\\\Starfleet Command Orion Pirates";
constexpr std::string_view kRegistryValue = "Directory";
// With the late years' key and the enhanced shiplist's keys.
constexpr std::string_view kScriptsKeys[] = {
    "multiplier",
    "type",
    "rrace",
    "srace",
    "race",
    "hull",
    "hullpercentA",
    "hullpercentB",
    "hullpercentC",
    "era",
    "X1EraSettings",
    "ModSupport",
    "EnhHull",
    "EnhhullpercentA",
    "EnhhullpercentB",
    "EnhhullpercentC",
    "EnhhullpercentD",
    "EnhhullpercentE",
    "EnhRoles",
    "EnhProductionAvailability",
};
#endif
constexpr std::string_view kSfcKeys[] = {"UIType"};

// The mission script's file as a player's may be: other sections, comments, a key of the
// program's in another section, keys beside the program's, CRLF line ends. The late years'
// and the enhanced shiplist's keys are OP's own only: the EAW program must leave them.
constexpr std::string_view kScriptsIni = "; The Vantora mission script's settings\r\n"
                                         "[Mul_General]\r\n"
                                         "multiplier=7\r\n"
                                         "era=0\r\n"
                                         "\r\n"
                                         "[Mul_Vantora]\r\n"
                                         "; multiplier=3 is the most the window offers\r\n"
                                         "multiplier=1.25\r\n"
                                         "type=1\r\n"
                                         "srace=3\r\n"
                                         "Difficulty=Hard\r\n"
                                         "era=1\r\n"
                                         "X1EraSettings=2\r\n"
                                         "EnhHull=-1\r\n"
                                         "EnhRoles=5\r\n"
                                         "multiplierX=9\r\n"
                                         "\r\n"
                                         "[Mul_Vantora_Old]\r\n"
                                         "type=0\r\n"
                                         "hull=5\r\n"
                                         "\r\n";
constexpr std::string_view kSfcIni = "[Display]\r\n"
                                     "UIType=5\r\n"
                                     "Width=1024\r\n"
                                     "\r\n"
                                     "[UI]\r\n"
                                     "; the AI level\r\n"
                                     "UIType=0\r\n"
                                     "Sound=1\r\n";

// Bounds that keep an input a command line a player could type.
constexpr std::size_t kMaxArguments = 32;
constexpr std::size_t kMaxArgumentBytes = 512;

constexpr char kScriptsPath[] = "prefix/drive_c/Games/G/Assets/Scripts/scripts.ini";
constexpr char kSfcPath[] = "prefix/drive_c/Games/G/sfc.ini";

// The folder every run works in, laid out once and removed when the fuzzer ends.
class Sandbox {
public:
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "qm-fuzz-command-line-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_root = fs::canonical(pattern);
        fs::create_directories(prefix() / "drive_c/Games/G/Assets/Scripts");
        fs::create_directories(prefix() / "dosdevices");
        fs::create_directory_symlink("../drive_c", prefix() / "dosdevices/c:");
        fs::create_directories(home());
        qmfuzz::WriteBytes(prefix() / "system.reg",
                           "WINE REGISTRY Version 2\n\n[" + std::string(kRegistryKey) +
                               "] 1734220800\n\"" + std::string(kRegistryValue) +
                               "\"=\"C:\\\\Games\\\\G\"\n");
        qmfuzz::WriteBytes(m_root / kScriptsPath, kScriptsIni);
        qmfuzz::WriteBytes(m_root / kSfcPath, kSfcIni);
        m_laidOut = qmfuzz::ReadFolderTree(m_root);
        // The home's folders are the home's own, not those the fuzzer's caller may have set.
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
            ::unsetenv(variable);
        }
        ::setenv("HOME", home().c_str(), 1);
    }
    ~Sandbox() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const fs::path& root() const { return m_root; }
    fs::path prefix() const { return m_root / "prefix"; }
    fs::path home() const { return m_root / "home"; }
    const qmfuzz::FolderTree& laidOut() const { return m_laidOut; }

    // As laid out: the settings files' bytes, an empty home, WINEPREFIX at the prefix (a
    // --prefix of the last run moved it).
    void restore() const {
        qmfuzz::WriteBytes(m_root / kScriptsPath, kScriptsIni);
        qmfuzz::WriteBytes(m_root / kSfcPath, kSfcIni);
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(home(), error)) {
            fs::remove_all(entry.path(), error);
        }
        ::setenv("WINEPREFIX", prefix().c_str(), 1);
    }

    // Whether a folder an argument names, taken as the program takes it (from the working
    // folder, also with its ".." taken by name), lies inside this one: a run may only ever
    // change what the fuzzer laid out.
    bool holds(const std::string& folder) const {
        std::error_code error;
        const fs::path absolute = fs::absolute(folder, error);
        if (error) {
            return false;
        }
        for (const fs::path& path : {absolute, absolute.lexically_normal()}) {
            const fs::path resolved = fs::weakly_canonical(path, error);
            if (error ||
                std::mismatch(m_root.begin(), m_root.end(), resolved.begin(), resolved.end())
                        .first != m_root.end()) {
                return false;
            }
        }
        return true;
    }

private:
    fs::path m_root;
    qmfuzz::FolderTree m_laidOut;
};

const Sandbox& TheSandbox() {
    static const Sandbox sandbox;
    return sandbox;
}

std::vector<std::string_view> Arguments(std::string_view input) {
    std::vector<std::string_view> arguments;
    while (!input.empty() && arguments.size() < kMaxArguments) {
        const std::size_t nul = std::min(input.find('\0'), input.size());
        arguments.push_back(input.substr(0, std::min(nul, kMaxArgumentBytes)));
        input.remove_prefix(std::min(nul + 1, input.size()));
    }
    return arguments;
}

// Files a run may add: the prefix search's cache, always; with a success, the program's
// configuration too.
bool MayAppear(const std::string& path, bool succeeded) {
    if (path == "home/.cache" || path == "home/.cache/quellmark" ||
        path == "home/.cache/quellmark/wine-prefixes.cache") {
        return true;
    }
    return succeeded && (path == "home/.config" || path == "home/.config/quellmark" ||
                         path.starts_with("home/.config/quellmark/") ||
                         path.starts_with("home/.cache/quellmark/"));
}

void CheckSettingsFile(const qmfuzz::FolderTree& after, const char* path, std::string_view laidOut,
                       std::string_view section, std::span<const std::string_view> keys,
                       bool succeeded) {
    const auto it = after.find(path);
    if (it == after.end() || !it->second.starts_with('f')) {
        std::abort();
    }
    const std::string_view bytes = std::string_view(it->second).substr(1);
    if (!succeeded) {
        if (bytes != laidOut) {
            std::abort();
        }
        return;
    }
    if (qmfuzz::LinesBesideKeys(bytes, section, keys) !=
        qmfuzz::LinesBesideKeys(laidOut, section, keys)) {
        std::abort();
    }
}

// The most of a typed text a message repeats, in characters (a UTF-8 character counted
// once).
constexpr std::size_t kQuotedLength = 60;

std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

// Whether a message shows the text whole, between two of the quote marks. The bare text
// is not enough: one that itself ends in "...'" is found in its own cut quotation.
bool QuotedIn(const std::string& err, std::string_view text, char quote) {
    std::string quoted(1, quote);
    quoted.append(text);
    quoted.push_back(quote);
    return err.find(quoted) != std::string::npos;
}

void CheckErrorQuotes(std::span<const std::string_view> arguments,
                      const std::optional<cli::Request>& request, const std::string& err) {
    for (const std::string_view argument : arguments) {
        const bool namesFolder =
            request && ((request->prefix && argument.ends_with(*request->prefix)) ||
                        (request->game && argument.ends_with(*request->game)));
        if (Characters(argument) > kQuotedLength && !namesFolder &&
            (QuotedIn(err, argument, '\'') || QuotedIn(err, argument, '"'))) {
            std::abort();
        }
    }
}

void CheckAfterRun(const Sandbox& sandbox, std::optional<int> exitCode) {
    // The exit codes --help names.
    if (exitCode && (*exitCode < 0 || *exitCode > 2)) {
        std::abort();
    }
    const bool succeeded = exitCode == 0;
    const qmfuzz::FolderTree after = qmfuzz::ReadFolderTree(sandbox.root());
    for (const auto& [path, what] : sandbox.laidOut()) {
        if (path == kScriptsPath || path == kSfcPath) {
            continue;
        }
        const auto it = after.find(path);
        if (it == after.end() || it->second != what) {
            std::abort();
        }
    }
    for (const auto& [path, what] : after) {
        if (!sandbox.laidOut().contains(path) && !MayAppear(path, succeeded)) {
            std::abort();
        }
    }
    CheckSettingsFile(after, kScriptsPath, kScriptsIni, "Mul_Vantora", kScriptsKeys, succeeded);
    CheckSettingsFile(after, kSfcPath, kSfcIni, "UI", kSfcKeys, succeeded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Sandbox& sandbox = TheSandbox();
    const std::vector<std::string_view> arguments = Arguments(qmfuzz::AsText(data, size));
    // A folder the command line names is read as the program reads it.
    const cli::Parsed parsed = cli::Parse(arguments, QM_COMMAND_LINE().rows);
    if (parsed.request) {
        for (const std::optional<std::string>& folder :
             {parsed.request->prefix, parsed.request->game}) {
            if (folder && !sandbox.holds(*folder)) {
                return 0;
            }
        }
    }
    sandbox.restore();
    cli::Printed printed;
    CheckAfterRun(sandbox, cli::RunCommandLine(kProgram, QM_COMMAND_LINE(), arguments, printed));
    CheckErrorQuotes(arguments, parsed.request, printed.err);
    return 0;
}
