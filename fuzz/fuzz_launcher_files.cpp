// Input: the bytes of a Steam libraryfolders.vdf, read also as a Lutris game configuration.
#include "fuzz_input.h"
#include "platform/launcher_files.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = qmfuzz::AsText(data, size);
    for (const std::string& folder : platform::SteamLibraryFolders(input)) {
        // A listed folder is a path of the file's own text, never an empty one.
        if (folder.empty() || folder.size() > input.size()) {
            std::abort();
        }
    }
    if (platform::LutrisGamePrefix(input).size() > input.size()) {
        std::abort();
    }
    return 0;
}
