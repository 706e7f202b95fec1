// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

class TCanvas;

// A picture drawn once and copied often, as what lies under everything else that is drawn
// (TCanvas::CopyBackdrop). It is drawn on a transparent picture, and what the drawing leaves
// transparent is no part of it: a copy puts down exactly the pixels the drawing painted, one
// block copy per run of them, and the bitmap keeps what it shows elsewhere.
class TBackdrop {
  public:
    // Painted device pixels of one row: left..left + width - 1.
    struct Run {
        int row, left, width;
    };

    // Draws it again for bitmaps of the size and pixel ratio of `like`.
    void Draw(const QImage& like, const std::function<void(TCanvas&)>& drawing);
    // Whether it was drawn for a bitmap of this size and ratio.
    bool Fits(const QImage& bitmap) const;

    const QImage& Picture() const { return picture; }
    const std::vector<Run>& Runs() const { return runs; }
    // The device pixels that hold every run.
    QRect Painted() const { return painted; }

  private:
    QImage picture;
    std::vector<Run> runs;
    QRect painted;
};
