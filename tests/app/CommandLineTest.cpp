// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TCommandLine Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "zelvotavla");
    return ReadCommandLine(int(arguments.size()), arguments.data());
}

} // namespace

// Our two options answer at once; Qt's own pass on, with their values, in either spelling;
// anything else is named in the error.
TEST(CommandLine, OurOptionsAnswerAndQtsPassOn) {
    struct Case {
        std::vector<const char*> arguments;
        TCommand command;
        const char* problem;
    };
    const Case cases[] = {
        {{}, TCommand::Play, ""},
        {{"--help"}, TCommand::Help, ""},
        {{"-h"}, TCommand::Help, ""},
        {{"--version"}, TCommand::Version, ""},
        {{"-platform", "offscreen"}, TCommand::Play, ""},
        {{"--platform=xcb", "-reverse", "-style", "fusion"}, TCommand::Play, ""},
        {{"--bogus", "--help"}, TCommand::Help, ""},
        {{"--bogus"}, TCommand::Wrong, "unknown option '--bogus'"},
        {{"-v"}, TCommand::Wrong, "unknown option '-v'"},
        {{"-reverse=1"}, TCommand::Wrong, "unknown option '-reverse=1'"},
        {{"-"}, TCommand::Wrong, "unexpected argument '-'"},
        {{"game.txt"}, TCommand::Wrong, "unexpected argument 'game.txt'"},
        {{"-style"}, TCommand::Wrong, "option '-style' needs a value"},
        // The value of a Qt option is never read as an option of its own.
        {{"-title", "--version"}, TCommand::Play, ""},
        {{"-title", "x", "--versions"}, TCommand::Wrong, "unknown option '--versions'"},
    };
    for (const Case& c : cases) {
        const TCommandLine line = Read(c.arguments);
        std::string shown;
        for (const char* argument : c.arguments) shown += std::string(argument) + ' ';
        EXPECT_EQ(line.Command, c.command) << shown;
        EXPECT_EQ(line.Problem, c.problem) << shown;
    }
}

// The help names the per-user files in both builds, and the files beside the program only where
// the game keeps them there.
TEST(CommandLine, TheHelpNamesThePlacesOfThisBuild) {
    for (const bool installed : {false, true}) {
        const std::string help = HelpText("zelvotavla", installed);
        EXPECT_EQ(help.rfind("Usage: zelvotavla ", 0), 0u);
        for (const char* named :
             {"--version", "Ctrl+N", "F1", "PageDown", "Z, S, T, Y", "$XDG_CONFIG_HOME/ZelvoTavla/",
              "$XDG_STATE_HOME/ZelvoTavla/zelvotavla.game"})
            EXPECT_NE(help.find(named), std::string::npos) << named << " installed " << installed;
        EXPECT_EQ(help.find("beside the program") != std::string::npos, !installed);
    }
}
