// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/GraphicalDisplay.h"
#include "platform/system/ProgramName.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Platform {
namespace {

// Covers the time in which the application object is made: the environment is checked first, then
// a message handler stands in until DisplayOpened puts back the one kept here. Meanwhile messages
// that are not fatal are passed on to that kept handler.
QtMessageHandler toolkitHandler = nullptr;

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset.
    return value && *value;
}

void SayNoDisplay(const char* why) {
    PrintError("needs a graphical desktop (X11 or Wayland): %s", why);
}

// The toolkit's messages pass as ever; only its fatal one, which would dump core and advise
// reinstalling, becomes our line and a plain exit.
void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) return toolkitHandler(type, context, message);
    // The Wayland name wins when both are set; with only DISPLAY=:0 the reason reads "cannot open
    // the display :0".
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (!display || !*display) display = std::getenv("DISPLAY");
    char why[160];
    std::snprintf(why, sizeof why, "cannot open the display%s%s", display ? " " : "",
                  display ? display : "");
    SayNoDisplay(why);
    // Returning would let Qt go on to abort; _Exit also skips exit handlers and static
    // destructors.
    std::_Exit(1);
}

} // namespace

bool ExpectDisplay(int argc, char* argv[]) {
    // A chosen platform may need no display, so the display variables are then not required.
    bool platformChosen = Named("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platformChosen = true;
    if (!platformChosen && !Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) {
        SayNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    toolkitHandler = qInstallMessageHandler(WhileOpening);
    return true;
}

void DisplayOpened() {
    qInstallMessageHandler(toolkitHandler);
}

} // namespace Platform
