#include "ui/program_title.h"

#include <utility>

namespace ui {
namespace {
std::string& Title() {
    static std::string title;
    return title;
}
} // namespace

void SetProgramTitle(std::string title) {
    Title() = std::move(title);
}
const std::string& ProgramTitle() {
    return Title();
}

std::string TitleFromModulePath(std::string_view modulePath) {
    const std::size_t slash = modulePath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? modulePath : modulePath.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

} // namespace ui
