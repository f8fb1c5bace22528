// What each edition's compiled resources must hold, from the edition's own data: the checks of
// a Windows program's file take the edition named on their command line from here.
#pragma once

#include "res/eaw/icon_images.h"
#include "res/eaw/version.h"
#include "res/op/icon_images.h"
#include "res/op/version.h"
#include "res/string_table.h"
#include "tests/support/program_facts.h"

#include <span>
#include <string>
#include <string_view>

namespace qmtest {

struct EditionResources {
    const char* name; // as the command line names it: "op", "eaw"
    const res::VersionBlock& version;
    std::string (*loadString)(int);
    std::span<const ui::IconImage> iconImages;
    const ProgramFacts& facts; // the same facts, written out in the tests
};

inline const EditionResources kEditionResources[] = {
    {"op", res::op::kVersion, res::LoadString, res::op::kMainIconImages, kOpFacts},
    {"eaw", res::eaw::kVersion, res::LoadString, res::eaw::kMainIconImages, kEawFacts},
};

// The edition of this name; null when there is none.
inline const EditionResources* FindEditionResources(std::string_view name) {
    for (const EditionResources& edition : kEditionResources) {
        if (name == edition.name) {
            return &edition;
        }
    }
    return nullptr;
}

} // namespace qmtest
