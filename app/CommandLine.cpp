// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "app/FilePlaces.h"
#include "platform/system/ProgramName.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace {

// Qt's own options, which may be written with one dash or two: those that take a value (after
// '=' or as the next argument) and those that take none.
constexpr std::array<std::string_view, 15> ToolkitOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title",  "visual"};
// Names stand here without dashes or '=', because ReadCommandLine strips both before it looks them
// up.
constexpr std::array<std::string_view, 4> ToolkitFlags{"reverse", "widgetcount", "nograb",
                                                       "dograb"};

// Whole names are compared, case included, so a shortened or misspelt option is not found and ends
// up as unknown.
bool Among(std::string_view name, const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// Starts at 1, past the program's own name, and stays at Play unless an argument changes it. A
// help or version request returns at once, dropping a problem found earlier; a problem is only
// noted, so the loop can go on looking for such a request.
TCommandLine ReadCommandLine(int argc, const char* const argv[]) {
    TCommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") return {TCommand::Help, {}};
        if (argument == "--version") return {TCommand::Version, {}};
        if (line.Command == TCommand::Wrong) continue; // --help later on still wins
        // The length is tested first: an empty argument has no first character to look at, and a
        // lone "-" has no second one for the step below.
        if (argument.size() < 2 || argument[0] != '-') {
            line = {TCommand::Wrong, "unexpected argument '" + std::string(argument) + "'"};
            continue;
        }
        // One or two dashes go, then whatever follows '=': "--style=fusion" becomes
        // "style=fusion", '=' is found at 5 and the name is "style". Without '=', equals is npos
        // and substr keeps the whole name. A bare "--" leaves an empty name, which is unknown.
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        const size_t equals = name.find('=');
        const bool valueGiven = equals != std::string_view::npos;
        name = name.substr(0, equals);
        const bool takesValue = Among(name, ToolkitOptionsWithValue);
        // A flag written with a value, such as "-reverse=1", is refused like an unknown name.
        // "-style=" passes, since the '=' alone counts as a value given.
        if (!(takesValue || (Among(name, ToolkitFlags) && !valueGiven))) {
            line = {TCommand::Wrong, "unknown option '" + std::string(argument) + "'"};
        } else if (takesValue && !valueGiven) {
            // Steps over the value so that the next round does not judge it: in "-platform xcb",
            // "xcb" would otherwise be an unexpected argument. The value may itself begin with a
            // dash.
            if (i + 1 < argc)
                ++i;
            else
                line = {TCommand::Wrong, "option '" + std::string(argument) + "' needs a value"};
        }
    }
    return line;
}

// The text is joined from up to three pieces, and the raw strings are printed with their spaces
// and line breaks exactly as they stand.
std::string HelpText(const char* program, bool installed) {
    std::string text = "Usage: " + std::string(program) + " [OPTION]...\n";
    text += R"(Tavla (Turkish backgammon) against the computer or a friend, in one window.

Options:
  -h, --help     show this help and exit
      --version  show the version, copyright and licence and exit
Qt's own options (-platform NAME, -style NAME, -reverse, ...) are passed on to Qt.

Keys in the window:
  Left, Right, Up, Down  choose a place; with a stone held, carry it
  Enter, Space           roll; pick up the chosen place's top stone; put it down
  PageDown, PageUp       the next or previous place with a stone to play; with a
                         stone held, the next or previous place it may go
  Z, S, T, Y             tell the dice and the turn, the score, the position, the
                         last sentence again (for a screen reader)
  Esc                    put a held stone back; otherwise ask to close the game
  Ctrl+R roll            Ctrl+N new game          Ctrl+Delete clear the score
  Ctrl+B against the computer                     Ctrl+K two players
  Ctrl+- slower          Ctrl++ (Ctrl+=) faster   the computer's speed
  Ctrl+I about           F1 help                  Ctrl+Q close the game
  The mouse: drag a stone; double-click the board to roll.

Files:
)";
    // This piece ends in "Otherwise:", which leads into the per-user paths appended next; an
    // installed build lists those paths alone.
    if (!installed)
        text += "  zelvotavla.INI beside the program, when that folder can be written:\n"
                "      the mode, the speed and the score; zelvotavla.game beside it:\n"
                "      the game in progress. Otherwise:\n";
    text += R"(  $XDG_CONFIG_HOME/ZelvoTavla/zelvotavla.INI (~/.config when unset)
      the mode, the speed and the score, written when the game ends
  $XDG_STATE_HOME/ZelvoTavla/zelvotavla.game (~/.local/state when unset)
      the game in progress, brought back at the next start
)";
    return text;
}

// ZELVOTAVLA_VERSION has to be a string literal, since it is joined to its neighbours when
// compiled.
std::string VersionText() {
    return "ZelvoTavla " ZELVOTAVLA_VERSION "\n"
           "Copyright (C) 2026 ZelvoTavla developers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// -1 cannot be mistaken for the statuses returned here: 0 after help or version, 2 after a wrong
// command line.
int RunCommandLine(int argc, const char* const argv[]) {
    const TCommandLine line = ReadCommandLine(argc, argv);
    switch (line.Command) {
    case TCommand::Play:
        return -1;
    case TCommand::Help:
        std::fputs(HelpText(Platform::ProgramName(), InstalledBuild).c_str(), stdout);
        return 0;
    case TCommand::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case TCommand::Wrong:
        // The problem quotes what the user typed, so it goes in as an argument to "%s"; as the
        // format itself, a '%' in it would be read as a conversion.
        Platform::PrintError("%s", line.Problem.c_str());
        std::fprintf(stderr, "Try '%s --help' for more information.\n", Platform::ProgramName());
        return 2;
    }
    return 2;
}
