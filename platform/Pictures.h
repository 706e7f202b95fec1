// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <thread>

namespace Platform {

// Reads a PNG picture from a file or resource: ARGB32 when it has transparency, else RGB32;
// a null image when it cannot be read. The decoding is done here, with libpng, because Qt's
// own reader first loads every image-format plugin it finds (and the JPEG library with them)
// to ask whether one of them wants the file.
QImage ReadPicture(const QString& path);

// Decodes pictures on a thread of their own while the thread that made it does other work, as
// the start does while Qt connects to the display. While it lives, ReadPicture on that thread
// hands each of them out once, waiting for the decoding if it must; any other read, and a
// second read of one, decodes as usual. What was not handed out is dropped with it.
class TPicturesAhead {
  public:
    explicit TPicturesAhead(const QStringList& paths);
    ~TPicturesAhead();
    TPicturesAhead(const TPicturesAhead&) = delete;
    TPicturesAhead& operator=(const TPicturesAhead&) = delete;

    // Pictures decoded and not handed out yet.
    int Left();
    // Reads, while it lived, of pictures it did not have.
    int Missed() const { return missed; }

  private:
    friend QImage ReadPicture(const QString& path);
    bool Take(const QString& path, QImage& picture);
    void WaitForDecoder();

    QHash<QString, QImage> pictures; // the decoder's until it has been joined
    std::thread decoder;
    std::thread::id owner;
    TPicturesAhead* previous;
    int missed = 0;
};

} // namespace Platform
