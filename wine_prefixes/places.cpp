#include "wine_prefixes/places.h"

namespace wine_prefixes {

std::string ShownFolder(const Place& place) {
    if (*place.packaging != '\0') {
        return std::string(place.packaging) + "'s ~/" + place.package;
    }
    switch (place.base) {
    case Base::Data:
        return std::string("~/.local/share/") + place.path;
    case Base::Config:
        return std::string("~/.config/") + place.path;
    case Base::Home:
        break;
    }
    return std::string("~/") + place.path;
}

std::string OriginOf(const Place& place) {
    if (*place.launcher == '\0') {
        return ShownFolder(place);
    }
    std::string origin = place.launcher;
    if (*place.packaging != '\0') {
        origin.append(" (").append(place.packaging).append(")");
    }
    if (place.layout == Layout::Prefix) {
        origin.append(", ").append(ShownFolder(place));
    }
    return origin;
}

} // namespace wine_prefixes
