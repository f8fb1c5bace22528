// Template 100: the about box of QuellmarkOP.
#include "res/about_box.h"
#include "res/joined_text.h"
#include "res/op/templates.h"

namespace res::op {
namespace {

// Kept as a named constant at namespace scope because kControls is built from a pointer into it,
// which a temporary would leave dangling.
constexpr auto kProgramLine = Joined("Quellmark ", kVersionShort, " for OP");

constexpr auto kControls = AboutBoxControls({
    .programLine = kProgramLine.data(),
    .okTop = 6,
    .dedication = "For the Vantora mission",
    .dedicationWidth = 89,
});

} // namespace

const ui::DialogTemplate kAboutDialog = AboutBox("About Quellmark for OP", kControls);

} // namespace res::op
