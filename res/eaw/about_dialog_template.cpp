// Template 100: the about box of QuellmarkEAW.
#include "res/about_box.h"
#include "res/eaw/templates.h"
#include "res/joined_text.h"

namespace res::eaw {
namespace {

constexpr auto kProgramLine = Joined("Quellmark ", kVersionShort, " for EAW");

constexpr auto kControls = AboutBoxControls({
    .programLine = kProgramLine.data(),
    .okTop = 7,
    .dedication = "For Vantora",
    .dedicationWidth = 64,
});

} // namespace

const ui::DialogTemplate kAboutDialog = AboutBox("About Quellmark for EAW", kControls);

} // namespace res::eaw
