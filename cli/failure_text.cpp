/*
 * Puts failure messages together from text the caller supplies, keeping no state between calls.
 * NotFoundText starts from the line NotFoundCause gives and adds the optional paragraphs;
 * WithReason works apart from them on a message already written. Whether a named prefix is a
 * folder is read from the disk at each call.
 */
#include "cli/failure_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace cli {
namespace {

// A code without a case gives an empty string, which WithReason takes as nothing to add.
std::string ReasonOf(DWORD code) {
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

bool IsFolder(const std::string& path) {
    std::error_code error;
    // With an error_code passed, a path that cannot be examined gives false instead of an
    // exception.
    return std::filesystem::is_directory(path, error);
}

} // namespace

std::string WithReason(std::string message, DWORD code) {
    const std::string reason = ReasonOf(code);
    if (!reason.empty()) {
        // Without a line end, find gives npos, and insert would throw; min turns that into the
        // message's end. "Not saved\nTry again" gets its brackets after "saved".
        message.insert(std::min(message.find('\n'), message.size()), " (" + reason + ")");
    }
    return message;
}

std::string NotFoundCause(const std::optional<std::string>& namedPrefix, std::string_view namedBy,
                          std::string_view gameName) {
    if (!namedPrefix) {
        return "no Wine prefix holds " + std::string(gameName);
    }
    const std::string by = " (" + std::string(namedBy) + ")";
    return IsFolder(*namedPrefix)
               ? "the Wine prefix " + *namedPrefix + " does not hold " + std::string(gameName) + by
               : "the Wine prefix " + *namedPrefix + " does not exist" + by;
}

std::string NotFoundText(const std::optional<std::string>& namedPrefix, std::string_view namedBy,
                         std::string_view gameName, std::string_view whereSought,
                         std::string_view dialogWords) {
    std::string text = NotFoundCause(namedPrefix, namedBy, gameName) + "\n";
    if (!whereSought.empty() && (!namedPrefix || IsFolder(*namedPrefix))) {
        text.append("\n").append(whereSought);
        // The note may come with or without its last line end; either way exactly one blank line
        // parts it from the dialog's words.
        if (!text.ends_with('\n')) {
            text += '\n';
        }
    }
    if (!dialogWords.empty()) {
        text.append("\n").append(dialogWords).append("\n");
    }
    return text;
}

} // namespace cli
