// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/UserFolders.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Sets or unsets a variable for the test's length, and puts it back.
class TVariable {
  public:
    TVariable(const char* name, const char* value) : Name(name) {
        if (const char* before = std::getenv(name)) Before = before;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~TVariable() { Before ? setenv(Name, Before->c_str(), 1) : unsetenv(Name); }
    TVariable(const TVariable&) = delete;
    TVariable& operator=(const TVariable&) = delete;

  private:
    const char* Name;
    std::optional<std::string> Before;
};

} // namespace

// The state folder by the XDG rules: an absolute XDG_STATE_HOME, else ~/.local/state.
TEST(UserFolders, TheStateFolderFollowsTheXdgRules) {
    struct Case {
        const char* state; // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {{"/xdg/state", "/xdg/state"},
                          {nullptr, "/home/player/.local/state"},
                          {"", "/home/player/.local/state"},
                          {"relative/state", "/home/player/.local/state"}};
    for (const Case& c : cases) {
        const TVariable home("HOME", "/home/player");
        const TVariable state("XDG_STATE_HOME", c.state);
        const TVariable config("XDG_CONFIG_HOME", "/xdg/config");
        EXPECT_EQ(Platform::StateHome().toStdString(), c.expected) << (c.state ? c.state : "unset");
        EXPECT_EQ(Platform::ConfigHome().toStdString(), "/xdg/config") << "each its own variable";
    }
}
