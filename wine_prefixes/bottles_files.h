// Reading what Bottles' own files say of its bottles: the name a bottle's bottle.yml gives
// it, the real folder a placeholder.yml stands for (a bottle made in a place of the player's
// choosing), and the folder for such bottles that Bottles' data.yml sets. Pure: text in,
// facts out, through YamlScalarAt.
#pragma once

#include <string>
#include <string_view>

namespace wine_prefixes {

// The bottle's "Name" in its bottle.yml, when it is one to show (ShownAsTitle); else empty.
std::string BottleName(std::string_view bottleYml);

// The "Path" of a placeholder.yml: the folder of the bottle it stands for, as written.
std::string PlaceholderBottlePath(std::string_view placeholderYml);

// The "custom_bottles_path" of Bottles' data.yml: a folder whose every folder is a bottle,
// as written.
std::string CustomBottlesPath(std::string_view dataYml);

} // namespace wine_prefixes
