# Renders each program's manual page as man shows it and checks that it names every option
# and setting its --help names, with no complaint from the formatter, that it keeps within 80
# columns and breaks no word with a hyphen (race and class names are typed as they stand),
# and that --help (and -h, the same) keeps within 79; then asks the bash completion, as bash
# would, for the options, the setting names after --set in any case, the names of a value
# after NAME=, and the folders after --prefix and --game, quoted, each ending in "/".
#   cmake -DPROGRAM_DIR=... -DDOCS_DIR=... -DPROGRAMS=... -P check_command_line_docs.cmake
find_program(MAN man REQUIRED)
find_program(BASH bash REQUIRED)

# Fails on a line of `text` (plain ASCII, a column a byte) wider than `columns`, or ending in a
# word broken by a hyphen.
function(check_lines text columns what)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    foreach(line IN LISTS lines)
        string(LENGTH "${line}" width)
        if(width GREATER columns)
            message(FATAL_ERROR "${what}: a line of ${width} columns:\n${line}")
        endif()
        if(line MATCHES "[A-Za-z]-$")
            message(FATAL_ERROR "${what} breaks a word with a hyphen:\n${line}")
        endif()
    endforeach()
endfunction()

# Asks the completion of `program` as bash does with the line typed up to the end of the
# words (bash's own words, in which "=" is one of its own), in a folder that holds the folders
# "My Games" and "Other" and a file; fails unless the replies are `expected`, one a line.
set(folders ${DOCS_DIR}/completion-check)
file(REMOVE_RECURSE ${folders})
file(MAKE_DIRECTORY "${folders}/My Games/in" ${folders}/Other)
file(WRITE ${folders}/Mystery "not a folder\n")
function(check_completion program expected)
    set(ask "source '${DOCS_DIR}/bash-completion/${program}' && COMP_WORDS=(${program} \"$@\") && COMP_CWORD=$# && _${program}_complete && printf '%s\\n' \"\${COMPREPLY[@]}\"")
    execute_process(COMMAND ${BASH} --norc -c "${ask}" - ${ARGN} WORKING_DIRECTORY ${folders}
                    OUTPUT_VARIABLE replies COMMAND_ERROR_IS_FATAL ANY)
    if(NOT replies STREQUAL expected)
        string(REPLACE ";" " " typed "${ARGN}")
        message(FATAL_ERROR
                "${program} ${typed} completes to:\n${replies}instead of:\n${expected}")
    endif()
endfunction()

foreach(program ${PROGRAMS})
    execute_process(COMMAND ${PROGRAM_DIR}/${program} --help
                    OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${PROGRAM_DIR}/${program} -h
                    OUTPUT_VARIABLE short_help COMMAND_ERROR_IS_FATAL ANY)
    if(NOT short_help STREQUAL help)
        message(FATAL_ERROR "${program} -h is not --help:\n${short_help}")
    endif()
    check_lines("${help}" 79 "${program} --help")
    set(page ${DOCS_DIR}/man/${program}.1.gz)
    if(NOT EXISTS ${page})
        message(FATAL_ERROR "no manual page: ${page}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C.UTF-8
                            ${MAN} --warnings -l ${page}
                    RESULT_VARIABLE result OUTPUT_VARIABLE shown ERROR_VARIABLE complaints)
    if(NOT result EQUAL 0 OR NOT complaints STREQUAL "")
        message(FATAL_ERROR "man -l ${page}: ${result}\n${complaints}")
    endif()
    if(NOT shown MATCHES "NAME\n +${program} +- ")
        message(FATAL_ERROR "${program}'s page has no NAME line:\n${shown}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C ${MAN} -l ${page}
                    OUTPUT_VARIABLE plain COMMAND_ERROR_IS_FATAL ANY)
    check_lines("${plain}" 80 "${program}'s page")
    # Every "  --option" and "  setting" line of the help stands in the page.
    string(REGEX MATCHALL "\n  [-A-Za-z0-9]+[^\n]*" items "${help}")
    list(LENGTH items count)
    if(count LESS 10)
        message(FATAL_ERROR "${program} --help names too little: ${help}")
    endif()
    foreach(item ${items})
        string(STRIP "${item}" item)
        string(REGEX REPLACE " .*" "" name "${item}")
        if(name MATCHES "^[0-9]+$")
            continue() # an exit status
        endif()
        string(FIND "${shown}" "${name}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${program}'s manual page lacks ${name}:\n${shown}")
        endif()
    endforeach()

    check_completion(${program} "--json\n" --show --js)
    # Setting names in any case, with their "=", quoted as the shell reads them back.
    check_completion(${program} "hullpercentA=\nhullpercentB=\nhullpercentC=\n" --set hullp)
    check_completion(${program} "hullpercentA=\nhullpercentB=\nhullpercentC=\n" --set HULLP)
    check_completion(${program} "odds.War\\ Destroyer=\n" --set odds.war)
    # Values after NAME=, which bash makes three words; in a list, after its last comma.
    check_completion(${program} "Single\nMixed\n" --set type =)
    check_completion(${program} "Captain\nCommodore\n" --set UIType = c)
    check_completion(${program} "Early\n" --set era = EA)
    check_completion(${program}
                     "Frigate,Heavy\\ Cruiser\nFrigate,Heavy\\ Battlecruiser\n"
                     --set hull = Frigate,hea)
    check_completion(${program} "\n" --set multiplier = 1)
    # The same in one argument, "--set=NAME=VALUE", which bash makes five words.
    check_completion(${program} "hullpercentA=\nhullpercentB=\nhullpercentC=\n" --set = hullp)
    check_completion(${program} "Single\nMixed\n" --set = type =)
    check_completion(${program} "Captain\nCommodore\n" --set = UIType = c)
    # One word where "=" breaks none, and after an opening quote, which the line keeps.
    check_completion(${program} "type=Mixed\n" --set type=mi)
    check_completion(${program} "srace=Federation,Unaligned Pirates\n"
                     --set "'srace=Federation,unal")
    # Folders only, quoted, each ending in "/".
    check_completion(${program} "My\\ Games/\n" --prefix My)
    check_completion(${program} "My\\ Games/\n" --prefix "My\\ G")
    check_completion(${program} "My Games/\n" --game "'My")
    check_completion(${program} "Other/\n" --prefix = Ot)
    message(STATUS "${program}: ${count} options and settings in its page; completion answers")
endforeach()
