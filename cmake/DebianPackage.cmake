# The Linux package: tarnwick-cli_<version>_amd64.deb made by CPack from the install rules
# (cpack -G DEB in the native build; scripts/package.sh does it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick-cli)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarnwick developers")
set(CPACK_PACKAGE_CONTACT "The Tarnwick developers <tarnwick@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "replay analyser for Company of Heroes (command line)")
set(CPACK_PACKAGE_DESCRIPTION "tarnwick-cli reads replays (.rec) of the real-time strategy game
Company of Heroes and prints what happened in the match: match information,
players, chat, a plain-English Command Log, command statistics, a CPM graph
and the map, as text, JSON, SVG pictures or one HTML page. It is the
command-line companion of the desktop program tarnwick.exe.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# After the install rules fill the staging folder: Debian's compressed manual page and changelog,
# and every file dated SOURCE_DATE_EPOCH so the same commit gives the same package.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianStaging.cmake)
set(CPACK_TARNWICK_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)
