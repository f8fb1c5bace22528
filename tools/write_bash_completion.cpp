// write_op_bash_completion, write_eaw_bash_completion: write the program's bash completion
// (its option names, and after --set the setting names) from the command line's own table.
// A tool of the build, not part of the program.
//   write_<edition>_bash_completion <program> <file>
#include "cli/command_line_edition.h"
#include "cli/options.h"
#include "cli/setting_rows.h"

#include QM_COMMAND_LINE_HEADER

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string Script(std::string_view program) {
    std::string options;
    for (const cli::Option& option : cli::Options()) {
        options += (options.empty() ? "--" : " --") + std::string(option.name);
    }
    std::string settings;
    const cli::CommandLineEdition& edition = QM_COMMAND_LINE();
    for (const cli::SettingRow& row : edition.rows) {
        settings += (settings.empty() ? "" : " ") + std::string(row.key) + "=";
    }
    // The program's name has no character a shell function's name may not have.
    const std::string function = "_" + std::string(program) + "_complete";
    return "# bash completion for " + std::string(program) +
           "                  -*- shell-script -*-\n"
           "\n" +
           function +
           "()\n{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    local settings='" +
           settings +
           "'\n"
           "    COMPREPLY=()\n"
           "    case $prev in\n"
           "        --prefix)\n"
           "            COMPREPLY=($(compgen -d -- \"$cur\"))\n"
           "            return 0\n"
           "            ;;\n"
           "        --set)\n"
           "            COMPREPLY=($(compgen -W \"$settings\" -- \"$cur\"))\n"
           "            compopt -o nospace 2>/dev/null\n"
           "            return 0\n"
           "            ;;\n"
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W '" +
           options +
           "' -- \"$cur\"))\n"
           "    fi\n"
           "} &&\n"
           "    complete -F " +
           function + " " + std::string(program) + "\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_bash_completion <program> <file>\n");
        return 2;
    }
    const std::string script = Script(argv[1]);
    std::FILE* file = std::fopen(argv[2], "wb");
    if (file == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    const bool written = std::fwrite(script.data(), 1, script.size(), file) == script.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
