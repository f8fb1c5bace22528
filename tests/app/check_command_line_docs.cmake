# Renders each program's manual page as man shows it and checks that it names every option
# and setting its --help names, with no complaint from the formatter, that it keeps within 80
# columns and breaks no word with a hyphen (race and class names are typed as they stand),
# and that --help (and -h, the same) keeps within 79; then asks the bash completion, as bash
# would, for the options and for the setting names after --set.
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

    set(completion ${DOCS_DIR}/bash-completion/${program})
    set(ask "source '${completion}' && COMP_WORDS=(${program} \"$1\" \"$2\") && COMP_CWORD=2 && _${program}_complete && printf '%s\\n' \"\${COMPREPLY[@]}\"")
    execute_process(COMMAND ${BASH} --norc -c "${ask}" - --show --js
                    OUTPUT_VARIABLE options COMMAND_ERROR_IS_FATAL ANY)
    if(NOT options STREQUAL "--json\n")
        message(FATAL_ERROR "${program}: --js completes to: ${options}")
    endif()
    execute_process(COMMAND ${BASH} --norc -c "${ask}" - --set hullp
                    OUTPUT_VARIABLE settings COMMAND_ERROR_IS_FATAL ANY)
    if(NOT settings STREQUAL "hullpercentA=\nhullpercentB=\nhullpercentC=\n")
        message(FATAL_ERROR "${program}: --set hullp completes to: ${settings}")
    endif()
    message(STATUS "${program}: ${count} options and settings in its page; completion answers")
endforeach()
