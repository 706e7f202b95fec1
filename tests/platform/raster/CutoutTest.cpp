// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/Cutout.h"
#include "platform/raster/Canvas.h"

#include <cmath>
#include <gtest/gtest.h>

// A cut-out puts down what its drawing painted, and only that, at the bitmap's ratio.
namespace {
QImage Bitmap(int width, int height, double ratio) {
    QImage bitmap(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)),
                  QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
    // Every pixel different, so one copied from anywhere else shows.
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, 0xFF000000u | uint32_t(x * 7919 + y * 104729));
    return bitmap;
}

// Shapes with unpainted pixels between them in a row, around them, and whole rows without any.
void Drawing(Platform::TCanvas& canvas) {
    canvas.PenColor = QColor(0, 0, 0);
    canvas.BrushColor = QColor(0, 255, 255);
    canvas.Rectangle(2, 3, 20, 14);
    canvas.SetColor(QColor(255, 0, 255));
    canvas.Ellipse(24, 1, 47, 30);
    canvas.SetColor(QColor(128, 128, 128));
    canvas.Polygon({{3, 40}, {43, 40}, {23, 20}});
}

class CutoutTest : public testing::TestWithParam<double> {};
} // namespace

TEST_P(CutoutTest, PutsDownExactlyWhatItsDrawingPainted) {
    QImage bitmap = Bitmap(50, 50, GetParam());
    QImage drawnThere = bitmap.copy();
    Platform::TCanvas direct(drawnThere);
    Drawing(direct);

    Platform::TCutout cutout;
    cutout.Draw(bitmap, Drawing);
    Platform::TCanvas canvas(bitmap);
    QRect reported;
    canvas.OnChange = [&](const QRect& touched) { reported |= touched; };
    canvas.CopyMode = Platform::TCopyMode::And; // no part of a cut-out's copy
    canvas.PutCutout(cutout);
    EXPECT_EQ(bitmap, drawnThere);
    // The board pixels of every shape, to a board pixel.
    EXPECT_TRUE(reported.contains(QRect(2, 1, 45, 40)));
    EXPECT_TRUE(QRect(1, 0, 47, 42).contains(reported));
}

INSTANTIATE_TEST_SUITE_P(Ratios, CutoutTest, testing::Values(1.0, 1.5, 2.0));

// Drawn for another ratio or size it would land in the wrong place, or past the bitmap's end.
TEST(CutoutFitTest, OneDrawnForAnotherBitmapIsNotPutDown) {
    Platform::TCutout cutout;
    for (const QImage& other : {Bitmap(50, 50, 2), Bitmap(50, 40, 1)}) {
        cutout.Draw(Bitmap(50, 50, 1), Drawing);
        QImage bitmap = other;
        Platform::TCanvas canvas(bitmap);
        canvas.PutCutout(cutout);
        EXPECT_EQ(bitmap, other);
    }
    QImage bitmap = Bitmap(50, 50, 1);
    const QImage before = bitmap.copy();
    Platform::TCanvas canvas(bitmap);
    canvas.PutCutout(Platform::TCutout{});
    EXPECT_EQ(bitmap, before) << "one never drawn";
}
