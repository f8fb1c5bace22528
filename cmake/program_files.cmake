# Where each program's window program lies below the installation prefix (the build puts it
# at the same place relative to the program): the program the user calls answers the command
# line without the toolkit and becomes its window program for a window.
set(QM_WINDOW_PROGRAM_DIR libexec/quellmark)

# The files that installing a program puts below the installation prefix, relative to it:
# the program and its window program, its desktop entry, its AppStream metainfo, its icons, its manual page and its
# bash completion, as app/'s install rules place them. The install check and the package check go by this list.
#   qm_program_files(QuellmarkOP "16;32;48" files)
function(qm_program_files program icon_sizes out)
    set(id org.quellmark.${program})
    set(files
        bin/${program}
        ${QM_WINDOW_PROGRAM_DIR}/${program}
        share/applications/${id}.desktop
        share/metainfo/${id}.metainfo.xml
        share/man/man1/${program}.1.gz
        share/bash-completion/completions/${program})
    foreach(size ${icon_sizes})
        list(APPEND files share/icons/hicolor/${size}x${size}/apps/${id}.png)
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The edition folder of a program under res/: QuellmarkOP's is res/op.
function(qm_program_edition program out)
    string(REGEX REPLACE "^Quellmark" "" edition ${program})
    string(TOLOWER ${edition} edition)
    set(${out} ${edition} PARENT_SCOPE)
endfunction()

# The Debian package's name, and the documents it carries below the installation prefix,
# which the install rules put there too (cmake/package_docs.cmake).
set(QM_PACKAGE_NAME quellmark)
set(QM_PACKAGE_DOC_DIR share/doc/${QM_PACKAGE_NAME})
set(QM_PACKAGE_DOC_FILES ${QM_PACKAGE_DOC_DIR}/copyright ${QM_PACKAGE_DOC_DIR}/changelog.gz)

# qm_name_edition(<target> <op|eaw>): a tool or test built once for each edition names that
# edition in its sources as QM_EDITION() (the edition as a value), from QM_EDITION_HEADER,
# and its command line as QM_COMMAND_LINE(), from QM_COMMAND_LINE_HEADER.
function(qm_name_edition target edition)
    if(edition STREQUAL "op")
        set(name Op)
    else()
        set(name Eaw)
    endif()
    target_compile_definitions(${target} PRIVATE
        QM_EDITION=edition::${name}Edition QM_EDITION_HEADER="editions/${edition}.h"
        QM_COMMAND_LINE=cli::${name}CommandLine
        QM_COMMAND_LINE_HEADER="cli/${edition}/command_line.h")
endfunction()
