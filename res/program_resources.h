// The resources a program installs at start: icon 128 (IDR_MAINFRAME), made of the images
// its edition's artwork is drawn into. Both programs' tables are this one template; they
// differ only in those images.
#pragma once

#include "res/main_dialog_ids.h"
#include "ui/resources.h"

namespace res {

// `images`: the edition's array of the icon's images.
template <const auto& images> struct ProgramResources {
    static constexpr ui::IconResource icons[] = {{IDR_MAINFRAME, images}};
    static constexpr ui::ResourceTable table{icons};
};

} // namespace res
