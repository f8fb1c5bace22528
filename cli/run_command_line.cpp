#include "cli/run_command_line.h"

#include "cli/command_line_edition.h"
#include "cli/commands.h"
#include "cli/failure_text.h"
#include "cli/options.h"
#include "cli/setting_rows.h"
#include "editing/messages.h"
#ifndef _WIN32
#include "cli/prefix_list.h"
#include "platform/files/wine_paths.h"
#include "platform/registry/game_folder_in_use.h"
#endif
#include "platform/win32.h"
#include "res/project_version.h"
#include "settings/mission_settings.h"
#ifndef _WIN32
#include "wine_prefixes/game_folder.h"
#include "wine_prefixes/process_search.h"
#include "wine_prefixes/settled_prefix.h"
#endif

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace cli {
namespace {

#ifndef _WIN32
// What names the Wine prefix the run uses, when one is named.
std::string_view NamedBy(const Request& request) {
    return request.prefix ? "--prefix" : "WINEPREFIX";
}
#endif

// The window's read error for the error the load left, with this machine's reason.
std::string ReadError() {
    const DWORD code = GetLastError();
    return WithReason(editing::ErrorReadingMessage(code), code);
}

// The keys of both dialogs, as each reads them when it opens.
bool LoadAll(const CommandLineEdition& edition) {
    return theSettings.Load() && edition.loadExtraKeys(theSettings);
}

// The commands on the settings, once the game is found: the load, the changes checked and
// saved together, what the files then hold shown. `readFailure` is what a failed load says.
int EditSettings(const std::string& name, const CommandLineEdition& edition, const Request& request,
                 const std::function<std::string()>& readFailure, Printed& printed) {
    if (!LoadAll(edition)) {
        printed.err += name + ": " + readFailure();
        return 1;
    }
    if (request.reset || !request.changes.empty()) {
        CMissionSettings edited = theSettings;
        std::vector<std::string> refusals;
        if (!ApplyRequest(edition, request, edited, refusals)) {
            for (const std::string& refusal : refusals) {
                printed.err += name + ": " + refusal + "\n";
            }
            printed.err += name + ": nothing was saved\n";
            return 1;
        }
        // The main dialog's OK, then the enhanced shiplist dialog's when its keys changed,
        // stored together: each file is written once.
        const bool enhanced = EnhancedKeysDiffer(edition, theSettings, edited);
        theSettings = edited;
        settings::ProfileWrites writes;
        if (!theSettings.AddSave(writes) ||
            (enhanced && !edition.addExtraKeys(theSettings, writes)) || !writes.Commit()) {
            const DWORD code = GetLastError();
            printed.err += name + ": " + WithReason(editing::ErrorSavingMessage(code), code) + "\n";
            return 1;
        }
        // What is shown is what the files now hold.
        if (request.show && !LoadAll(edition)) {
            printed.err += name + ": " + ReadError() + "\n";
            return 1;
        }
    }
    if (request.show) {
        printed.out +=
            request.json ? ShowJson(edition, theSettings) : ShowText(edition, theSettings);
    }
    return 0;
}

#ifndef _WIN32
int RunSettings(std::string_view program, const CommandLineEdition& edition, const Request& request,
                const wine_prefixes::PrefixSearch& search, Printed& printed) {
    const std::string name(program);
    const std::string gameName(::edition::GameName(edition.edition));
    wine_prefixes::SettledPrefix settled;
    if (request.game) {
        // As the window takes a game folder chosen by hand: no prefix, no registry entry.
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::absolute(*request.game, error);
        settled.gameFolder = error ? *request.game : folder.lexically_normal().string();
        if (const std::string why = wine_prefixes::WhyNotAGameFolder(settled.gameFolder);
            !why.empty()) {
            printed.err +=
                name + ": " + settled.gameFolder + " is not the game's folder: " + why + "\n";
            return 1;
        }
        settled.start = wine_prefixes::PrefixStart::Settled;
    } else {
        settled = wine_prefixes::SettleWinePrefixWithoutAsking(search, gameName);
    }
    std::optional<platform::GameFolderInUse> gameFolder;
    if (!settled.gameFolder.empty()) {
        gameFolder.emplace(search.registryKey, search.registryValue, settled.gameFolder);
    }
    switch (settled.start) {
    case wine_prefixes::PrefixStart::Cancelled:
        printed.err += name + ": several Wine prefixes hold the game and none was chosen: " +
                       "choose one with --prefix (--list-prefixes lists them)\n";
        return 1;
    case wine_prefixes::PrefixStart::Settled:
    case wine_prefixes::PrefixStart::NotFound: // the read error says so
        break;
    }
    const platform::WinePrefixInUse inUse(settled.prefix);
    // Found nowhere: why, where the program looked, then the window's words.
    return EditSettings(
        name, edition, request,
        [&] {
            return settled.start == wine_prefixes::PrefixStart::NotFound
                       ? NotFoundText(search.winePrefix, NamedBy(request), gameName,
                                      settled.searchNote, ReadError())
                       : ReadError() + "\n";
        },
        printed);
}
#endif

} // namespace

std::optional<int> RunCommandLine(std::string_view program, const CommandLineEdition& edition,
                                  std::span<const std::string_view> arguments, Printed& printed) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    // The record the commands load and save is this program's edition's.
    theSettings.UseEdition(edition.edition);
    const std::string name(program);
    const Parsed parsed = Parse(arguments, edition.rows);
    if (!parsed.request) {
        printed.err += name + ": " + parsed.error + " (see '" + name + " --help')\n";
        return 2;
    }
    const Request& request = *parsed.request;
    if (request.help) {
        printed.out += HelpText(program, edition);
        return 0;
    }
    if (request.version) {
        printed.out += name + " " + res::kVersionLong + "\n";
        return 0;
    }
#ifdef _WIN32
    if (!request.show && !request.reset && request.changes.empty()) {
        return std::nullopt;
    }
    // The registry is the system's: the game is where its entry says, or nowhere.
    return EditSettings(
        name, edition, request,
        [&] {
            const std::string words = ReadError(); // before the lookup leaves an error of its own
            std::string folder;
            return theSettings.FindGameDirectory(folder)
                       ? words + "\n"
                       : "no registry entry names the game (HKEY_LOCAL_MACHINE\\" +
                             std::string(edition.edition.registryKey) + ")\n" + words + "\n";
        },
        printed);
#else
    if (request.prefix) {
        // As WINEPREFIX, which it overrides; a relative folder is taken from here.
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::absolute(*request.prefix, error);
        ::setenv("WINEPREFIX", (error ? *request.prefix : folder.string()).c_str(), 1);
    }
    const wine_prefixes::PrefixSearch search = wine_prefixes::ThisProcessPrefixSearch(
        edition.edition.registryKey, edition.edition.registryValue);
    if (request.listPrefixes) {
        const std::string gameName(::edition::GameName(edition.edition));
        const wine_prefixes::GamePrefixes prefixes =
            wine_prefixes::ListGamePrefixes(search, gameName);
        if (prefixes.found.empty()) {
            printed.err +=
                name + ": " +
                NotFoundText(search.winePrefix, NamedBy(request), gameName, prefixes.whereSought);
            return 1;
        }
        printed.out += request.json ? PrefixListJson(prefixes.found, prefixes.remembered)
                                    : PrefixListText(prefixes.found, prefixes.remembered);
        return 0;
    }
    if (!request.show && !request.reset && request.changes.empty()) {
        return std::nullopt;
    }
    return RunSettings(program, edition, request, search, printed);
#endif
}

} // namespace cli
