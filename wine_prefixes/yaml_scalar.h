// The launchers' YAML files (Lutris's game configurations, Bottles' bottle.yml,
// placeholder.yml and data.yml) read through yaml-cpp: one scalar found by its keys. The
// library throws on text it cannot read; here such text names nothing.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wine_prefixes {

// The largest YAML text read. The launchers' files hold a few KiB; yaml-cpp builds a node of
// about 250 bytes for every item, so that a 4 MiB file of a flow list took it 1 GB and 2 s,
// where this bound keeps the worst to some 60 MB.
inline constexpr std::size_t kMaxYamlBytes = std::size_t{256} << 10;

// The scalar under `keys` (the first a key of the document's top mapping, each other one a
// key of the mapping the one before holds), unquoted and unescaped as YAML reads it, in any
// of YAML's styles (block or flow, plain or quoted). Empty when the text is no YAML, holds a
// NUL, is larger than kMaxYamlBytes, or holds no scalar there (a null, a list or a mapping is
// none), and when the scalar holds a NUL: a path with one would name another, shorter one.
std::string YamlScalarAt(std::string_view yml, std::initializer_list<std::string_view> keys);

} // namespace wine_prefixes
