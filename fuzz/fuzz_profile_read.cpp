// Input: section NUL key NUL file bytes (the names default to the mission script's).
#include "fuzz_input.h"
#include "platform/profile/profile_lines.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = qmfuzz::AsText(data, size);
    std::string_view section = qmfuzz::TakeField(input, "Mul_Vantora");
    std::string_view key = qmfuzz::TakeField(input, "Era");
    platform::KeyLookup found = platform::FindKey(input, section, key);
    if (found.keyFound) {
        const platform::ProfileLine& line = found.keyLine;
        if (!(line.begin <= line.end && line.end <= line.next && line.next <= input.size()) ||
            !found.sectionFound) {
            std::abort();
        }
        std::string_view value = platform::Unquote(line.value);
        if (value.data() < input.data() ||
            value.data() + value.size() > input.data() + input.size()) {
            std::abort();
        }
    }
    if (found.sectionFound && found.insertAt > input.size()) {
        std::abort();
    }
    return 0;
}
