// The races both editions have, by the names the main dialogs' checkboxes give them (the
// monster without its odds), for what names races in words rather than checkboxes: the
// command line. An edition's own races are named in its own facts (editions/op.h), so that
// no program holds the names of races its edition lacks.
#pragma once

#include "editions/edition.h"

#include <string_view>

namespace edition {

// A race of an edition's own and its name.
struct RaceName {
    Race race;
    const char* name;
};

// The name of a race both editions have; empty for any other.
constexpr std::string_view SharedRaceName(Race race) {
    switch (race) {
    case Race::Federation:
        return "Federation";
    case Race::Klingon:
        return "Klingon";
    case Race::Romulan:
        return "Romulan";
    case Race::Lyran:
        return "Lyran";
    case Race::Hydran:
        return "Hydran";
    case Race::Gorn:
        return "Gorn";
    case Race::Isc:
        return "ISC";
    case Race::Mirak:
        return "Mirak";
    case Race::UnalignedPirates:
        return "Unaligned Pirates";
    case Race::Monster:
        return "Monster";
    default:
        return "";
    }
}

} // namespace edition
