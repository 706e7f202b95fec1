// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pictures.h"

#include <QFile>
#include <png.h>
#include <utility>

namespace Platform {

namespace {

TPicturesAhead* Ahead = nullptr;

QImage Decode(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size()))) return {};
    const bool transparent = png.format & PNG_FORMAT_FLAG_ALPHA;
    // The byte order of a 32-bit pixel 0xAARRGGBB in memory.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage picture(int(png.width), int(png.height),
                   transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull() || !png_image_finish_read(&png, nullptr, picture.bits(),
                                                   png_int_32(picture.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return picture;
}

} // namespace

QImage ReadPicture(const QString& path) {
    QImage picture;
    if (Ahead && Ahead->owner == std::this_thread::get_id()) {
        if (Ahead->Take(path, picture)) return picture;
        ++Ahead->missed;
    }
    return Decode(path);
}

TPicturesAhead::TPicturesAhead(const QStringList& paths)
    : owner(std::this_thread::get_id()), previous(std::exchange(Ahead, this)) {
    decoder = std::thread([this, paths] {
        for (const QString& path : paths) pictures.insert(path, Decode(path));
    });
}

TPicturesAhead::~TPicturesAhead() {
    WaitForDecoder();
    Ahead = previous;
}

int TPicturesAhead::Left() {
    WaitForDecoder();
    return int(pictures.size());
}

bool TPicturesAhead::Take(const QString& path, QImage& picture) {
    WaitForDecoder();
    const auto found = pictures.find(path);
    if (found == pictures.end()) return false;
    picture = std::move(found.value());
    pictures.erase(found);
    return true;
}

// The decoder is done long before the first picture is wanted, so a wait per picture would
// buy nothing.
void TPicturesAhead::WaitForDecoder() {
    if (decoder.joinable()) decoder.join();
}

} // namespace Platform
