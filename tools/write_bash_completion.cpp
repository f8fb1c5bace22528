// write_op_bash_completion, write_eaw_bash_completion: write the program's bash completion
// from the command line's own table: its options; after --prefix and --game the folders,
// quoted as the shell reads them back and ending in "/"; after --set the setting names, in
// any case (also after --set=), and after NAME= the names its value may hold (after the last
// comma of a list).
// A tool of the build, not part of the program.
//   write_<edition>_bash_completion <program> <file>
#include "cli/command_line_edition.h"
#include "cli/options.h"
#include "cli/setting_rows.h"
#include "cli/value_text.h"
#include "settings/mission_settings.h"

#include QM_COMMAND_LINE_HEADER

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The text as one word in single quotes, for the script's own lists.
std::string ShellWord(std::string_view text) {
    std::string word = "'";
    for (char c : text) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

std::string Words(const std::vector<std::string>& items) {
    std::string words;
    for (const std::string& item : items) {
        words += (words.empty() ? "" : " ") + ShellWord(item);
    }
    return words;
}

// Whether the setting's value is a list, as --show shows it.
bool TakesList(const cli::SettingRow& row, const edition::Edition& edition) {
    CMissionSettings settings;
    settings.UseEdition(edition);
    const cli::Shown::Kind kind = row.show(settings).kind;
    return kind == cli::Shown::Kind::Names || kind == cli::Shown::Kind::Numbers;
}

// One branch of a `case` on a setting's folded name for each setting whose value is named:
// its names, and whether it is a list.
std::string ValueBranches(const cli::CommandLineEdition& edition) {
    std::string branches;
    for (const cli::SettingRow& row : edition.rows) {
        if (row.names == nullptr) {
            continue;
        }
        branches += "    " + cli::FoldedName(cli::SettingName(row)) + ")\n        " +
                    (TakesList(row, edition.edition) ? "list=1 " : "") + "values=(" +
                    Words(row.names(edition.edition)) + ")\n        ;;\n";
    }
    return branches;
}

// The script, its function names made from the program's, which has no character a shell
// function's name may not have.
constexpr std::string_view kScript =
    R"bash(# bash completion for @PROGRAM@                  -*- shell-script -*-

# The text as the shell reads it back: a backslash before each character it would take as
# its own (a leading ~ stays, for the shell to make it the home folder).
_@PROGRAM@_quote()
{
    local text=$1 out= c i
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        case $c in
        [[:space:]\'\"\\\$\`\!\*\?\[\]\(\)\{\}\<\>\|\&\;\#]) out+=\\$c ;;
        *) out+=$c ;;
        esac
    done
    printf '%s' "$out"
}

# The word as the shell will read it, as far as it is typed: its quotes and backslashes
# taken away.
_@PROGRAM@_dequote()
{
    local word=$1 out= quote= c i
    for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ $quote == "'" ]]; then
            if [[ $c == "'" ]]; then quote=; else out+=$c; fi
        elif [[ $c == '\' ]]; then
            ((i++))
            out+=${word:i:1}
        elif [[ $c == "$quote" ]]; then
            quote=
        elif [[ -z $quote && ( $c == "'" || $c == '"' ) ]]; then
            quote=$c
        else
            out+=$c
        fi
    done
    printf '%s' "$out"
}

# A name as the program compares it: lower case, letters and digits only.
_@PROGRAM@_folded()
{
    local text=${1,,}
    printf '%s' "${text//[^a-z0-9]/}"
}

# Adds `text` to the replies, quoted as the word was typed: as it stands after an opening
# quote, which the line keeps, else with backslashes.
_@PROGRAM@_reply()
{
    if [[ -n $_@PROGRAM@_raw ]]; then
        COMPREPLY+=("$1")
    else
        COMPREPLY+=("$(_@PROGRAM@_quote "$1")")
    fi
}

# The folders that begin with the word typed, each ending in "/".
_@PROGRAM@_folders()
{
    local word folder
    word=$(_@PROGRAM@_dequote "$1")
    while IFS= read -r folder; do
        if [[ -z $_@PROGRAM@_raw && $folder == '~/'* ]]; then
            COMPREPLY+=("~/$(_@PROGRAM@_quote "${folder:2}")/")
        else
            _@PROGRAM@_reply "$folder/"
        fi
    done < <(compgen -d -- "$word")
    compopt -o nospace 2>/dev/null
}

# The setting names that begin, in any case, with the word typed, each with its "=".
_@PROGRAM@_settings()
{
    local typed name
    typed=$(_@PROGRAM@_folded "$(_@PROGRAM@_dequote "$1")")
    for name in @SETTINGS@; do
        if [[ $(_@PROGRAM@_folded "$name") == "$typed"* ]]; then
            _@PROGRAM@_reply "$name="
        fi
    done
    compopt -o nospace 2>/dev/null
}

# The names the value of setting $1 may hold that begin, in any case, with the value typed
# ($2, without its quotes), the items of a list before its last comma kept; each reply
# begins with $3, the part of the word before the value.
_@PROGRAM@_values()
{
    local list= head=$3 item=$2 value
    local -a values=()
    case $(_@PROGRAM@_folded "$1") in
@VALUES@    esac
    if [[ -n $list && $item == *,* ]]; then
        head+=${item%,*},
        item=${item##*,}
    fi
    item=$(_@PROGRAM@_folded "$item")
    for value in "${values[@]}"; do
        if [[ $(_@PROGRAM@_folded "$value") == "$item"* ]]; then
            _@PROGRAM@_reply "$head$value"
        fi
    done
    if [[ -n $list ]]; then
        compopt -o nospace 2>/dev/null
    fi
}

_@PROGRAM@_complete()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local option=$prev typed=$cur before= word
    COMPREPLY=()
    # Bash makes the "=" of "--prefix=DIR" and of "NAME=VALUE" a word of its own, and only
    # what follows it is replaced.
    # In "--set=NAME=VALUE" the name too stands after an "=", and --set one word earlier.
    if [[ $cur == = ]]; then
        typed=
        before=${COMP_WORDS[COMP_CWORD-2]}
        [[ $before == = ]] && before=${COMP_WORDS[COMP_CWORD-3]}
    elif [[ $prev == = ]]; then
        option=${COMP_WORDS[COMP_CWORD-2]}
        before=${COMP_WORDS[COMP_CWORD-3]}
        [[ $before == = ]] && before=${COMP_WORDS[COMP_CWORD-4]}
    fi
    # After an opening quote the line keeps it, and a reply is what stands after it.
    local _@PROGRAM@_raw=
    [[ $typed == [\'\"]* ]] && _@PROGRAM@_raw=1
    case $option in
    --prefix | --game)
        _@PROGRAM@_folders "$typed"
        return 0
        ;;
    esac
    if [[ $before == --set && ( $cur == = || $prev == = ) ]]; then
        _@PROGRAM@_values "$option" "$(_@PROGRAM@_dequote "$typed")" ""
    elif [[ $option == --set ]]; then
        word=$(_@PROGRAM@_dequote "$typed")
        if [[ $word == *=* ]]; then
            _@PROGRAM@_values "${word%%=*}" "${word#*=}" "${word%%=*}="
        else
            _@PROGRAM@_settings "$typed"
        fi
    elif [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '@OPTIONS@' -- "$cur"))
    fi
    return 0
} &&
    complete -F _@PROGRAM@_complete @PROGRAM@
)bash";

std::string Replaced(std::string text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Script(std::string_view program) {
    std::vector<std::string> options;
    for (const cli::Option& option : cli::Options()) {
        options.push_back("--" + std::string(option.name));
        if (option.shortName != 0) {
            options.push_back(std::string("-") + option.shortName);
        }
    }
    std::string optionWords;
    for (const std::string& option : options) {
        optionWords += (optionWords.empty() ? "" : " ") + option;
    }
    const cli::CommandLineEdition& edition = QM_COMMAND_LINE();
    std::vector<std::string> settings;
    for (const cli::SettingRow& row : edition.rows) {
        settings.push_back(cli::SettingName(row));
    }
    std::string script = Replaced(std::string(kScript), "@SETTINGS@", Words(settings));
    script = Replaced(script, "@VALUES@", ValueBranches(edition));
    script = Replaced(script, "@OPTIONS@", optionWords);
    return Replaced(script, "@PROGRAM@", std::string(program));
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
