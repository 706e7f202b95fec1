// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/BoardGeometry.h"
#include "app/Main.h"

// Columns are 40 pixels wide: the trays at the left edge, points 1..6 (24..19 above), the bar,
// then points 7..12 (18..13 above).
int16_t ColumnLeft(int16_t P) {
    const int16_t k = P <= 12 ? P : 25 - P;
    if (k == 0) return 280;
    return k > 6 ? 40 * k + 40 : 40 * k;
}

int16_t TMainForm::XYToPoint(int X, int Y) {
    const int c = X / 40;
    int16_t P;
    if (c >= 1 && c <= 6)
        P = c;
    else if (c == 7)
        P = BlueBar;
    else
        P = c - 1;
    if (Y > 200 && Y < 252) return NoPlace;
    if (Y < 200) P = 25 - P;
    return P;
}

TSmallPoint TMainForm::StoneToXY(int16_t P, int16_t N) const {
    const int16_t X = ColumnLeft(P) + 1;
    int16_t Y = StackAtRim ? 0 : 7;
    int16_t n = N;
    while (n > 5) {
        Y -= 7;
        n -= 5;
    }
    if (P <= 12) {
        Y = Y - 39 * n + 452;
    } else {
        int16_t m = Points[P].Count;
        while (m > 5) {
            Y += 7;
            m -= 5;
        }
        Y = Y + 39 * (n - 1) + 1;
    }
    return {X, Y};
}
