// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/StoneCutouts.h"
#include "game/GameTypes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

// A stone put down as a cut-out leaves the pixels of drawing it there, wherever its box's edges
// fall: at whole and fractional ratios, ones the screens of the other tests never have among them.
namespace {
QImage Bitmap(double ratio) {
    constexpr int size = 60; // board pixels: every box corner below and its stone
    QImage bitmap(int(std::ceil(size * ratio)), int(std::ceil(size * ratio)), QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
    bitmap.fill(0xFF123456);
    return bitmap;
}

struct Case {
    double ratio;
    TStonePose pose;
    uint8_t player;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return "Ratio" + std::to_string(int(std::lround(c.ratio * 100))) +
           (c.pose == TStonePose::Standing ? "Standing" : "Flat") +
           (c.player == Red ? "Red" : "Blue");
}

class StoneCutoutsTest : public testing::TestWithParam<Case> {};
} // namespace

TEST_P(StoneCutoutsTest, PutsDownThePixelsOfDrawingTheStoneThere) {
    const Case c = GetParam();
    QImage drawn = Bitmap(c.ratio), put = Bitmap(c.ratio);
    Platform::TCanvas drawing(drawn), putting(put);
    TStoneCutouts cutouts;
    // Each corner over the stones before, so a pixel too many or too few shows at once; ten
    // places a side take every way the edges of ratios in tenths and quarters fall.
    for (int X = 0; X < 10; ++X)
        for (int Y = 0; Y < 10; ++Y) {
            DrawStoneShape(drawing, X, Y, c.pose, c.player);
            putting.PutCutout(cutouts.Of(c.ratio, X, Y, c.pose, c.player), QPoint(X, Y));
            ASSERT_EQ(put, drawn) << "ratio " << c.ratio << ", stone at (" << X << ", " << Y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(
    RatiosPosesPlayers, StoneCutoutsTest,
    testing::Values(Case{1, TStonePose::Standing, Red}, Case{1, TStonePose::Flat, Blue},
                    Case{1.1, TStonePose::Standing, Blue}, Case{1.1, TStonePose::Flat, Red},
                    Case{1.25, TStonePose::Flat, Red}, Case{4.0 / 3, TStonePose::Standing, Red},
                    Case{1.5, TStonePose::Standing, Red}, Case{1.5, TStonePose::Flat, Blue},
                    Case{1.75, TStonePose::Standing, Blue}, Case{2, TStonePose::Standing, Red},
                    Case{2.5, TStonePose::Flat, Blue}, Case{3, TStonePose::Standing, Blue}),
    CaseName);

// The window moves between screens: the cut-outs of the ratio before must not be put down.
TEST(StoneCutoutsRatioTest, OneCanvasAfterAnotherOfOtherRatios) {
    TStoneCutouts cutouts;
    for (const double ratio : {1.0, 2.0, 1.5, 1.0}) {
        QImage drawn = Bitmap(ratio), put = Bitmap(ratio);
        Platform::TCanvas drawing(drawn), putting(put);
        DrawStoneShape(drawing, 3, 4, TStonePose::Standing, Red);
        putting.PutCutout(cutouts.Of(ratio, 3, 4, TStonePose::Standing, Red), QPoint(3, 4));
        EXPECT_EQ(put, drawn) << "ratio " << ratio;
    }
}
