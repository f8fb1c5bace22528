#include "res/eaw/resources.h"

#include "res/eaw/icon_images.h"
#include "res/eaw/resource.h"

namespace res::eaw {
namespace {

const ui::IconResource kIcons[] = {
    {IDR_MAINFRAME, kMainIconImages},
};

} // namespace

const ui::ResourceTable kResources{kIcons};

} // namespace res::eaw
