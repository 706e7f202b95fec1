// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace Platform {

// Reads a PNG picture from a file or resource: ARGB32 when it has transparency, else RGB32;
// a null image when it cannot be read. The decoding is done here, with libpng, because Qt's
// own reader first loads every image-format plugin it finds (and the JPEG library with them)
// to ask whether one of them wants the file.
QImage ReadPicture(const QString& path);

} // namespace Platform
