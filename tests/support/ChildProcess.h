// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>

// Runs body in a child process and returns the failures it reports, empty when it passed. With
// unprivileged, the child runs as the user "nobody" when the tests run as root, for whom
// permission bits stop no write. A child still running after the time limit is killed and
// counts as hung.
std::string RunInChild(const std::function<std::string()>& body, bool unprivileged,
                       std::chrono::seconds limit = std::chrono::seconds(20));
