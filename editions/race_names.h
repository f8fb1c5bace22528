// The races by the names the main dialogs' checkboxes give them (the monster without its
// odds), for what names races in words rather than checkboxes: the command line.
#pragma once

#include "editions/edition.h"

#include <string_view>

namespace edition {

constexpr std::string_view RaceName(Race race) {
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
    case Race::OrionCartel:
        return "Orion Cartel";
    case Race::HouseOfKorgath:
        return "House of Korgath";
    case Race::PrimeIndustries:
        return "Prime Industries";
    case Race::TigerHeartCartel:
        return "Tiger Heart Cartel";
    case Race::BeastRaiders:
        return "Beast Raiders";
    case Race::Syndicate:
        return "Syndicate";
    case Race::WyldeFireCombine:
        return "WyldeFire Combine";
    case Race::Camboro:
        return "Camboro";
    case Race::UnalignedPirates:
        return "Unaligned Pirates";
    case Race::Monster:
        return "Monster";
    }
    return "";
}

} // namespace edition
