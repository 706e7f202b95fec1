// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The picture of a die's face, 40 x 40 board pixels, drawn for a device pixel ratio: a die in
// perspective, white front face with black pips for the value, silver sides, on the board's
// aqua. Each device pixel takes the colour of the shapes its centre lies in, lines one board
// pixel wide, so a finer ratio gives the same die drawn finer. The pictures shipped for the
// ratios a desktop offers are made by the same drawing (resources/make_dice.py).
QImage DrawDiePicture(int value, double ratio);
