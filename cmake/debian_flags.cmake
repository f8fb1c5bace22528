# Debian's build flags, as dpkg-buildflags gives them with every hardening feature on: the
# fortified C library functions, the stack protector, format checks, position-independent
# programs, and links with read-only relocations resolved at start (relro, bind-now). The
# builds of the Debian package use them (scripts/package, and the release build of
# scripts/test, whose package the tests check with lintian). The flags are Debian's to
# choose: none is written here, except that the build type keeps choosing the optimisation
# (Debian's -O2 would undo the release build's) and debug information is left out, as the
# package strips it and ships no debug symbols.
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    # The fortified functions need the optimiser.
    message(FATAL_ERROR "QM_DEBIAN_FLAGS is for optimised builds, not '${CMAKE_BUILD_TYPE}'")
endif()
find_program(QM_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${QM_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?)$")
    if(kind STREQUAL "LDFLAGS")
        add_link_options(${flags})
    else()
        add_compile_options(${flags})
    endif()
    message(STATUS "Debian ${kind}: ${flags}")
endforeach()
