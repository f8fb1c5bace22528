/*
 * Lists the program icon's images under IDR_MAINFRAME and offers that list as kResources.
 */
#include "res/op/resources.h"

#include "res/op/icon_images.h"
#include "res/op/resource.h"

namespace res::op {
namespace {

const ui::IconResource kIcons[] = {
    {IDR_MAINFRAME, kMainIconImages},
};

} // namespace

const ui::ResourceTable kResources{kIcons};

} // namespace res::op
