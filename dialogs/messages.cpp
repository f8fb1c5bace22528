#include "dialogs/messages.h"

#include <cstdint>
#include <utility>

namespace dialogs {
namespace {

std::string WithCode(const char* before, DWORD code) {
    return before + std::to_string(static_cast<std::int32_t>(code)) + ".";
}

// The program has a single thread.
std::string& SearchNote() {
    static std::string note;
    return note;
}

} // namespace

std::string ErrorReadingMessage(DWORD code) {
    std::string message = WithCode("Error reading from scripts.ini; code ", code);
    if (!SearchNote().empty()) {
        message += "\n\n" + SearchNote();
    }
    return message;
}

std::string ErrorSavingMessage(DWORD code) {
    return WithCode("Error saving to scripts.ini; code ", code);
}

void SetGameSearchNote(std::string note) {
    SearchNote() = std::move(note);
}

} // namespace dialogs
