// The races both editions have, by the names the main dialogs' checkboxes give them (the
// monster without its odds), for what names races in words rather than checkboxes: the
// command line. An edition's own races are named in its own facts (editions/op.h) and its
// value, so that no program holds the names of races its edition lacks.
#pragma once

#include "editions/edition.h"

#include <string_view>

namespace edition {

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

// The name of a race of `edition`: its own name, or the name both editions give it.
constexpr std::string_view RaceNameOf(const Edition& edition, Race race) {
    for (const RaceName& own : edition.ownRaceNames) {
        if (own.race == race) {
            return own.name;
        }
    }
    return SharedRaceName(race);
}

} // namespace edition
