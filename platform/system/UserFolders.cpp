// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace Platform {
namespace {

// Finds the user's base folders, taking the first absolute path among the folder's own variable,
// HOME and the password database.
bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// The variable's value is used as it stands; underHome is added only to a home folder, so
// HOME=/root gives /root/.config when XDG_CONFIG_HOME is unset.
QByteArray BaseFolder(const char* variable, const char* underHome) {
    if (const char* set = std::getenv(variable); IsAbsolute(set)) return set;
    if (const char* home = std::getenv("HOME"); IsAbsolute(home))
        return QByteArray(home) + underHome;
    passwd entry{}, *found = nullptr;
    char buffer[16384];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found ||
        !IsAbsolute(found->pw_dir))
        return {};
    return QByteArray(found->pw_dir) + underHome;
}

} // namespace

QByteArray ConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", "/.config");
}

QByteArray StateHome() {
    return BaseFolder("XDG_STATE_HOME", "/.local/state");
}

} // namespace Platform
