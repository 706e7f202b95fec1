// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"

// A standing stone, 38 x 38 from its top-left corner: rim ellipse, then the face over it.
void DrawStoneShape(TCanvas& canvas, int X, int Y, const QColor& rim, const QColor& face);
