// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace Platform {
namespace {

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

} // namespace

QByteArray ConfigHome() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); IsAbsolute(config)) return config;
    if (const char* home = std::getenv("HOME"); IsAbsolute(home))
        return QByteArray(home) + "/.config";
    passwd entry{}, *found = nullptr;
    char buffer[16384];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found ||
        !IsAbsolute(found->pw_dir))
        return {};
    return QByteArray(found->pw_dir) + "/.config";
}

} // namespace Platform
