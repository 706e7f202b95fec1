// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/Canvas.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Draws shapes and copies on a 20 by 20 bitmap and reads the pixels back. The fixture lays down
// paper, then gives the pen and the brush different colours, so that outline, inside and untouched
// ground can be told apart. The canvas draws straight into the fixture's bitmap, so a test may set
// pixels in it between drawing calls. The last two tests watch the change reports instead and
// compare them with the pixels drawn.
constexpr QRgb Paper = 0xFFFFFF, Ink = 0xFF0000, Fill = 0x00FF00;

class CanvasTest : public testing::Test {
  protected:
    // Declared before the canvas, which is built on it: members are initialised in this order.
    QImage bitmap{20, 20, QImage::Format_RGB32};
    Platform::TCanvas canvas{bitmap};
    void SetUp() override {
        bitmap.fill(QColor::fromRgb(Paper));
        canvas.PenColor = QColor::fromRgb(Ink);
        canvas.BrushColor = QColor::fromRgb(Fill);
    }
    // The mask drops the alpha byte, which an RGB32 pixel reads as 0xFF and the colour constants
    // leave at zero.
    QRgb At(int x, int y) const { return bitmap.pixel(x, y) & 0xFFFFFF; }
    // The pixels that are not paper, as a bounding box.
    QRect Covered() const {
        // Starts null, and uniting a null rectangle with a pixel gives just that pixel; with
        // nothing drawn it stays null.
        QRect box;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                if (At(x, y) != Paper) box |= QRect(x, y, 1, 1);
        return box;
    }
};
} // namespace

TEST_F(CanvasTest, RectangleCoversUpToButExcludingItsSecondCorner) {
    canvas.Rectangle(2, 3, 7, 9);
    // QRect built from two points includes both, so the second corner 7,9 becomes 6,8.
    EXPECT_EQ(Covered(), QRect(QPoint(2, 3), QPoint(6, 8)));
    EXPECT_EQ(At(2, 5), Ink);
    EXPECT_EQ(At(6, 5), Ink);
    EXPECT_EQ(At(4, 3), Ink);
    EXPECT_EQ(At(4, 8), Ink);
    EXPECT_EQ(At(4, 5), Fill);
}

TEST_F(CanvasTest, EllipseFillsItsBoxSymmetrically) {
    canvas.SetColor(QColor::fromRgb(Fill));
    canvas.Ellipse(1, 2, 17, 12);
    EXPECT_EQ(Covered(), QRect(QPoint(1, 2), QPoint(16, 11)));
    for (int y = 2; y <= 11; ++y)
        for (int x = 1; x <= 16; ++x) {
            // Columns 1 to 16 mirror as 17 - x (1 with 16), rows 2 to 11 as 13 - y (2 with 11).
            ASSERT_EQ(At(x, y), At(17 - x, y)) << x << "," << y << " left-right";
            ASSERT_EQ(At(x, y), At(x, 13 - y)) << x << "," << y << " top-bottom";
        }
    EXPECT_EQ(At(1, 2), Paper) << "corners stay free";
    EXPECT_EQ(At(8, 7), Fill);
}

TEST_F(CanvasTest, PolygonIncludesItsCornersAndEdges) {
    canvas.SetColor(QColor::fromRgb(Fill));
    canvas.Polygon({{2, 0}, {12, 0}, {7, 10}});
    EXPECT_EQ(Covered(), QRect(QPoint(2, 0), QPoint(12, 10)));
    EXPECT_EQ(At(7, 10), Fill) << "tip";
    EXPECT_EQ(At(7, 5), Fill);
    // In row 5 the left side has come halfway from 2 to 7, to x = 4.5, so 3 lies outside.
    EXPECT_EQ(At(3, 5), Paper);
}

TEST_F(CanvasTest, ShapesAreClippedAtTheBitmapsEdges) {
    // Its outline runs along columns -5 and 39 and rows -5 and 2, so row 2 is the one part of it
    // on the bitmap.
    canvas.Rectangle(-5, -5, 40, 3);
    canvas.Ellipse(15, 15, 30, 30);
    canvas.Polygon({{-10, 19}, {30, 19}, {10, 40}});
    EXPECT_EQ(At(0, 0), Fill) << "the outline lies outside the bitmap";
    EXPECT_EQ(At(0, 2), Ink);
    EXPECT_EQ(At(19, 18), Fill) << "inside the clipped ellipse";
    EXPECT_EQ(At(5, 19), Ink) << "the polygon's top edge";
}

