# Installs the build into a fresh folder and checks that a Linux desktop finds each program,
# its icon and its description where it looks for them, and the package's copyright file
# and changelog. The install builds what it installs first: the last program's manual page
# and completion are taken away before, as a build of some targets only leaves them
# (scripts/run builds the one program it opens), and must be installed all the same.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DPROGRAMS=... -DICON_SIZES=... -P check_install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/program_files.cmake)
file(REMOVE_RECURSE ${PREFIX})
list(GET PROGRAMS -1 last)
file(REMOVE ${BUILD_DIR}/app/man/${last}.1.gz ${BUILD_DIR}/app/bash-completion/${last})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected "")
foreach(program ${PROGRAMS})
    qm_program_files(${program} "${ICON_SIZES}" files)
    list(APPEND expected ${files})
endforeach()
list(APPEND expected ${QM_PACKAGE_DOC_FILES})
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed: ${expected}")
