// Splits a fuzzer's input into NUL-separated names and the file bytes after them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qmfuzz {

// Takes the next NUL-terminated field off the front of `input`; `fallback` when there is
// no NUL left, `input` then being left as it is.
std::string_view TakeField(std::string_view& input, std::string_view fallback);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace qmfuzz
