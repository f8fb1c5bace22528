# Installs the build into a fresh folder and checks that a Linux desktop finds both programs,
# their icons and their descriptions where it looks for them.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected)
foreach(program QuellmarkOP QuellmarkEAW)
    list(APPEND expected
        bin/${program}
        share/applications/org.quellmark.${program}.desktop
        share/metainfo/org.quellmark.${program}.metainfo.xml)
    foreach(size 16 32 48 64 128 256)
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.quellmark.${program}.png)
    endforeach()
endforeach()
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed: ${expected}")
