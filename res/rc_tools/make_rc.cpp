// Writes the resource script of a program from its edition's resource data (the version block
// and the string table), for the Windows build's resource compiler.
//   make_rc <op|eaw> <icon file> <manifest file> <output .rc>
#include "res/eaw/version.h"
#include "res/main_dialog_ids.h"
#include "res/op/version.h"
#include "res/rc_tools/rc_file.h"
#include "res/string_table.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// Every id a string table can hold: the script gets each string the table has, whichever ids
// those are.
constexpr int kLastStringId = 0xFFFF;

struct Edition {
    std::string_view name;
    const res::VersionBlock& version;
};

const Edition kEditions[] = {
    {"op", res::op::kVersion},
    {"eaw", res::eaw::kVersion},
};

const Edition* FindEdition(std::string_view name) {
    for (const Edition& edition : kEditions) {
        if (edition.name == name) {
            return &edition;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    const Edition* edition = argc == 5 ? FindEdition(argv[1]) : nullptr;
    if (edition == nullptr) {
        std::fprintf(stderr, "usage: make_rc <op|eaw> <icon file> <manifest file> <output .rc>\n");
        return 2;
    }
    rc_tools::RcContents contents{IDR_MAINFRAME, argv[2], {}, &edition->version, argv[3]};
    for (int id = 0; id <= kLastStringId; ++id) {
        std::string text = res::LoadString(id);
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
    std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
    out.write(rc.data(), static_cast<std::streamsize>(rc.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_rc: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
