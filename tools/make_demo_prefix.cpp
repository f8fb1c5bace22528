// make_op_demo_prefix, make_eaw_demo_prefix: lay out the demo prefix of the edition the tool
// is linked with (see app/demo_prefix.h). A tool for the run command, not part of the
// program; scripts/make-demo-prefix builds and runs it.
//   make_<edition>_demo_prefix <folder> [win32|win64]
//   make_<edition>_demo_prefix --game     prints the game's name, for the run command's words
#include "tools/demo_prefix.h"

#include QM_EDITION_HEADER

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    const edition::Edition& edition = QM_EDITION();
    const std::string game(edition::GameName(edition));
    if (argc == 2 && std::string_view(argv[1]) == "--game") {
        std::printf("%s\n", game.c_str());
        return 0;
    }
    const std::string_view arch = argc == 3 ? argv[2] : "win32";
    if (argc < 2 || argc > 3 || (arch != "win32" && arch != "win64")) {
        std::fprintf(stderr, "usage: make_demo_prefix <folder> [win32|win64]\n");
        return 2;
    }
    std::string error;
    if (!tools::LayOutDemoPrefix(argv[1], edition, tools::DemoValues(), arch == "win64", error)) {
        std::fprintf(stderr, "make-demo-prefix: %s\n", error.c_str());
        return 1;
    }
    std::printf("make-demo-prefix: laid out %s with %s\n", argv[1], game.c_str());
    return 0;
}
