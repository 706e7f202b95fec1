// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Platform {

// Before the application object is made: false, with one line on standard error, when no
// graphical display is named at all (no DISPLAY, no WAYLAND_DISPLAY, no platform chosen), as in
// a terminal over ssh. From then until DisplayOpened, a display that cannot be opened ends the
// program with one line on standard error and status 1, in place of the toolkit's abort.
bool ExpectDisplay(int argc, char* argv[]);
void DisplayOpened();

} // namespace Platform
