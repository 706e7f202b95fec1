// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/DiePicture.h"
#include "platform/raster/Pictures.h"

#include <QColor>
#include <gtest/gtest.h>
#include <set>

// The die drawn for a ratio is the picture shipped for it, pixel for pixel; at a ratio without
// one it is drawn alike, in the die's own few colours.
TEST(DiePictureTest, IsTheShippedPictureAtEveryRatioThatHasOne) {
    for (const qreal ratio : Platform::PictureRatios)
        for (int value = 1; value <= 6; ++value) {
            const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
            const QImage shipped =
                Platform::ReadPicture(QStringLiteral(":/Dice%1%2.png").arg(value).arg(suffix))
                    .convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(shipped.isNull()) << value << suffix.toStdString();
            QImage drawn = DrawDiePicture(value, ratio);
            EXPECT_EQ(drawn.devicePixelRatio(), ratio);
            drawn.setDevicePixelRatio(1);
            EXPECT_EQ(drawn, shipped) << "die " << value << " at ratio " << ratio;
        }
}

TEST(DiePictureTest, AtOtherRatiosHasTheDiesColoursAlone) {
    const std::set<QRgb> colours = {QColor(0, 255, 255).rgb(), QColor(255, 255, 255).rgb(),
                                    QColor(0, 0, 0).rgb(), QColor(192, 192, 192).rgb(),
                                    QColor(128, 128, 128).rgb()};
    for (const double ratio : {2.5, 1.1, 3.5})
        for (int value = 1; value <= 6; ++value) {
            const QImage drawn = DrawDiePicture(value, ratio);
            EXPECT_EQ(drawn.width(), int(std::ceil(40 * ratio - 1e-9))) << ratio;
            std::set<QRgb> seen;
            int black = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    seen.insert(drawn.pixel(x, y));
                    black += drawn.pixel(x, y) == QColor(0, 0, 0).rgb();
                }
            for (const QRgb c : seen)
                EXPECT_TRUE(colours.count(c)) << ratio << ": " << std::hex << c;
            EXPECT_EQ(seen.size(), 5u) << "ratio " << ratio << ", die " << value;
            // The pips and the outlines grow with the area, as drawn finer, not as thin lines.
            const QImage once = DrawDiePicture(value, 1);
            int blackOnce = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) blackOnce += once.pixel(x, y) == QColor(0, 0, 0).rgb();
            EXPECT_NEAR(double(black) / blackOnce, ratio * ratio, 0.25 * ratio * ratio)
                << "ratio " << ratio << ", die " << value;
        }
}
