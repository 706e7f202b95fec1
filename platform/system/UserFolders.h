// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace Platform {

// The per-user configuration folder by the XDG base directory rules: a relative
// XDG_CONFIG_HOME counts as none, and without HOME the home folder is the one the password
// database names. Empty when there is none.
QByteArray ConfigHome();

// The per-user state folder (XDG_STATE_HOME, else ~/.local/state), by the same rules.
QByteArray StateHome();

} // namespace Platform
