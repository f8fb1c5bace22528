# Makes the Debian package of the build and checks it: it holds exactly the programs' files
# and the package's documents below /usr, depends on the libraries the programs link (Qt's,
# yaml-cpp and SQLite among them), recommends Qt's Wayland plug-in and bash-completion (which
# loads the programs' completions), carries the project's
# version in its changelog, and lintian finds no error and no warning in it. A build with Debian's flags
# (HARDENED, QM_DEBIAN_FLAGS) must also leave lintian nothing to say of its hardening.
#   cmake -DCPACK=... -DBUILD_DIR=... -DOUT=... -DPROGRAMS=... -DICON_SIZES=...
#         -DVERSION=... -DHARDENED=ON|OFF -P check_package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/program_files.cmake)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${result}\n${output}")
endif()
file(GLOB packages ${OUT}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${OUT}, found: ${packages}")
endif()

function(deb_field field out)
    execute_process(COMMAND dpkg-deb --field ${packages} ${field}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb --field ${field} failed")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The files, not the folders, as paths below the root.
execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE listing
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --contents failed")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(packaged "")
foreach(line ${lines})
    if(line MATCHES "^-[^ ]+ +[^ ]+ +[0-9]+ +[^ ]+ +[^ ]+ +\\./(.+)$")
        list(APPEND packaged "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[^d]")
        message(FATAL_ERROR "not a plain file or folder: ${line}")
    endif()
endforeach()
set(expected "")
foreach(program ${PROGRAMS})
    qm_program_files(${program} "${ICON_SIZES}" files)
    foreach(file ${files})
        list(APPEND expected usr/${file})
    endforeach()
endforeach()
foreach(file ${QM_PACKAGE_DOC_FILES})
    list(APPEND expected usr/${file})
endforeach()
list(SORT packaged)
list(SORT expected)
if(NOT packaged STREQUAL expected)
    message(FATAL_ERROR "the package holds:\n  ${packaged}\nexpected:\n  ${expected}")
endif()

deb_field(Package name)
deb_field(Depends depends)
deb_field(Recommends recommends)
deb_field(Section section)
if(NOT name STREQUAL "quellmark")
    message(FATAL_ERROR "package name: ${name}")
endif()
if(NOT section STREQUAL "utils")
    message(FATAL_ERROR "section: ${section}")
endif()
# Qt's, the C and C++ libraries, and the readers of the launchers' files (Lutris's and
# Bottles' YAML, Lutris's database).
foreach(library libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc\\+\\+6 libyaml-cpp0\\.7
                libsqlite3-0)
    if(NOT depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
        message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
    endif()
endforeach()
foreach(recommended qt6-wayland bash-completion)
    if(NOT recommends MATCHES "(^|, )${recommended}($|,| )")
        message(FATAL_ERROR "Recommends lacks ${recommended}: ${recommends}")
    endif()
endforeach()

# The changelog's latest entry is this version.
set(unpacked ${OUT}/unpacked)
execute_process(COMMAND dpkg-deb --extract ${packages} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip --decompress --stdout
                        ${unpacked}/usr/share/doc/quellmark/changelog.gz
                OUTPUT_VARIABLE changelog COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^[^\n]*" latest "${changelog}")
if(NOT latest MATCHES "^quellmark \\(${VERSION}\\) ")
    message(FATAL_ERROR "the changelog's latest entry is not ${VERSION}: ${latest}")
endif()

# lintian: no error, no warning.
find_program(LINTIAN lintian REQUIRED)
execute_process(COMMAND ${LINTIAN} --display-info --fail-on error,warning ${packages}
                RESULT_VARIABLE result OUTPUT_VARIABLE lintian ERROR_VARIABLE lintian_errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian: ${result}\n${lintian}${lintian_errors}")
endif()
if(lintian MATCHES "binary-has-unneeded-section|unstripped-binary")
    message(FATAL_ERROR "not stripped as Debian strips: ${lintian}")
endif()
if(HARDENED AND lintian MATCHES "hardening-")
    message(FATAL_ERROR "built without Debian's hardening flags: ${lintian}")
endif()

file(REMOVE_RECURSE ${OUT})
message(STATUS "package: ${expected}\nDepends: ${depends}\nRecommends: ${recommends}\n"
               "lintian: ${lintian}")
