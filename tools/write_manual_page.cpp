// write_op_manual_page, write_eaw_manual_page: write the program's manual page (roff, section
// 1) from the command line's own table, the one --help prints, so that the two say the same.
// A tool of the build, not part of the program.
//   write_<edition>_manual_page <program> <file>
#include "cli/command_line_edition.h"
#include "cli/options.h"
#include "res/project_version.h"

#include QM_COMMAND_LINE_HEADER

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Text as roff takes it: a backslash escaped, a line never starting with a control
// character, a hyphen in an option's name a minus sign.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

std::string Upper(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

std::string Page(std::string_view program, std::string_view version) {
    const std::string name = Roff(program);
    std::string page =
        ".TH " + Upper(name) + " 1 \"\" \"Quellmark " + Roff(version) + "\" \"User Commands\"\n";
    // No word is hyphenated: the page is mostly names (races, hull classes, options, keys)
    // that a reader types as they stand.
    page += ".nh\n";
    page += ".SH NAME\n" + name + " \\- " + Roff(cli::kSummary) + "\n";
    page += ".SH SYNOPSIS\n.B " + name + "\n[\\fIOPTION\\fR]...\n";
    page += ".SH DESCRIPTION\n";
    for (const char* paragraph : cli::DescriptionParagraphs()) {
        page += ".PP\n" + Roff(paragraph) + "\n";
    }
    page += ".SH OPTIONS\n";
    for (const cli::Option& option : cli::Options()) {
        page += ".TP\n";
        const std::string names =
            (option.shortName != 0 ? "\\-" + std::string(1, option.shortName) + ", "
                                   : std::string()) +
            "\\-\\-" + Roff(option.name);
        if (option.argument != nullptr) {
            page += ".BI \"" + names + " \" " + Roff(option.argument) + "\n";
        } else {
            page += ".B \"" + names + "\"\n";
        }
        page += Roff(option.help) + "\n";
    }
    page += ".SH SETTINGS\n";
    for (const cli::SettingEntry& entry : cli::SettingEntries(QM_COMMAND_LINE())) {
        page += ".TP\n";
        page += entry.placeholder.empty()
                    ? ".B " + Roff(entry.name) + "\n"
                    : ".BI " + Roff(entry.name) + " " + Roff(entry.placeholder) + "\n";
        page += Roff(entry.about) + "\n";
    }
    page += ".SH EXIT STATUS\n";
    for (const cli::ExitStatus& status : cli::ExitStatuses()) {
        page += ".TP\n.B " + std::to_string(status.code) + "\n" + Roff(status.meaning) + "\n";
    }
    page += ".SH ENVIRONMENT\n.TP\n.B WINEPREFIX\n"
            "The Wine prefix to look in alone; \\-\\-prefix overrides it.\n"
            ".SH FILES\n.TP\n.I ~/.config/quellmark/wine\\-prefixes.ini\n"
            "The Wine prefix chosen last among several.\n"
            ".TP\n.I ~/.cache/quellmark/wine\\-prefixes.cache\n"
            "What the search learnt of each prefix's registry.\n";
    // Races and classes both editions have.
    page += ".SH EXAMPLES\n.nf\n" + name + " \\-\\-set multiplier=1.5 \\-\\-show\n" + name +
            " \\-\\-set type=Mixed \\-\\-set \"srace=Federation,Unaligned Pirates\"\n" + name +
            " \\-\\-set odds.Frigate=60\n" + name + " \\-\\-show \\-\\-json\n.fi\n";
    return page;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_manual_page <program> <file>\n");
        return 2;
    }
    const std::string page = Page(argv[1], res::kVersionLong);
    std::FILE* file = std::fopen(argv[2], "wb");
    if (file == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    const bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
