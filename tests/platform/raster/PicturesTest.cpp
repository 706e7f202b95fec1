// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/Pictures.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Platform::ReadPicture;

namespace {
// Qt's own reader is the reference: the same pixels, in the format the game asks for.
void ExpectReadAsQtReadsIt(const QString& path) {
    // A failed ASSERT leaves only this helper, so a caller's loop still goes on to its next
    // picture.
    const QImage expected = QImageReader(path).read();
    ASSERT_FALSE(expected.isNull()) << path.toStdString();
    const QImage picture = ReadPicture(path);
    ASSERT_FALSE(picture.isNull()) << path.toStdString();
    // The expected format depends on whether Qt's image has an alpha channel, not on how the file
    // stores its pixels: a palette with transparent entries must come out as ARGB32.
    EXPECT_EQ(picture.format(),
              expected.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)
        << path.toStdString();
    // Images of different formats do not compare equal, so Qt's image is first brought to the
    // picture's format.
    EXPECT_EQ(picture, expected.convertToFormat(picture.format())) << path.toStdString();
}

QByteArray Png(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT, since ASSERT returns without a value and cannot stand in a function that returns
    // one.
    EXPECT_TRUE(QImageWriter(&buffer, "png").write(image));
    return data;
}

// A picture with every kind of pixel it can have: a colour ramp, with alpha falling to the right.
QImage Ramp(QImage::Format format) {
    QImage image(23, 17, QImage::Format_ARGB32);
    // With 23 by 17 pixels red reaches 242, green 240 and alpha falls from 255 to 13. Only x * y
    // can pass 255 (22 * 16 = 352), hence the remainder.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, 255 - x * 11));
    // Built by hand so that the table surely holds an opaque, a half transparent and a fully
    // transparent entry. The table comes first, because setPixel takes an index into it here.
    if (format == QImage::Format_Indexed8) {
        QImage indexed(image.size(), QImage::Format_Indexed8);
        indexed.setColorTable({qRgba(200, 30, 40, 255), qRgba(0, 0, 255, 128), qRgba(9, 9, 9, 0)});
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) indexed.setPixel(x, y, (x + y) % 3);
        return indexed;
    }
    return image.convertToFormat(format);
}
} // namespace

TEST(PicturesTest, EveryPictureOfTheGameReadsAsQtReadsIt) {
    QStringList pictures;
    QDirIterator resources(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files,
                           QDirIterator::Subdirectories);
    while (resources.hasNext()) {
        const QString path = resources.next();
        // Qt keeps resources of its own under this prefix, and they are not the game's.
        if (!path.startsWith(QStringLiteral(":/qt-project.org/"))) pictures << path;
    }
    // The loop below would pass on an empty list; these names, from the root and both subfolders,
    // prove that the search found the pictures.
    for (const char* known :
         {":/Dice1.png", ":/Dice6.png", ":/OPENHAND.png", ":/GRABHAND.png", ":/glyphs/Roll.png",
          ":/glyphs/Roll-disabled.png", ":/icons/zelvotavla.png"})
        EXPECT_TRUE(pictures.contains(QString::fromLatin1(known))) << known;
    for (const QString& path : pictures) ExpectReadAsQtReadsIt(path);
}

TEST(PicturesTest, EveryKindOfPngReadsAsQtReadsIt) {
    QTemporaryDir folder;
    const struct {
        const char* name;
        QImage::Format format;
    } kinds[] = {
        {"rgb", QImage::Format_RGB32},        {"rgba", QImage::Format_ARGB32},
        {"palette", QImage::Format_Indexed8}, {"grey", QImage::Format_Grayscale8},
        {"black-white", QImage::Format_Mono},
    };
    for (const auto& kind : kinds) {
        const QString path = folder.filePath(QString::fromLatin1(kind.name) + ".png");
        WriteFile(path, Png(Ramp(kind.format)));
        ExpectReadAsQtReadsIt(path);
    }
}

TEST(PicturesTest, WhatIsNoPngReadsAsNothing) {
    QTemporaryDir folder;
    const QByteArray png = Png(Ramp(QImage::Format_ARGB32));
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", {}},
        {"text", "Zelvotav.hlp is no picture"},
        {"cut short", png.left(png.size() / 2)},
        {"header only", png.left(33)},
    };
    // The two damaged files begin as real PNGs: one stops halfway, the other after the 8 byte
    // signature and the 25 byte header chunk, so a valid start alone must not yield a picture.
    for (const auto& bad : cases) {
        const QString path = folder.filePath(QString::fromLatin1(bad.name));
        WriteFile(path, bad.data);
        EXPECT_TRUE(ReadPicture(path).isNull()) << bad.name;
    }
    // A path that does not exist, on disk or among the resources, gives a null image as well.
    EXPECT_TRUE(ReadPicture(folder.filePath(QStringLiteral("missing.png"))).isNull());
    EXPECT_TRUE(ReadPicture(QStringLiteral(":/no-such-picture.png")).isNull());
}
