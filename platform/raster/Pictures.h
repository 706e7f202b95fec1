// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace Platform {

// Reads a PNG picture from a file or resource: ARGB32 when it has transparency, else RGB32;
// a null image when it cannot be read. The decoding is done here, with libpng, because Qt's
// own reader first loads every image-format plugin it finds (and the JPEG library with them)
// to ask whether one of them wants the file.
QImage ReadPicture(const QString& path);

// The pixel ratios the program's pictures are drawn for: "New.png", "New@1.25x.png", ...
// "New@3x.png".
inline constexpr qreal PictureRatios[] = {1, 1.25, 1.5, 1.75, 2, 3};

// The picture of a file for a device pixel ratio, and its size in logical pixels. At ratio 1 it
// is the file itself; at another, the variant drawn for that ratio ("@1.5x", "@2x"). Without
// one it is the "@2x" or "@3x" variant at least as fine as the screen, or the finest there is,
// brought to the device size with smoothing. A null image when there is none.
QImage PictureFor(const QString& path, qreal ratio, QSize& size);

} // namespace Platform
