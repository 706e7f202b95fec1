# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page; the Debian package itself is built from debian/ (dpkg-buildpackage), which
# also compresses it.
include(GNUInstallDirs)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/zelvotavla.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Everything the package installs, and nothing else: what the package preset builds.
add_custom_target(zelvotavla_package_contents)
add_dependencies(zelvotavla_package_contents zelvotavla)
