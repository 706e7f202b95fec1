# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files, after its own strip: takes out the compiler's .comment and
# .note sections as well, as Debian strips its packages; nothing reads them at run time.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/libexec/zelvotavla/zelvotavla")
if(NOT programs)
  message(FATAL_ERROR "no staged program under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${CPACK_ZELVOTAVLA_STRIP} --remove-section=.comment --remove-section=.note ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
