# The Debian package of the programs: `cpack -G DEB` in a build folder (scripts/package does
# it for a release build). Its dependencies are worked out from the libraries the programs
# link (the Qt libraries among them). Recommended: Qt's Wayland plug-in, so that a Wayland
# session without XWayland shows the windows natively, the Liberation fonts, the dialog
# font's stand-in that the dialogs' layout is made for, and bash-completion, which loads the
# programs' completions from share/bash-completion/completions (bash alone does not). Its copyright file and changelog
# come from cmake/package_docs.cmake; lintian checks the whole (tests/app/check_package.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/package_docs.cmake)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QM_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quellmark team")
set(CPACK_PACKAGE_CONTACT "${QM_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "settings editor for the Vantora mission script of Starfleet Command")
# Lines shorter than 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Quellmark edits the settings of the Vantora mission script, which generates the\n"
    "AI enemy fleets of multiplayer missions in Starfleet Command. It finds the game\n"
    "in the Wine prefix that holds it (~/.wine, Steam's Proton prefixes, Lutris,\n"
    "Bottles, PlayOnLinux), reads its scripts.ini and sfc.ini, shows every setting\n"
    "in one dialog and writes back exactly the values the player changed.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs are stripped as Debian strips them, by a script of our own: CPack's
# stripping leaves the compiler's .comment section.
set(CPACK_STRIP_FILES OFF)
set(CPACK_QM_STRIP ${CMAKE_STRIP})
set(CPACK_QM_WINDOW_PROGRAM_DIR ${QM_WINDOW_PROGRAM_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_strip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs edit a game's settings; they are not games themselves.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation, bash-completion")
include(CPack)
