#include "fuzz_input.h"

namespace qmfuzz {

std::string_view TakeField(std::string_view& input, std::string_view fallback) {
    std::string_view::size_type nul = input.find('\0');
    if (nul == std::string_view::npos) {
        return fallback;
    }
    std::string_view field = input.substr(0, nul);
    input.remove_prefix(nul + 1);
    return field;
}

} // namespace qmfuzz
