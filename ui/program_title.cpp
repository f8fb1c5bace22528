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

} // namespace ui
