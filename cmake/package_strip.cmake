# Run by CPack on the staged files, before it makes the package: strips each program as
# Debian's packaging does, of its symbols and of the .comment and .note sections the
# compiler left (CPack's own stripping keeps those).
file(GLOB programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no programs to strip in ${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
endif()
foreach(program ${programs})
    execute_process(COMMAND ${CPACK_QM_STRIP} --remove-section=.comment --remove-section=.note
                            ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
