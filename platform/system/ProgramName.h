// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace Platform {

// The name the program's lines on standard error start with: the file it was started as.
const char* ProgramName();

// The running program's file as the system names it, byte for byte.
QByteArray ProgramFile();

// One line on standard error: the program's name, a colon, the message and a line end.
void PrintError(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace Platform
