// Input: key path NUL system.reg bytes (the path defaults to the game's key).
#include "fuzz_input.h"
#include "platform/registry/case_blind_search.h"
#include "platform/registry/system_reg.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = qmfuzz::AsText(data, size);
    std::string_view path =
        qmfuzz::TakeField(input, "Software\\Taldren\\Starfleet Command Orion Pirates");
    (void)platform::IsWin64Registry(input);
    std::vector<platform::RegValue> values;
    bool found = platform::FindRegistryKey(input, path, values);
    if (!found && !values.empty()) {
        std::abort();
    }
    // Every way of the fast pass's search gives the byte search's answer.
    const bool held =
        platform::ContainsIgnoringCase(input, path, platform::CaseBlindScan::ByteSearch);
    if (platform::CanScan(platform::CaseBlindScan::WidePairs) &&
        platform::ContainsIgnoringCase(input, path, platform::CaseBlindScan::WidePairs) != held) {
        std::abort();
    }
    return 0;
}
