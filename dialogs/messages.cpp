#include "dialogs/messages.h"

#include <cstdint>

namespace dialogs {
namespace {

std::string WithCode(const char* before, DWORD code) {
    return before + std::to_string(static_cast<std::int32_t>(code)) + ".";
}

} // namespace

std::string ErrorReadingMessage(DWORD code, std::string_view searchNote) {
    std::string message = WithCode("Error reading from scripts.ini; code ", code);
    if (!searchNote.empty()) {
        message.append("\n\n").append(searchNote);
    }
    return message;
}

std::string ErrorSavingMessage(DWORD code) {
    return WithCode("Error saving to scripts.ini; code ", code);
}

} // namespace dialogs
