#include "editing/messages.h"

#include "editions/edition.h"

#include <cstdint>

namespace editing {
namespace {

// "<what> <the mission script's file>; code <code>."
std::string WithCode(const char* what, DWORD code) {
    return std::string(what) + " " + edition::kScriptsIni.name + "; code " +
           std::to_string(static_cast<std::int32_t>(code)) + ".";
}

} // namespace

std::string ErrorReadingMessage(DWORD code, std::string_view searchNote) {
    std::string message = WithCode("Error reading from", code);
    if (!searchNote.empty()) {
        message.append("\n\n").append(searchNote);
    }
    return message;
}

std::string ErrorSavingMessage(DWORD code) {
    return WithCode("Error saving to", code);
}

} // namespace editing
