# Run by CPack on the staged files, before it makes the package: strips each program and
# each window program as Debian's packaging does, of its symbols and of the .comment and
# .note sections the compiler left (CPack's own stripping keeps those).
foreach(folder usr/bin usr/${CPACK_QM_WINDOW_PROGRAM_DIR})
    file(GLOB found LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/${folder}/*")
    if(NOT found)
        message(FATAL_ERROR "no programs to strip in ${CPACK_TEMPORARY_DIRECTORY}/${folder}")
    endif()
    list(APPEND programs ${found})
endforeach()
foreach(program ${programs})
    execute_process(COMMAND ${CPACK_QM_STRIP} --remove-section=.comment --remove-section=.note
                            ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
