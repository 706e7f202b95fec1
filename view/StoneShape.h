// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/raster/Canvas.h"

#include <cstdint>

enum class TStonePose { Standing, Flat };

// A stone in a 38 x 38 box from its top-left corner. Standing: the rim ellipse, then the face
// over it, above the rim. Flat in a tray: the dark ellipse, then the light one over its lower
// part. A stone's pixels depend only on where the box's edges fall on the bitmap, `shift` device
// pixels below the corner.
void DrawStoneShape(Platform::TCanvas& canvas, int X, int Y, TStonePose pose, const QColor& rim,
                    const QColor& face, int shift = 0);
// In the colours of the player, Red or Blue.
void DrawStoneShape(Platform::TCanvas& canvas, int X, int Y, TStonePose pose, uint8_t player,
                    int shift = 0);