TEST_F(CanvasTest, CopyModesCombineWithTheDestination) {
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, 0xFF00FFFF);
    source.setPixel(1, 0, 0xFF000000);
    bitmap.setPixel(0, 0, 0xFFFF00FF);
    bitmap.setPixel(1, 0, 0xFFFF00FF);
    canvas.CopyMode = Platform::TCopyMode::And;
    canvas.CopyRect(QRect(0, 0, 2, 1), source, source.rect());
    // Bit by bit: 00FFFF and FF00FF leave 0000FF. Paint then works on that result: 00FFFF or
    // 0000FF gives 00FFFF.
    EXPECT_EQ(At(0, 0), 0x0000FFu);
    EXPECT_EQ(At(1, 0), 0x000000u);
    canvas.CopyMode = Platform::TCopyMode::Paint;
    canvas.CopyRect(QRect(0, 0, 2, 1), source, source.rect());
    EXPECT_EQ(At(0, 0), 0x00FFFFu);
    EXPECT_EQ(At(1, 0), 0x000000u);
    canvas.CopyMode = Platform::TCopyMode::Copy;
    // The pixel is already black here; without a new value the last check would pass even if
    // nothing were copied.
    bitmap.setPixel(1, 0, 0xFF123456);
    canvas.CopyRect(QRect(0, 0, 2, 1), source, source.rect());
    EXPECT_EQ(At(1, 0), 0x000000u);
}

// The control repaints only what a shape reports: its box, clipped to the bitmap. A report
// smaller than the pixels drawn would leave stale pixels on screen.
TEST_F(CanvasTest, EachShapeReportsTheClippedBoxItDrewIn) {
    struct Case {
        const char* name;
        std::function<void(Platform::TCanvas&)> draw;
        QRect box;
    };
    QImage source(4, 3, QImage::Format_RGB32);
    source.fill(QColor::fromRgb(Ink));
    const auto box = [](int x1, int y1, int x2, int y2) {
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    };
    // Boxes are given by their first and last pixels. The last copy spans columns 18 to 21 and
    // rows -1 to 1, of which 18 to 19 and 0 to 1 remain.
    const Case cases[] = {
        {"rectangle", [](Platform::TCanvas& c) { c.Rectangle(2, 3, 7, 9); }, box(2, 3, 6, 8)},
        {"ellipse", [](Platform::TCanvas& c) { c.Ellipse(1, 2, 17, 12); }, box(1, 2, 16, 11)},
        {"polygon",
         [](Platform::TCanvas& c) {
             c.Polygon({{2, 0}, {12, 0}, {7, 10}});
         },
         box(2, 0, 12, 10)},
        {"copy",
         [&](Platform::TCanvas& c) { c.CopyRect(QRect(5, 6, 4, 3), source, source.rect()); },
         box(5, 6, 8, 8)},
        {"rectangle over the edge", [](Platform::TCanvas& c) { c.Rectangle(-5, -5, 40, 3); },
         box(0, 0, 19, 2)},
        {"ellipse over the edge", [](Platform::TCanvas& c) { c.Ellipse(15, 15, 30, 30); },
         box(15, 15, 19, 19)},
        {"polygon over the edge",
         [](Platform::TCanvas& c) {
             c.Polygon({{-10, 19}, {30, 19}, {10, 40}});
         },
         box(0, 19, 19, 19)},
        {"copy over the edge",
         [&](Platform::TCanvas& c) { c.CopyRect(QRect(18, -1, 4, 3), source, source.rect()); },
         box(18, 0, 19, 1)},
    };
    for (const Case& c : cases) {
        // Fresh paper, or Covered would still find the shapes of earlier cases.
        bitmap.fill(QColor::fromRgb(Paper));
        std::vector<QRect> reported;
        canvas.OnChange = [&](const QRect& touched) { reported.push_back(touched); };
        c.draw(canvas);
        // One report for a whole shape, not one for each part; stopping here also keeps
        // reported[0] from being read when there is none.
        ASSERT_EQ(reported.size(), 1u) << c.name;
        EXPECT_EQ(reported[0], c.box) << c.name;
        EXPECT_TRUE(reported[0].contains(Covered())) << c.name << ": pixels drawn outside";
    }
}

TEST_F(CanvasTest, AShapeOutsideTheBitmapReportsNothing) {
    int reports = 0;
    canvas.OnChange = [&](const QRect&) { ++reports; };
    // The second corner is excluded, so this ends at column -1; the ellipse starts at column 20,
    // one past the last.
    canvas.Rectangle(-10, -10, 0, 5);
    canvas.Ellipse(20, 0, 30, 10);
    canvas.Polygon({{0, 25}, {10, 25}, {5, 30}});
    EXPECT_EQ(reports, 0);
    canvas.Rectangle(-10, -10, 1, 1);
    EXPECT_EQ(reports, 1) << "one pixel inside is a change";
}
