// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the program was asked on its command line, read before any display is opened, so that
// --help and --version work over ssh and in scripts.
enum class TCommand { Play, Help, Version, Wrong };

struct TCommandLine {
    TCommand Command = TCommand::Play;
    std::string Problem; // for Wrong: what was wrong, in one line
};

// Qt's own options (-platform xcb, -style=fusion, ...) are left to Qt; anything else that is no
// option of ours is Wrong.
TCommandLine ReadCommandLine(int argc, const char* const argv[]);

// The texts for standard output: the options, keys and files; the version, copyright and
// licence with its warranty line.
std::string HelpText(const char* program, bool installed);
std::string VersionText();

// Runs what the command line asks short of playing; returns the exit status, or -1 to play.
int RunCommandLine(int argc, const char* const argv[]);
