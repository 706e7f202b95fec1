// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pictures.h"

#include <QFile>
#include <png.h>

namespace Platform {

// Loads the whole file into memory, lets libpng read the header, then decodes straight into the
// pixels of a QImage of that size.
QImage ReadPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size()))) return {};
    // Must be read before png.format is overwritten with the wanted output format.
    const bool transparent = png.format & PNG_FORMAT_FLAG_ALPHA;
    // The byte order of a 32-bit pixel 0xAARRGGBB in memory.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage picture(int(png.width), int(png.height),
                   transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull() || !png_image_finish_read(&png, nullptr, picture.bits(),
                                                   png_int_32(picture.bytesPerLine()), nullptr)) {
        // A null picture skips the finishing call, so libpng's state has to be released here.
        png_image_free(&png);
        return {};
    }
    return picture;
}

} // namespace Platform
