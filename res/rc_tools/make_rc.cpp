// Writes the resource script of a program from the resource data it is linked with (its
// edition's version block and string table), for the Windows build's resource compiler.
//   make_<edition>_rc <icon file> <manifest file> <output .rc>
#include "res/main_dialog_ids.h"
#include "res/rc_tools/edition_texts.h"
#include "res/rc_tools/rc_file.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Every id a string table can hold: the script gets each string the edition has, whichever
// ids those are.
constexpr int kLastStringId = 0xFFFF;

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_rc <icon file> <manifest file> <output .rc>\n");
        return 2;
    }
    rc_tools::RcContents contents{IDR_MAINFRAME, argv[1], {}, &rc_tools::EditionVersion(), argv[2]};
    for (int id = 0; id <= kLastStringId; ++id) {
        std::string text = rc_tools::EditionString(id);
        if (!text.empty()) {
            contents.strings.push_back({id, std::move(text)});
        }
    }
    std::string rc;
    if (!rc_tools::RcFile(contents, rc)) {
        std::fprintf(stderr, "make_rc: a text or file name holds a character a resource "
                             "script cannot carry as it is\n");
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(rc.data(), static_cast<std::streamsize>(rc.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_rc: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
