# What a Windows player downloads: Quellmark-<version>-windows.zip, holding the programs and the
# files that go with them, each under its own name and with no folder. Made by the 32-bit
# release build (scripts/build-windows), with the checks of its files that run on the build
# machine: the programs' files read by a host tool, and the zip opened again.
if(NOT WIN32 OR NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
    message(FATAL_ERROR "the download holds the 32-bit Windows programs: configure it with "
                        "cmake/toolchain-mingw-w64-i686.cmake")
endif()

set(QM_DOWNLOAD_DIR ${CMAKE_BINARY_DIR} CACHE PATH "where the zip of the Windows programs goes")
set(zip ${QM_DOWNLOAD_DIR}/Quellmark-${PROJECT_VERSION}-windows.zip)

# The players' notes, with Windows line ends. Where each program finds the game comes from its
# edition's header, the one home of its registry key and value: QM_<EDITION>_REGISTRY_KEY and
# QM_<EDITION>_REGISTRY_VALUE.
foreach(edition op eaw)
    string(TOUPPER ${edition} upper)
    set(header ${PROJECT_SOURCE_DIR}/editions/${edition}.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    foreach(fact Key Value)
        string(TOUPPER ${fact} FACT)
        file(STRINGS ${header} line REGEX "kRegistry${fact}\\[\\] = \".*\";")
        if(NOT line MATCHES "= \"(.*)\"")
            message(FATAL_ERROR "${header} has no line kRegistry${fact}[] = \"...\";")
        endif()
        string(REPLACE "\\\\" "\\" QM_${upper}_REGISTRY_${FACT} "${CMAKE_MATCH_1}")
    endforeach()
endforeach()
set(readme ${CMAKE_BINARY_DIR}/download/README.txt)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/README.txt.in ${readme} @ONLY
               NEWLINE_STYLE CRLF)

# Every file of the zip, the one list: a file added here goes into the zip, and its test
# expects it there.
set(QM_DOWNLOAD_FILES "")
foreach(program ${QM_PROGRAMS})
    list(APPEND QM_DOWNLOAD_FILES $<TARGET_FILE:${program}>)
endforeach()
list(APPEND QM_DOWNLOAD_FILES ${readme})
# The licence, as a Windows text file.
set(licence ${CMAKE_BINARY_DIR}/download/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licence} @ONLY NEWLINE_STYLE CRLF)
list(APPEND QM_DOWNLOAD_FILES ${licence})
# The programs are linked statically with mingw-w64's runtime, winpthreads among it, whose
# licences ask for their notices in a binary distribution: the cross compiler's package
# lists them all.
find_file(QM_MINGW_RUNTIME_COPYRIGHT copyright PATHS /usr/share/doc/mingw-w64-i686-dev
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT QM_MINGW_RUNTIME_COPYRIGHT)
    message(FATAL_ERROR "no copyright file of mingw-w64-i686-dev: the download needs the "
                        "runtime's notices (scripts/setup --windows installs it)")
endif()
set(runtime_notices ${CMAKE_BINARY_DIR}/download/RUNTIME-NOTICES.txt)
configure_file(${QM_MINGW_RUNTIME_COPYRIGHT} ${runtime_notices} COPYONLY)
list(APPEND QM_DOWNLOAD_FILES ${runtime_notices})

# The files are copied into a folder of their own and zipped from there, under their names.
set(stage ${CMAKE_BINARY_DIR}/download/stage)
set(names "")
foreach(file ${QM_DOWNLOAD_FILES})
    list(APPEND names $<PATH:GET_FILENAME,${file}>)
endforeach()
add_custom_command(
    OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy ${QM_DOWNLOAD_FILES} ${stage}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip
            ${names}
    DEPENDS ${QM_DOWNLOAD_FILES}
    COMMENT "Zipping the Windows programs into ${zip}"
    VERBATIM)
add_custom_target(windows_download ALL DEPENDS ${zip})
add_dependencies(windows_download ${QM_PROGRAMS})

add_test(NAME TheDownloadHoldsTheProgramsAndTheirNotes
         COMMAND ${CMAKE_COMMAND} -DZIP=${zip} "-DFILES=${QM_DOWNLOAD_FILES}"
                 -DVERSION=${PROJECT_VERSION} -DOUT=${CMAKE_BINARY_DIR}/download/check
                 -P ${PROJECT_SOURCE_DIR}/tests/app/check_download.cmake)

# Each program's file as the build machine reads it: a 32-bit release GUI program that imports
# only the system's libraries, with its edition's resources (the host build's check,
# tests/res/program_file_test.cpp).
set(checker ${QM_HOST_TOOLS}/tests/res/program_file_test)
if(NOT EXISTS ${checker})
    message(FATAL_ERROR "no host check of the programs' files at ${checker}: set QM_HOST_TOOLS "
                        "to a host build that built program_file_test")
endif()
foreach(program ${QM_PROGRAMS})
    qm_program_edition(${program} edition)
    add_test(NAME ${program}IsA32BitReleaseProgramWithItsResources
             COMMAND ${checker} $<TARGET_FILE:${program}> ${edition} ${QM_WINDOWS_MANIFEST})
endforeach()

# Where the tests are built for 32-bit (machines that run 32-bit code): the programs as the zip
# holds them, unpacked and started under Wine as a player starts them.
if(TARGET programs_windows_test)
    add_test(NAME TheZipsProgramsStartedUnderWine
             COMMAND ${CMAKE_COMMAND} -DZIP=${zip} -DOUT=${CMAKE_BINARY_DIR}/download/unpacked
                     -DTEST=$<TARGET_FILE:programs_windows_test>
                     -DWINE_RUN=${PROJECT_SOURCE_DIR}/scripts/wine-run "-DPROGRAMS=${QM_PROGRAMS}"
                     -P ${PROJECT_SOURCE_DIR}/tests/app/windows/run_zip_programs.cmake)
    set_tests_properties(TheZipsProgramsStartedUnderWine PROPERTIES
                         RESOURCE_LOCK "registry;desktop")
endif()
