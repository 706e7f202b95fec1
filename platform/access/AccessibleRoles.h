// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Platform {

// What a screen reader takes each of the window's own kinds of widget for: an image control as
// a picture or a list of its parts, an announcement as a notification, a plain frame as a
// panel and a plain top-level widget as a window. Once, before the first window is made.
void InstallAccessibleRoles();

} // namespace Platform
