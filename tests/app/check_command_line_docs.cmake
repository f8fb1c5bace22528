# Renders each program's manual page as man shows it and checks that it names every option
# and setting its --help names, with no complaint from the formatter; then asks the bash
# completion, as bash would, for the options and for the setting names after --set.
#   cmake -DPROGRAM_DIR=... -DDOCS_DIR=... -DPROGRAMS=... -P check_command_line_docs.cmake
find_program(MAN man REQUIRED)
find_program(BASH bash REQUIRED)
foreach(program ${PROGRAMS})
    execute_process(COMMAND ${PROGRAM_DIR}/${program} --help
                    OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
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
