/*
 * Picks single values out of Bottles' YAML texts, by one key each; a name must also pass
 * ShownAsTitle, while the paths go out just as YamlScalarAt gives them.
 */
#include "wine_prefixes/bottles_files.h"

#include "wine_prefixes/launcher_files.h"
#include "wine_prefixes/yaml_scalar.h"

namespace wine_prefixes {

std::string BottleName(std::string_view bottleYml) {
    std::string name = YamlScalarAt(bottleYml, {"Name"});
    return ShownAsTitle(name) ? name : std::string();
}

std::string PlaceholderBottlePath(std::string_view placeholderYml) {
    return YamlScalarAt(placeholderYml, {"Path"});
}

std::string CustomBottlesPath(std::string_view dataYml) {
    return YamlScalarAt(dataYml, {"custom_bottles_path"});
}

} // namespace wine_prefixes
