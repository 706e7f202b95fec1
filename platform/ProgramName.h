// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>

namespace Platform {

// The name the program's lines on standard error start with: the file it was started as.
inline const char* ProgramName() {
    return program_invocation_short_name && *program_invocation_short_name
               ? program_invocation_short_name
               : "zelvotavla";
}

} // namespace Platform
