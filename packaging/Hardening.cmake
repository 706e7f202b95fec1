# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's hardening flags, as its own packages are built: fortified libc calls, the
# stack protector, and relocations made read-only and bound at start (PIE is the compiler's
# default here). All hardening features are asked for, since bind-now is not on by default.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(zelvotavla_dpkg_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

zelvotavla_dpkg_buildflags(CPPFLAGS ZELVOTAVLA_CPPFLAGS)
zelvotavla_dpkg_buildflags(CXXFLAGS ZELVOTAVLA_CXXFLAGS)
zelvotavla_dpkg_buildflags(LDFLAGS ZELVOTAVLA_LDFLAGS)
# In front of the build type's own flags, so that a Release build keeps its -O3.
string(PREPEND CMAKE_CXX_FLAGS "${ZELVOTAVLA_CPPFLAGS} ${ZELVOTAVLA_CXXFLAGS} ")
string(PREPEND CMAKE_EXE_LINKER_FLAGS "${ZELVOTAVLA_LDFLAGS} ")
message(STATUS "Hardening: ${ZELVOTAVLA_CPPFLAGS} ${ZELVOTAVLA_CXXFLAGS} ${ZELVOTAVLA_LDFLAGS}")
