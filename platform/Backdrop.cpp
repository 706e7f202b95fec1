// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Backdrop.h"

#include "platform/Canvas.h"

// Renders a drawing once into a transparent picture, then scans it row by row into runs of painted
// pixels and the rectangle around them. Runs are in device pixels, so they hold only for bitmaps
// that Fits accepts.
void TBackdrop::Draw(const QImage& like, const std::function<void(TCanvas&)>& drawing) {
    picture = QImage(like.size(), QImage::Format_ARGB32);
    // Must precede the canvas, which takes its scale from the picture's ratio.
    picture.setDevicePixelRatio(like.devicePixelRatio());
    picture.fill(Qt::transparent);
    TCanvas canvas(picture);
    drawing(canvas);

    // Every shape a canvas draws is opaque: each pixel's alpha is 255 or still 0.
    runs.clear();
    painted = QRect();
    const int width = picture.width(), height = picture.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width;) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int left = x;
            // Four at a time through the long painted stretches.
            while (x + 4 <= width && qAlpha(row[x] & row[x + 1] & row[x + 2] & row[x + 3]) != 0)
                x += 4;
            while (x < width && qAlpha(row[x]) != 0) ++x;
            // x is now one past the run: pixels 3 to 9 painted give left 3 and width 7.
            runs.push_back({y, left, x - left});
            painted |= QRect(left, y, x - left, 1);
        }
    }
}

bool TBackdrop::Fits(const QImage& bitmap) const {
    // A picture never drawn is null and would otherwise match a null bitmap.
    return !picture.isNull() && picture.size() == bitmap.size() &&
           picture.devicePixelRatio() == bitmap.devicePixelRatio();
}
