// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace BoardColors {
inline const QColor Aqua{0, 255, 255};     // background behind points, bars and trays
inline const QColor Black{0, 0, 0};        // frame lines
inline const QColor Gray{128, 128, 128};   // triangles of odd points
inline const QColor Silver{192, 192, 192}; // triangles of even points
inline const QColor White{255, 255, 255};  // highlight of the computer's move
inline const QColor Fuchsia{255, 0, 255};  // Red stone's face
inline const QColor Maroon{128, 0, 0};     // Red stone's rim
inline const QColor Blue{0, 0, 255};       // Blue stone's face
inline const QColor Navy{0, 0, 128};       // Blue stone's rim
} // namespace BoardColors
