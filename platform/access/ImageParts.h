// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <functional>

namespace Platform {

// The parts of a picture that a screen reader finds inside its control, one accessible child
// each: how many, each one's name and rectangle in the control's pixels.
// Focused is the part the keyboard is on; Selected the part whose piece is held, or -1.
struct TImageParts {
    int Count = 0;
    std::function<QString(int part)> Name;
    std::function<QRect(int part)> Area;
    int Focused = 0;
    int Selected = -1;
};

} // namespace Platform
