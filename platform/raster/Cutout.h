// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <vector>

namespace Platform {

class TCanvas;

// What a drawing painted, kept to be put down again and again (TCanvas::PutCutout): a
// background under everything else, or a small picture at each place that has its device
// pixels. It is
// drawn on a transparent picture, and what the drawing leaves transparent is no part of it: a
// copy puts down exactly the pixels the drawing painted, one block copy per run of them, and
// the bitmap keeps what it shows elsewhere.
class TCutout {
  public:
    // Painted device pixels of one row: left..left + width - 1.
    struct Run {
        int row, left, width;
    };

    // Draws it for whole bitmaps of the size and pixel ratio of `like`.
    void Draw(const QImage& like, const std::function<void(TCanvas&)>& drawing);
    // Draws what a drawing on a whole bitmap at `ratio` paints inside the logical pixels of `box`.
    void Draw(const QRect& box, qreal ratio, const std::function<void(TCanvas&)>& drawing);
    // Whether it was drawn for a whole bitmap of this size and ratio.
    bool Fits(const QImage& bitmap) const;

    const QImage& Picture() const { return picture; }
    qreal Ratio() const { return picture.devicePixelRatio(); }
    const std::vector<Run>& Runs() const { return runs; }
    // The device pixels that hold every run.
    QRect Painted() const { return painted; }

  private:
    QImage picture;
    std::vector<Run> runs;
    QRect painted;
    bool whole = false;
    void Draw(QSize size, qreal ratio, QPoint origin, const std::function<void(TCanvas&)>& drawing);
};

} // namespace Platform
