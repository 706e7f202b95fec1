// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/Cutout.h"

#include "platform/raster/Canvas.h"
#include "platform/raster/DeviceScale.h"

namespace Platform {

// Records a drawing once as runs of painted pixels, so that a canvas can put it down repeatedly
// without drawing it anew. Both public calls go through the private one, which paints a fresh
// transparent picture and then scans it row by row. Each sets whole only after that, and Fits
// reads it, so a picture drawn for a box never passes for one of a whole bitmap.
void TCutout::Draw(const QImage& like, const std::function<void(TCanvas&)>& drawing) {
    Draw(like.size(), like.devicePixelRatio(), QPoint(), drawing);
    whole = true;
}

void TCutout::Draw(const QRect& box, qreal ratio, const std::function<void(TCanvas&)>& drawing) {
    const TDeviceScale scale{ratio};
    // The box's corner becomes the canvas origin, so edges round as on a whole bitmap. At ratio
    // 1.5 a box 3 wide gets 5 device pixels (4.5 rounded up).
    Draw(QSize(scale.Extent(box.width()), scale.Extent(box.height())), ratio, box.topLeft(),
         drawing);
    whole = false;
}

void TCutout::Draw(QSize size, qreal ratio, QPoint origin,
                   const std::function<void(TCanvas&)>& drawing) {
    picture = QImage(size, QImage::Format_ARGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    TCanvas canvas(picture, origin);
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
            // The AND of four pixels keeps its alpha only when all four are painted; the single
            // steps finish the run. With pixels 2 to 8 painted in a row of 10, x goes 2, 6, then
            // 7, 8, 9, giving left 2 and width 7.
            const int left = x;
            // Four at a time through the long painted stretches.
            while (x + 4 <= width && qAlpha(row[x] & row[x + 1] & row[x + 2] & row[x + 3]) != 0)
                x += 4;
            while (x < width && qAlpha(row[x]) != 0) ++x;
            runs.push_back({y, left, x - left});
            painted |= QRect(left, y, x - left, 1);
        }
    }
}

bool TCutout::Fits(const QImage& bitmap) const {
    return whole && !picture.isNull() && picture.size() == bitmap.size() &&
           picture.devicePixelRatio() == bitmap.devicePixelRatio();
}

} // namespace Platform
