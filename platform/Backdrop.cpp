// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Backdrop.h"

#include "platform/Canvas.h"

void TBackdrop::Draw(const QImage& like, const std::function<void(TCanvas&)>& drawing) {
    picture = QImage(like.size(), QImage::Format_ARGB32);
    picture.setDevicePixelRatio(like.devicePixelRatio());
    picture.fill(Qt::transparent);
    TCanvas canvas(picture);
    drawing(canvas);

    // Every shape a canvas draws is opaque.
    runs.clear();
    painted = QRect();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < picture.width() && qAlpha(row[x]) != 0) ++x;
            runs.push_back({y, left, x - left});
            painted |= QRect(left, y, x - left, 1);
        }
    }
}

bool TBackdrop::Fits(const QImage& bitmap) const {
    return !picture.isNull() && picture.size() == bitmap.size() &&
           picture.devicePixelRatio() == bitmap.devicePixelRatio();
}
