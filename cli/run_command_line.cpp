#include "cli/run_command_line.h"

#include "cli/command_line_edition.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/prefix_list.h"
#include "cli/setting_rows.h"
#include "editing/messages.h"
#include "platform/files/wine_paths.h"
#include "platform/registry/game_folder_in_use.h"
#include "platform/win32.h"
#include "res/project_version.h"
#include "settings/mission_settings.h"
#include "wine_prefixes/game_folder.h"
#include "wine_prefixes/process_search.h"
#include "wine_prefixes/settled_prefix.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace cli {
namespace {

// This machine's words for the Win32 error a failed load or save left: its C library's text
// for the errno value the error stands for.
std::string Reason(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::strerror(ENOENT);
    case ERROR_ACCESS_DENIED:
        return std::strerror(EACCES);
    case ERROR_TOO_MANY_OPEN_FILES:
        return std::strerror(EMFILE);
    case ERROR_NOT_ENOUGH_MEMORY:
        return std::strerror(ENOMEM);
    case ERROR_SHARING_VIOLATION:
        return std::strerror(EBUSY);
    case ERROR_DISK_FULL:
        return std::strerror(ENOSPC);
    case ERROR_FILENAME_EXCED_RANGE:
        return std::strerror(ENAMETOOLONG);
    default:
        return "";
    }
}

// The dialog's message, with this machine's reason after its first line.
std::string Failure(std::string message) {
    const std::string reason = Reason(GetLastError());
    if (!reason.empty()) {
        message.insert(std::min(message.find('\n'), message.size()), " (" + reason + ")");
    }
    return message;
}

// The keys of both dialogs, as each reads them when it opens.
bool LoadAll(const CommandLineEdition& edition) {
    return theSettings.Load() && edition.loadExtraKeys(theSettings);
}

int RunSettings(std::string_view program, const CommandLineEdition& edition, const Request& request,
                Printed& printed) {
    const std::string name(program);
    const wine_prefixes::PrefixSearch search = wine_prefixes::ThisProcessPrefixSearch(
        edition.edition.registryKey, edition.edition.registryValue);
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
        settled = wine_prefixes::SettleWinePrefixWithoutAsking(
            search, std::string(::edition::GameName(edition.edition)));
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
    case wine_prefixes::PrefixStart::NotFound: // the read error says where the program looked
        break;
    }
    const platform::WinePrefixInUse inUse(settled.prefix);
    if (!LoadAll(edition)) {
        printed.err += name + ": " +
                       Failure(editing::ErrorReadingMessage(GetLastError(), settled.searchNote)) +
                       "\n";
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
            printed.err +=
                name + ": " + Failure(editing::ErrorSavingMessage(GetLastError())) + "\n";
            return 1;
        }
        // What is shown is what the files now hold.
        if (request.show && !LoadAll(edition)) {
            printed.err +=
                name + ": " +
                Failure(editing::ErrorReadingMessage(GetLastError(), settled.searchNote)) + "\n";
            return 1;
        }
    }
    if (request.show) {
        printed.out +=
            request.json ? ShowJson(edition, theSettings) : ShowText(edition, theSettings);
    }
    return 0;
}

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
    if (request.prefix) {
        // As WINEPREFIX, which it overrides; a relative folder is taken from here.
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::absolute(*request.prefix, error);
        ::setenv("WINEPREFIX", (error ? *request.prefix : folder.string()).c_str(), 1);
    }
    if (request.listPrefixes) {
        const wine_prefixes::GamePrefixes prefixes = wine_prefixes::ListGamePrefixes(
            wine_prefixes::ThisProcessPrefixSearch(edition.edition.registryKey,
                                                   edition.edition.registryValue),
            std::string(::edition::GameName(edition.edition)));
        if (prefixes.found.empty()) {
            printed.err += name + ": no Wine prefix holds the game.\n\n" + prefixes.whereSought;
            if (!printed.err.ends_with('\n')) {
                printed.err += '\n';
            }
            return 1;
        }
        printed.out += request.json ? PrefixListJson(prefixes.found, prefixes.remembered)
                                    : PrefixListText(prefixes.found, prefixes.remembered);
        return 0;
    }
    if (!request.show && !request.reset && request.changes.empty()) {
        return std::nullopt;
    }
    return RunSettings(program, edition, request, printed);
}

} // namespace cli
