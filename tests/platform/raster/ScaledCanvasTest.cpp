// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/Canvas.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// The canvas on bitmaps with a device pixel ratio: callers give board pixels, the canvas fills
// device pixels.
namespace {
constexpr QRgb Paper = 0xFFFFFF, Ink = 0xFF0000, Fill = 0x00FF00;

class ScaledCanvasTest : public testing::TestWithParam<double> {
  protected:
    double ratio = GetParam();
    QImage bitmap{int(std::ceil(60 * GetParam())), int(std::ceil(60 * GetParam())),
                  QImage::Format_RGB32};
    Platform::TCanvas canvas{bitmap};
    void SetUp() override {
        bitmap.setDevicePixelRatio(ratio);
        bitmap.fill(QColor::fromRgb(Paper));
        canvas.PenColor = QColor::fromRgb(Ink);
        canvas.BrushColor = QColor::fromRgb(Fill);
    }
    QRgb At(int x, int y) const { return bitmap.pixel(x, y) & 0xFFFFFF; }
    int Edge(int x) const { return int(std::floor(x * ratio + 0.5)); }
    int Line() const { return std::max(1, int(std::floor(ratio))); }
    // Lengths of the runs of one colour along a row.
    std::vector<int> RunsInRow(int y, QRgb color) const {
        std::vector<int> runs;
        int run = 0;
        for (int x = 0; x < bitmap.width(); ++x) {
            if (At(x, y) == color) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        if (run > 0) runs.push_back(run);
        return runs;
    }
};
} // namespace

// Boxes at every offset of the rounding: each edge lands at x times the ratio, rounded half
// up, and every outline is the same number of device pixels wide.
TEST_P(ScaledCanvasTest, RectanglesStandAtTheirScaledEdgesWithOutlinesOfOneWidth) {
    for (int x1 = 1; x1 <= 4; ++x1) {
        bitmap.fill(QColor::fromRgb(Paper));
        const int x2 = x1 + 7 + x1 % 2, y1 = 2 * x1, y2 = y1 + 9;
        canvas.Rectangle(x1, y1, x2, y2);
        const int left = Edge(x1), right = Edge(x2) - 1, top = Edge(y1), bottom = Edge(y2) - 1;
        const int middle = (top + bottom) / 2;
        EXPECT_EQ(At(left - 1, middle), Paper) << x1;
        EXPECT_EQ(At(left, middle), Ink) << x1;
        EXPECT_EQ(At(right, middle), Ink) << x1;
        EXPECT_EQ(At(right + 1, middle), Paper) << x1;
        EXPECT_EQ(At(left + Line(), middle), Fill) << x1;
        EXPECT_EQ(At(right - Line(), middle), Fill) << x1;
        EXPECT_EQ(RunsInRow(middle, Ink), std::vector<int>({Line(), Line()})) << x1;
        const int centre = (left + right) / 2;
        EXPECT_EQ(At(centre, top - 1), Paper) << x1;
        for (int i = 0; i < Line(); ++i) {
            EXPECT_EQ(At(centre, top + i), Ink) << x1;
            EXPECT_EQ(At(centre, bottom - i), Ink) << x1;
        }
        EXPECT_EQ(At(centre, top + Line()), Fill) << x1;
        EXPECT_EQ(At(centre, bottom + 1), Paper) << x1;
    }
}

// Neighbours share their edge: a rectangle that starts where another ends leaves no gap and
// covers none of the other's outline.
TEST_P(ScaledCanvasTest, AdjacentRectanglesMeetWithoutGapOrOverlap) {
    canvas.Rectangle(0, 0, 13, 20);
    canvas.SetColor(QColor::fromRgb(0x0000FF));
    canvas.Rectangle(13, 5, 27, 15);
    canvas.Rectangle(1, 5, 12, 15); // the inside of the first, its outline left standing
    const int y = Edge(10);
    EXPECT_EQ(RunsInRow(y, Ink), std::vector<int>({Line(), Line()}));
    EXPECT_EQ(At(Edge(13) - 1, y), Ink);
    EXPECT_EQ(At(Edge(13), y), 0x0000FFu);
}

TEST_P(ScaledCanvasTest, EllipsesAreSymmetricInDevicePixels) {
    canvas.SetColor(QColor::fromRgb(Fill));
    canvas.Ellipse(3, 4, 41, 36);
    const int left = Edge(3), right = Edge(41) - 1, top = Edge(4), bottom = Edge(36) - 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            ASSERT_EQ(At(x, y), At(left + right - x, y)) << x << "," << y << " left-right";
            ASSERT_EQ(At(x, y), At(x, top + bottom - y)) << x << "," << y << " top-bottom";
        }
    EXPECT_EQ(At(left, (top + bottom) / 2), Fill);
    EXPECT_EQ(At(left - 1, (top + bottom) / 2), Paper);
    EXPECT_EQ(At((left + right) / 2, top), Fill);
    EXPECT_EQ(At((left + right) / 2, top - 1), Paper);
    EXPECT_EQ(At(left, top), Paper) << "corners stay free";
    // Drawn at this resolution, not enlarged: the widths of the rows near the top differ from
    // row to row, where an enlarged picture repeats each row.
    int changes = 0;
    for (int y = top; y < top + 6; ++y)
        if (RunsInRow(y, Fill) != RunsInRow(y + 1, Fill)) ++changes;
    EXPECT_GE(changes, 5);
}

