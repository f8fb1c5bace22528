#include "wine_prefixes/yaml_scalar.h"

#include <exception>
#include <yaml-cpp/yaml.h>

namespace wine_prefixes {
namespace {

// The scalar under the keys [key, end) of `node`. Lookups go through const nodes alone: a
// Node assigned to another rebinds the document's own node, and a non-const lookup adds
// the key it misses.
std::string ScalarBelow(const YAML::Node& node, const std::string_view* key,
                        const std::string_view* end) {
    if (!node.IsDefined()) {
        return {};
    }
    if (key == end) {
        return node.IsScalar() ? node.Scalar() : std::string();
    }
    if (!node.IsMap()) {
        return {};
    }
    const YAML::Node value = node[std::string(*key)];
    return ScalarBelow(value, key + 1, end);
}

} // namespace

std::string YamlScalarAt(std::string_view yml, std::initializer_list<std::string_view> keys) {
    // YAML allows no NUL in its text; a file holding one is no file a launcher wrote.
    if (yml.size() > kMaxYamlBytes || yml.find('\0') != std::string_view::npos) {
        return {};
    }
    std::string scalar;
    // yaml-cpp reports malformed text, text nested beyond its depth guard and a lookup in the
    // wrong kind of node by throwing; none of that leaves this function.
    try {
        const YAML::Node document = YAML::Load(std::string(yml));
        scalar = ScalarBelow(document, keys.begin(), keys.end());
    } catch (const std::exception&) {
        return {};
    }
    if (scalar.find('\0') != std::string::npos) {
        return {};
    }
    return scalar;
}

} // namespace wine_prefixes
