// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/Pictures.h"

#include "platform/raster/DeviceScale.h"

#include <QFile>
#include <png.h>

namespace Platform {

// Loads PNG files as 32-bit images and fits them to a device pixel ratio. PictureFor prefers a
// file made for exactly that ratio, and otherwise scales one with a whole-number factor. It
// returns device pixels and passes the logical size back through its last parameter. A failed read
// comes back as a null image.
QImage ReadPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size()))) return {};
    // Read before png.format is overwritten with the layout wanted for the output.
    const bool transparent = png.format & PNG_FORMAT_FLAG_ALPHA;
    // The byte order of a 32-bit pixel 0xAARRGGBB in memory.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage picture(int(png.width), int(png.height),
                   transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull() || !png_image_finish_read(&png, nullptr, picture.bits(),
                                                   png_int_32(picture.bytesPerLine()), nullptr)) {
        // With a null picture the finishing call never ran, so what the begin call allocated is
        // released here.
        png_image_free(&png);
        return {};
    }
    return picture;
}

QImage PictureFor(const QString& path, qreal ratio, QSize& size) {
    if (ratio == 1) {
        QImage picture = ReadPicture(path);
        // A failed read sets size to 0x0 here; the failed reads below leave it untouched.
        size = picture.size();
        return picture;
    }
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const auto variant = [&](qreal factor) {
        return factor == 1 ? path
                           : path.left(dot) + QStringLiteral("@%1x").arg(factor) + path.mid(dot);
    };
    if (QFile::exists(variant(ratio))) {
        QImage picture = ReadPicture(variant(ratio));
        if (picture.isNull()) return picture;
        size = (QSizeF(picture.size()) / ratio).toSize();
        picture.setDevicePixelRatio(ratio);
        return picture;
    }
    // Climbs one factor at a time and stops at the first gap: at ratio 2.5 it reaches 3 if the @2x
    // and @3x files exist, but stays at 1 if only @3x does.
    int factor = 1;
    while (factor < ratio && factor < 3 && QFile::exists(variant(factor + 1))) ++factor;
    QImage picture = ReadPicture(variant(factor));
    if (picture.isNull()) return picture;
    size = picture.size() / factor;
    const TDeviceScale scale{ratio};
    // Rounded up like a canvas extent: 15 logical pixels at ratio 1.5 become 23.
    const QSize device(scale.Extent(size.width()), scale.Extent(size.height()));
    if (picture.size() != device) {
        // Smoothing needs true colours; a palette picture would not be scaled.
        picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                    : QImage::Format_RGB32);
        picture = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace Platform
