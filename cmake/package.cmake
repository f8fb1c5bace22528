# The Debian package of the programs: `cpack -G DEB` in a build folder (scripts/package does
# it for a release build). Its dependencies are worked out from the libraries the programs
# link (the Qt libraries among them). Recommended: Qt's Wayland plug-in, so that a Wayland
# session without XWayland shows the windows natively, and the Liberation fonts, the dialog
# font's stand-in that the dialogs' layout is made for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quellmark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quellmark team")
set(CPACK_PACKAGE_CONTACT "Quellmark team <team@quellmark.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "settings editor for the Vantora mission script of Starfleet Command")
set(CPACK_PACKAGE_DESCRIPTION
    "Quellmark edits the settings of the Vantora mission script, which generates the AI enemy\n"
    "fleets of multiplayer missions in Starfleet Command. It finds the game in the Wine\n"
    "prefix that holds it (~/.wine, Steam's Proton prefixes, Lutris, Bottles, PlayOnLinux),\n"
    "reads its scripts.ini and sfc.ini, shows every setting in one dialog and writes back\n"
    "exactly the values the player changed.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation")
include(CPack)
