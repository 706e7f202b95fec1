// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/BoardGeometry.h"
#include "app/Main.h"
#include "platform/raster/DeviceScale.h"

#include <algorithm>
#include <cmath>

using namespace BoardGeometry;

// Columns from the left: the trays, points 1..6 (24..19 above), the bar, then points 7..12
// (18..13 above).
int16_t ColumnLeft(int16_t P) {
    const int k = P <= 12 ? P : 25 - P;
    if (k == 0) return BarLeft;
    return static_cast<int16_t>(k > 6 ? ColumnWidth * k + ColumnWidth : ColumnWidth * k);
}

int StoneShift(int Y, int steps, int pitch, double ratio) {
    const Platform::TDeviceScale scale{ratio};
    const int first = Y - steps * pitch;
    return scale.Edge(first) + steps * scale.Edge(pitch) - scale.Edge(Y);
}

// The pitch rounded once is at most half a device pixel off, over the four pitches of a layer;
// the two corners' own rounding adds less than one. Tray stones are never carried.
int StoneShiftReach(double ratio) {
    const Platform::TDeviceScale scale{ratio};
    const double off = (StonesPerLayer - 1) * std::abs(scale.Edge(StonePitch) - StonePitch * ratio);
    return off < 1e-9 ? 0 : int(std::ceil(off - 1e-9)) + 1;
}

int16_t TMainForm::XYToPoint(int X, int Y) {
    // The board's last pixel column, one past the 40-pixel columns, belongs to the one beside it.
    const int c = std::min(X / ColumnWidth, LastColumn);
    int P;
    if (c >= 1 && c <= 6)
        P = c;
    else if (c == BarLeft / ColumnWidth)
        P = BlueBar;
    else
        P = c - 1;
    if (Y > UpperTip && Y < LowerTip) return NoPlace;
    if (Y < UpperTip) P = 25 - P;
    return static_cast<int16_t>(P);
}

TSmallPoint TMainForm::StoneToXY(int16_t P, int16_t N) const {
    const int X = ColumnLeft(P) + StoneInset;
    // Away from the rim, every stone stands a layer's shift lower.
    int Y = StackAtRim ? 0 : LayerShift;
    int n = N;
    while (n > StonesPerLayer) {
        Y -= LayerShift;
        n -= StonesPerLayer;
    }
    if (P <= 12) {
        Y = Y - StonePitch * n + BottomEdge;
    } else {
        int m = Points[P].Count;
        while (m > StonesPerLayer) {
            Y += LayerShift;
            m -= StonesPerLayer;
        }
        Y = Y + StonePitch * (n - 1) + StoneInset;
    }
    return {static_cast<int16_t>(X), static_cast<int16_t>(Y)};
}

namespace {
constexpr int16_t PlacesSeen[PlaceCount] = {
    BlueTray, 24, 23, 22, 21, 20, 19, RedBar,  18, 17, 16, 15, 14, 13,
    RedTray,  1,  2,  3,  4,  5,  6,  BlueBar, 7,  8,  9,  10, 11, 12,
};
} // namespace

int16_t PlaceInOrder(int index) {
    return PlacesSeen[index];
}

int OrderOfPlace(int16_t P) {
    for (int i = 0; i < PlaceCount; ++i)
        if (PlacesSeen[i] == P) return i;
    return -1;
}

QRect PlaceArea(int16_t P) {
    const bool upper = P == BlueTray || P >= 13;
    const bool tray = P == RedTray || P == BlueTray;
    const int left = tray ? 0 : ColumnLeft(P);
    const int width = tray ? TrayWidth : ColumnWidth;
    const int top = upper ? 0 : LowerTip;
    const int bottom = upper ? UpperTip : BottomEdge;
    return QRect(left, top, width, bottom - top + 1);
}
