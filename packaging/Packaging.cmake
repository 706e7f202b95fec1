# SPDX-License-Identifier: GPL-3.0-or-later
# Debian package of the installed game: `cpack -G DEB` in the release build folder.
set(CPACK_PACKAGE_NAME zelvotavla)
set(CPACK_PACKAGE_VENDOR "ZelvoTavla developers")
set(CPACK_PACKAGE_CONTACT "ZelvoTavla developers <zelvotavla@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turkish backgammon (tavla) against the computer or a friend")
set(CPACK_PACKAGE_DESCRIPTION "ZelvoTavla is a game of tavla, the Turkish backgammon, in one
small window. Play Red against the computer's Blue, or let two people share
the board. Stones are moved by dragging them; the score and the playing speed
are kept between runs.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its X11 platform plugin at run time; the library scan cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The panel's texts are set in Arial; Liberation Sans has its metrics. On a Wayland desktop Qt
# talks to the compositor through its Wayland plugin; without it the game runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian wants the copyright notice and a compressed changelog in the package's doc folder.
set(ZELVOTAVLA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright DESTINATION ${ZELVOTAVLA_DOC_DIR})
set(ZELVOTAVLA_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${ZELVOTAVLA_CHANGELOG}
  COMMAND gzip -n -9 -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog.Debian
          > ${ZELVOTAVLA_CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog.Debian)
add_custom_target(debian_changelog ALL DEPENDS ${ZELVOTAVLA_CHANGELOG})
install(FILES ${ZELVOTAVLA_CHANGELOG} DESTINATION ${ZELVOTAVLA_DOC_DIR})

set(ZELVOTAVLA_MANUAL ${CMAKE_CURRENT_BINARY_DIR}/zelvotavla.6.gz)
add_custom_command(
  OUTPUT ${ZELVOTAVLA_MANUAL}
  COMMAND gzip -n -9 -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/zelvotavla.6 > ${ZELVOTAVLA_MANUAL}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/zelvotavla.6)
add_custom_target(manual_page ALL DEPENDS ${ZELVOTAVLA_MANUAL})
install(FILES ${ZELVOTAVLA_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Everything the package installs, and nothing else: what the package preset builds.
add_custom_target(zelvotavla_package_contents)
add_dependencies(zelvotavla_package_contents zelvotavla debian_changelog manual_page)

set(CPACK_ZELVOTAVLA_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/StripLikeDebian.cmake)
include(CPack)
