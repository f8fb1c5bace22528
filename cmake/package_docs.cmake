# The documents every Debian package carries in /usr/share/doc/<package>/: the copyright
# file in Debian's machine-readable format, made from LICENSE, and the changelog, CHANGELOG
# compressed as Debian compresses it (the most, with no name or time in the header). The
# install rules put them there for the package and for `cmake --install` alike.
#   cmake -DSOURCE_DIR=... -DOUT_DIR=... -DCONTACT=... -P package_docs.cmake
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
    file(READ ${SOURCE_DIR}/LICENSE license)
    string(REGEX REPLACE "\n$" "" license "${license}")
    string(REPLACE ";" "\\;" license "${license}")
    string(REPLACE "\n" ";" lines "${license}")
    list(POP_FRONT lines title)
    set(holder "")
    set(text "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^Copyright \\(c\\) (.+)$")
            set(holder "${CMAKE_MATCH_1}")
        elseif(holder STREQUAL "")
        elseif(line STREQUAL "")
            string(APPEND text " .\n")
        else()
            string(APPEND text " ${line}\n")
        endif()
    endforeach()
    if(NOT title STREQUAL "MIT License" OR holder STREQUAL "")
        message(FATAL_ERROR "LICENSE: expected the MIT licence with one copyright line")
    endif()
    # Debian's name of this licence is Expat; the text between the copyright line and the
    # end of LICENSE follows it, its blank lines as lone dots.
    string(REGEX REPLACE "^ \\.\n" "" text "${text}")
    file(WRITE ${OUT_DIR}/copyright
         "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
         "Upstream-Name: Quellmark\n"
         "Upstream-Contact: ${CONTACT}\n"
         "\n"
         "Files: *\n"
         "Copyright: ${holder}\n"
         "License: Expat\n"
         "\n"
         "License: Expat\n"
         "${text}")
    execute_process(COMMAND gzip -9 --no-name --stdout INPUT_FILE ${SOURCE_DIR}/CHANGELOG
                    OUTPUT_FILE ${OUT_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
    return()
endif()

# The package's maintainer, as the package and its copyright file name them.
set(QM_PACKAGE_CONTACT "Quellmark team <team@quellmark.org>")
set(dir ${CMAKE_BINARY_DIR}/package-docs)
add_custom_command(
    OUTPUT ${dir}/copyright ${dir}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUT_DIR=${dir}
            "-DCONTACT=${QM_PACKAGE_CONTACT}" -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG
            ${CMAKE_CURRENT_LIST_FILE}
    VERBATIM)
add_custom_target(qm_package_docs ALL DEPENDS ${dir}/copyright ${dir}/changelog.gz)
install(FILES ${dir}/copyright ${dir}/changelog.gz DESTINATION ${QM_PACKAGE_DOC_DIR})
