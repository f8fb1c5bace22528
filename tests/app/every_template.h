// Every dialog template of both programs, for what must hold of each of them.
#pragma once

#include "res/eaw/templates.h"
#include "res/op/templates.h"

#include <iterator>
#include <vector>

namespace qmtest {

inline std::vector<const ui::DialogTemplate*> EveryTemplate() {
    std::vector<const ui::DialogTemplate*> all(std::begin(res::op::kDialogTemplates),
                                               std::end(res::op::kDialogTemplates));
    all.insert(all.end(), std::begin(res::eaw::kDialogTemplates),
               std::end(res::eaw::kDialogTemplates));
    return all;
}

} // namespace qmtest
