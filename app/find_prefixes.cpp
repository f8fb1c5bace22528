// find_op_prefixes: lists the Wine prefixes in which QuellmarkOP finds its game, one a line
// (where it was found, the prefix, the game folder), as the program searches at its start.
// Exits with 1 when there is none. A tool for the run command, not part of the program.
#include "app/wine_prefix_choice.h"

#include <cstdio>

int main() {
    const auto found = platform::FindGamePrefixes(app::ThisProgramsSearch());
    for (const platform::FoundPrefix& prefix : found) {
        std::printf("%s\t%s\t%s\n", prefix.origin.c_str(), prefix.path.c_str(),
                    prefix.gameFolder.c_str());
    }
    return found.empty() ? 1 : 0;
}