// A steep triangle edge moves one device pixel at a time and follows the ideal line.
TEST_P(ScaledCanvasTest, TriangleEdgesStepOneDevicePixelAtATime) {
    canvas.SetColor(QColor::fromRgb(Fill));
    canvas.Polygon({{5, 58}, {45, 58}, {25, 2}});
    int previous = -1, steps = 0;
    for (int y = Edge(10); y < Edge(50); ++y) {
        int first = 0;
        while (At(first, y) != Fill) ++first;
        // The outlined edge: through the corner pixels' centres, half a pixel further out.
        const double boardY = (y + 0.5) / ratio;
        const double ideal = (25.5 - 20.0 * (boardY - 2.5) / 56.0 - 0.5) * ratio;
        EXPECT_LE(std::abs(first - ideal), 1.0 + 1e-6) << "row " << y;
        if (previous >= 0) {
            ASSERT_LE(previous - first, 1) << "row " << y;
            ASSERT_GE(previous - first, 0) << "row " << y;
            steps += previous - first;
        }
        previous = first;
    }
    EXPECT_GE(steps, int(40 * ratio * 20 / 56) - 1) << "the edge moves as far as the line";
}

// Outlined in another colour, or not convex, a polygon is filled by the even-odd rule and its
// edges drawn over the inside in the pen.
TEST_P(ScaledCanvasTest, PolygonsWithAnOutlineOrANotchKeepBoth) {
    canvas.Polygon({{5, 5}, {45, 5}, {25, 55}});
    const int y = Edge(20);
    EXPECT_EQ(RunsInRow(y, Ink).size(), 2u) << "an edge on either side";
    EXPECT_EQ(At(Edge(25), y), Fill) << "the inside";
    for (const int run : RunsInRow(y, Ink)) EXPECT_LE(run, int(std::ceil(ratio)) + 1);

    bitmap.fill(QColor::fromRgb(Paper));
    canvas.SetColor(QColor::fromRgb(Fill));
    canvas.Polygon({{5, 5}, {25, 30}, {45, 5}, {45, 55}, {5, 55}}); // a notch from the top
    EXPECT_EQ(At(Edge(25), Edge(10)), Paper) << "inside the notch";
    EXPECT_EQ(At(Edge(8), Edge(10)), Fill);
    EXPECT_EQ(At(Edge(42), Edge(10)), Fill);
    EXPECT_EQ(At(Edge(25), Edge(40)), Fill) << "below the notch";
}

TEST_P(ScaledCanvasTest, CopiesPlaceBlocksByTheSameRuleAndCombineWithTheDestination) {
    QImage block(int(std::ceil(3 * ratio)), int(std::ceil(2 * ratio)), QImage::Format_RGB32);
    block.setDevicePixelRatio(ratio);
    block.fill(QColor::fromRgb(0x00FFFF));
    for (int x = 0; x < bitmap.width(); ++x)
        for (int y = 0; y < bitmap.height(); ++y) bitmap.setPixel(x, y, 0xFFFF00FF);
    canvas.CopyMode = Platform::TCopyMode::And;
    canvas.CopyRect(QRect(7, 5, 3, 2), block, QRect(0, 0, 3, 2));
    const int left = Edge(7), top = Edge(5);
    EXPECT_EQ(At(left, top), 0x0000FFu);
    EXPECT_EQ(At(left + block.width() - 1, top + block.height() - 1), 0x0000FFu);
    EXPECT_EQ(At(left - 1, top), 0xFF00FFu);
    EXPECT_EQ(At(left + block.width(), top), 0xFF00FFu);
    EXPECT_EQ(At(left, top + block.height()), 0xFF00FFu);
    canvas.CopyMode = Platform::TCopyMode::Paint;
    canvas.CopyRect(QRect(7, 5, 3, 2), block, QRect(0, 0, 3, 2));
    EXPECT_EQ(At(left, top), 0x00FFFFu);
}

// The control repaints what a shape reports, in board pixels: the report must cover every
// device pixel the shape drew, or stale pixels stay on screen.
TEST_P(ScaledCanvasTest, EachShapeReportsBoardPixelsCoveringWhatItDrew) {
    QImage source(int(std::ceil(38 * ratio)), int(std::ceil(38 * ratio)), QImage::Format_RGB32);
    source.setDevicePixelRatio(ratio);
    source.fill(QColor::fromRgb(Ink));
    const std::function<void(Platform::TCanvas&)> shapes[] = {
        [](Platform::TCanvas& c) { c.Rectangle(3, 7, 21, 30); },
        [](Platform::TCanvas& c) { c.Ellipse(5, 3, 43, 35); },
        [](Platform::TCanvas& c) {
            c.Polygon({{1, 0}, {41, 0}, {21, 50}});
        },
        [&](Platform::TCanvas& c) {
            c.CopyRect(QRect(11, 13, 38, 38), source, QRect(0, 0, 38, 38));
        },
        [&](Platform::TCanvas& c) {
            c.CopyRect(QRect(41, 45, 38, 38), source, QRect(0, 0, 38, 38));
        },
    };
    int i = 0;
    for (const auto& draw : shapes) {
        bitmap.fill(QColor::fromRgb(Paper));
        QRect reported;
        canvas.OnChange = [&](const QRect& touched) { reported |= touched; };
        draw(canvas);
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                if (At(x, y) != Paper) {
                    const QRectF pixel(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
                    ASSERT_TRUE(QRectF(reported).contains(pixel))
                        << "shape " << i << ": device pixel " << x << "," << y << " not in report";
                }
        ++i;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledCanvasTest, testing::Values(1.25, 1.5, 1.75, 2.0, 3.0));
