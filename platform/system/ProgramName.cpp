// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/ProgramName.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace Platform {

const char* ProgramName() {
    if (program_invocation_short_name && *program_invocation_short_name)
        return program_invocation_short_name;
    // Started with an empty name: the name of the program's file.
    static const QByteArray file = ProgramFile().mid(ProgramFile().lastIndexOf('/') + 1);
    return file.constData();
}

QByteArray ProgramFile() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n > 0 && size_t(n) < sizeof buffer) return QByteArray(buffer, n);
    // Without /proc: the name the program was started by.
    char* resolved = ::realpath(program_invocation_name, nullptr);
    QByteArray file = resolved ? QByteArray(resolved) : QByteArray(program_invocation_name);
    std::free(resolved);
    return file;
}

void PrintError(const char* format, ...) {
    char message[4096];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    // One write, so that lines of two threads never mix.
    std::fprintf(stderr, "%s: %s\n", ProgramName(), message);
}

} // namespace Platform
