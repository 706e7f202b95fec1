// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ScreensFixture.h"

#include "support/MouseDrag.h"
#include "view/BoardGeometry.h"

#include <map>
#include <vector>

using namespace MouseDrag;

// The board drawn at the device resolution of scaled screens, probed in device pixels.
namespace {
constexpr QRgb Aqua = 0x00FFFF, Black = 0x000000, Gray = 0x808080, Silver = 0xC0C0C0,
               Fuchsia = 0xFF00FF, Maroon = 0x800000, BlueFace = 0x0000FF, Navy = 0x000080;

struct Probe {
    int x, y; // device pixels
    QRgb color;
    const char* what;
};
} // namespace

class ScaledBoardTest : public ScreensFixture {
  protected:
    static bool IsStone(QRgb c) {
        return c == Fuchsia || c == Maroon || c == BlueFace || c == Navy;
    }
    void ExpectDevicePixels(const std::vector<Probe>& probes) {
        for (const Probe& p : probes)
            EXPECT_EQ(DevicePixel(p.x, p.y), p.color)
                << "ratio " << Ratio() << ": " << p.what << " at (" << p.x << ", " << p.y << ") is "
                << std::hex << DevicePixel(p.x, p.y);
    }
    // Lengths of the black runs along a device row or column.
    std::vector<int> BlackRuns(int fixed, bool alongRow) const {
        const QImage& picture = form->Board->Picture;
        std::vector<int> runs;
        int run = 0;
        const int length = alongRow ? picture.width() : picture.height();
        for (int i = 0; i <= length; ++i) {
            const bool black =
                i < length && (alongRow ? DevicePixel(i, fixed) : DevicePixel(fixed, i)) == Black;
            if (black) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        return runs;
    }
};

TEST_F(ScaledBoardTest, FrameLinesStandWhereTheRoundingRulePutsThem) {
    // Each line's device pixels and its neighbours on either side.
    const std::map<double, std::vector<Probe>> tables = {
        {2.0,
         {
             {77, 200, Aqua, "tray column, inside"},
             {78, 200, Black, "tray column line"},
             {79, 200, Black, "tray column line"},
             {80, 200, Aqua, "point 24's column"},
             {78, 800, Black, "tray column line, lower half"},
             {79, 800, Black, "tray column line, lower half"},
             {559, 200, Aqua, "point 19's column"},
             {560, 200, Black, "bar's left line"},
             {561, 200, Black, "bar's left line"},
             {562, 200, Aqua, "bar"},
             {637, 800, Aqua, "bar"},
             {638, 800, Black, "bar's right line"},
             {639, 800, Black, "bar's right line"},
             {640, 800, Aqua, "point 7's column"},
             {40, 399, Aqua, "blue tray"},
             {40, 400, Black, "line above the gap"},
             {40, 401, Black, "line above the gap"},
             {40, 402, Aqua, "gap between the trays"},
             {40, 501, Aqua, "gap between the trays"},
             {40, 502, Black, "line below the gap"},
             {40, 503, Black, "line below the gap"},
             {40, 504, Aqua, "red tray"},
         }},
        {1.5,
         {
             {58, 150, Aqua, "tray column, inside"},
             {59, 150, Black, "tray column line"},
             {60, 150, Aqua, "point 24's column"},
             {59, 600, Black, "tray column line, lower half"},
             {419, 150, Aqua, "point 19's column"},
             {420, 150, Black, "bar's left line"},
             {421, 150, Aqua, "bar"},
             {478, 600, Aqua, "bar"},
             {479, 600, Black, "bar's right line"},
             {480, 600, Aqua, "point 7's column"},
             {30, 299, Aqua, "blue tray"},
             {30, 300, Black, "line above the gap"},
             {30, 301, Aqua, "gap between the trays"},
             {30, 376, Aqua, "gap between the trays"},
             {30, 377, Black, "line below the gap"},
             {30, 378, Aqua, "red tray"},
         }},
    };
    for (const auto& [ratio, probes] : tables) {
        ASSERT_TRUE(MoveToScreen(ratio));
        ClearBoard();
        form->DrawBoard();
        ASSERT_EQ(Ratio(), ratio);
        ExpectDevicePixels(probes);
    }
}

// On every scaled screen, fractional ones too, the empty board's black lines are all equally
// wide: three across the rows of the board, two down the tray column. (Near the top and bottom
// edges the triangles' corners cover the bar's lines, at ratio 1 too.)
TEST_F(ScaledBoardTest, EveryFrameLineHasTheSameWidthAtEveryRatio) {
    for (const double ratio : {1.25, 1.5, 1.75, 2.0}) {
        ASSERT_TRUE(MoveToScreen(ratio));
        ClearBoard();
        form->DrawBoard();
        const std::vector<int> three(3, LineWidth()), two(2, LineWidth());
        for (const int y : {10, 100, 199, 252, 300, 440})
            EXPECT_EQ(BlackRuns(Edge(y), true), three) << "ratio " << ratio << ", row " << y;
        for (const int x : {0, 7, 20, 38})
            EXPECT_EQ(BlackRuns(Edge(x), false), two) << "ratio " << ratio << ", column " << x;
    }
}

TEST_F(ScaledBoardTest, StonesShowRimAndFaceInDevicePixels) {
    const std::map<double, std::vector<Probe>> tables = {
        {2.0,
         {
             {280, 858, Fuchsia, "red face"},
             {280, 826, Fuchsia, "top row of the red face"},
             {280, 825, Gray, "above the red stone"},
             {242, 857, Fuchsia, "leftmost column of the red face"},
             {241, 857, Aqua, "left of the red stone"},
             {280, 896, Maroon, "red rim"},
             {280, 901, Maroon, "lowest row of the red rim"},
             {280, 902, Gray, "below the red stone"},
             {1000, 34, BlueFace, "blue face"},
             {1000, 77, Navy, "lowest row of the blue rim"},
             {1000, 78, Silver, "below the blue stone"},
         }},
        {1.5,
         {
             {210, 644, Fuchsia, "red face"},
             {210, 620, Fuchsia, "top row of the red face"},
             {210, 619, Gray, "above the red stone"},
             {182, 643, Fuchsia, "leftmost column of the red face"},
             {181, 643, Aqua, "left of the red stone"},
             {210, 672, Maroon, "red rim"},
             {210, 676, Maroon, "lowest row of the red rim"},
             {210, 677, Gray, "below the red stone"},
             {750, 26, BlueFace, "blue face"},
             {750, 58, Navy, "lowest row of the blue rim"},
             {750, 59, Silver, "below the blue stone"},
         }},
    };
    for (const auto& [ratio, probes] : tables) {
        ASSERT_TRUE(MoveToScreen(ratio));
        SetPosition({{3, Red, 1}, {14, Blue, 1}});
        form->DrawBoard();
        ExpectDevicePixels(probes);
    }
}

// The left edge of point 5's triangle, row by row: it moves one device pixel at a time, as far
// as the edge runs, and where an enlarged picture would jump by whole board pixels.
TEST_F(ScaledBoardTest, TriangleEdgesStepOneDevicePixelAtATime) {
    for (const double ratio : {1.5, 2.0}) {
        ASSERT_TRUE(MoveToScreen(ratio));
        ClearBoard();
        form->DrawBoard();
        int previous = -1, travelled = 0, oddSteps = 0;
        for (int y = Edge(270); y < Edge(440); ++y) {
            int first = Edge(200);
            while (DevicePixel(first, y) != Gray) ++first;
            if (previous >= 0) {
                ASSERT_TRUE(previous - first == 0 || previous - first == 1)
                    << "ratio " << ratio << ", row " << y << ": from " << previous << " to "
                    << first;
                travelled += previous - first;
                if (previous != first && first % 2 != 0) ++oddSteps;
            }
            previous = first;
        }
        // From y 270 to 440 the edge runs 17 board pixels to the left.
        EXPECT_NEAR(travelled, 17 * ratio, 1.0) << "ratio " << ratio;
        EXPECT_GT(oddSteps, 4) << "ratio " << ratio << ": steps only at whole board pixels";
    }
}

// While a stone is carried at a ratio, the board outside its block is exactly the board
// without it, after every step; releasing it where it may not go leaves the board as before.
TEST_F(ScaledBoardTest, ACarriedStonesBlockIsRestoredExactly) {
    // The top stone of a stack of five stands furthest off its box at a fractional ratio.
    const struct { int16_t from, count; } stacks[] = {{8, 2}, {8, 5}, {13, 5}};
    for (const double ratio : {1.5, 2.0, 1.25, 1.75, 2.5, 3.0, 1.0})
        for (const auto& stack : stacks) {
            ASSERT_TRUE(MoveToScreen(ratio) || Ratio() == ratio);
            SetPosition({{stack.from, Red, stack.count}, {5, Blue, 2}, {19, Blue, 2}});
            SetDice({3, 1});
            form->DrawBoard();
            form->DrawLifted(stack.from); // as the pick-up draws it, the place's triangle included
            form->DrawDice();
            const QImage lifted = form->Board->Picture.copy();
            form->DrawBoard();
            form->DrawDice();
            const QImage before = form->Board->Picture.copy();

            Press(form->Board, TopStone(*form, stack.from));
            for (const int16_t over : {10, 11, 9}) {
                MoveTo(form->Board, Over(over));
                const int size = int(std::ceil(38 * ratio));
                const QRect block(Edge(form->StonePos.X), Edge(form->StonePos.Y), size, size);
                const QImage& picture = form->Board->Picture;
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        if (!block.contains(x, y)) {
                            ASSERT_EQ(picture.pixel(x, y), lifted.pixel(x, y))
                                << "ratio " << ratio << ", over " << over << ": " << x << "," << y;
                        }
                EXPECT_EQ(DevicePixel(block.center().x(), Edge(form->StonePos.Y + 16)), Fuchsia)
                    << "ratio " << ratio << ": the stone follows the pointer";
            }
            Release(form->Board, Over(5));
            EXPECT_EQ(form->Board->Picture, before) << "ratio " << ratio;
            EXPECT_EQ(form->Points[stack.from].Count, stack.count);
        }
}

// A stone carried over the board's right edge and released there, taken or refused, leaves
// nothing behind: after each release the board is the one a blank bitmap gets drawn, its last
// pixel column and the device pixels beyond it included. Stray pixels would pile up.
TEST_F(ScaledBoardTest, ReleasesAtTheRightEdgeLeaveTheBoardClean) {
    struct Release {
        int16_t from;
        QPoint at;     // where the pointer lets go; the stone is held by its left edge
        int16_t lands; // the place that then holds one more stone, or NoPlace
        const char* what;
    };
    const Release releases[] = {
        {14, {560, 100}, 13, "upper half, last pixel column, taken"},
        {13, {560, 300}, 12, "lower half, last pixel column, taken"},
        {14, {560, 300}, NoPlace, "lower half, last pixel column, refused"},
        {13, {560, 100}, NoPlace, "upper half, last pixel column, refused"},
        {14, {545, 60}, 13, "upper half, the pointer right of the column, taken"},
        {13, {545, 440}, 12, "lower half, the pointer right of the column, taken"},
        {14, {558, 440}, NoPlace, "lower half near the bottom edge, refused"},
    };
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        ASSERT_TRUE(MoveToScreen(ratio) || Ratio() == ratio);
        for (const Release& r : releases) {
            SetPosition({{r.from, Red, 2}, {5, Blue, 2}});
            SetDice({1, 3});
            form->DrawBoard();
            form->DrawDice();
            const QPoint top = TopStone(*form, r.from);
            Press(form->Board, top - QPoint(18, 0));
            MoveTo(form->Board, r.at - QPoint(0, 10));
            MoveTo(form->Board, r.at);
            MouseDrag::Release(form->Board, r.at);
            if (r.lands != NoPlace) {
                EXPECT_EQ(form->Points[r.lands].Count, 1) << r.what;
            }
            const QImage released = form->Board->Picture.copy();
            form->Board->SetSize(form->Board->width(), form->Board->height());
            form->DrawBoard();
            if (form->MovesLeft > 0) form->DrawDice();
            const QImage& fresh = form->Board->Picture;
            int stray = 0;
            for (int y = 0; y < fresh.height(); ++y)
                for (int x = 0; x < fresh.width(); ++x)
                    if (released.pixel(x, y) != fresh.pixel(x, y)) ++stray;
            EXPECT_EQ(stray, 0) << "ratio " << ratio << ", " << r.what;
        }
    }
}

// The opening's 30 stones at fractional ratios, each cut from its box: one picture for all, the
// same for Red and Blue but for the colours, where two heights once came out of the rounding.
TEST_F(ScaledBoardTest, EveryStoneIsOnePictureAtFractionalRatios) {
    // The stone's shape alone: white for a face pixel, gray for a rim pixel, black for the board.
    const auto shape = [this](QRect block) {
        QImage cut(block.size(), QImage::Format_RGB32);
        for (int y = 0; y < block.height(); ++y)
            for (int x = 0; x < block.width(); ++x) {
                const QRgb c = DevicePixel(block.x() + x, block.y() + y);
                const bool face = c == Fuchsia || c == BlueFace, rim = c == Maroon || c == Navy;
                cut.setPixel(x, y, face ? 0xFFFFFFFF : rim ? 0xFF808080 : 0xFF000000);
            }
        return cut;
    };
    for (const double ratio : {1.25, 1.75}) {
        ASSERT_TRUE(MoveToScreen(ratio));
        form->NewGame();
        const int size = int(std::ceil(38 * ratio)); // holds a stone wherever it stands
        QImage first;
        int stones = 0;
        for (int16_t P = 1; P <= 24; ++P)
            for (int16_t n = 1; n <= form->Points[P].Count; ++n) {
                // Cut from the stone's top row, which a stack laid out in device pixels may
                // move a pixel or two off its corner: up the middle from inside the stone.
                const TSmallPoint corner = form->StoneToXY(P, n);
                const int middle = Edge(corner.X + 19);
                int top = Edge(corner.Y + 19);
                while (IsStone(DevicePixel(middle, top - 1))) --top;
                const QImage cut = shape(QRect(Edge(corner.X), top, size, size));
                if (first.isNull()) first = cut;
                EXPECT_EQ(cut, first) << "ratio " << ratio << ": stone " << n << " of point " << P;
                ++stones;
            }
        EXPECT_EQ(stones, 30);
    }
}

// The box around the board, as the window shows it: one line on each side, as wide as the
// board's own lines, at whole and fractional ratios alike.
TEST_F(ScaledBoardTest, TheFrameAroundTheBoardHasTheBoardsLineWidthOnAllFourSides) {
    // The black pixels met first along a line of pixels, a few steps from its start at most:
    // the frame's width where the line crosses it, or 0 where the frame is missing.
    const auto blackRun = [](const QImage& window, QPoint from, QPoint step) {
        QPoint at = from;
        for (int i = 0; i < 5 && (window.pixel(at) & 0xFFFFFF) != Black; ++i) at += step;
        int run = 0;
        for (; window.rect().contains(at) && (window.pixel(at) & 0xFFFFFF) == Black; at += step)
            ++run;
        return run;
    };
    for (const double ratio : {1.25, 1.5, 1.75, 2.0}) {
        ASSERT_TRUE(MoveToScreen(ratio));
        ClearBoard();
        form->DrawBoard();
        const QImage window = form->grab().toImage();
        ASSERT_EQ(window.devicePixelRatio(), ratio);
        const QPoint frame = form->Panel2->geometry().topLeft() * ratio;
        const QSize size = form->Panel2->size() * ratio;
        // Across the middle of the blue tray and of the bar, from outside the frame inwards.
        const int row = int(100 * ratio), column = int((3 + 300) * ratio);
        const struct {
            QPoint from, step;
            const char* side;
        } sides[] = {
            {{frame.x() - 1, row}, {1, 0}, "left"},
            {{frame.x() + size.width() + 1, row}, {-1, 0}, "right"},
            {{column, 0}, {0, 1}, "top"},
            {{column, frame.y() + size.height() + 1}, {0, -1}, "bottom"},
        };
        for (const auto& side : sides)
            EXPECT_EQ(blackRun(window, side.from, side.step), LineWidth())
                << "ratio " << ratio << ", " << side.side;
    }
}

// Stacks laid out in device pixels: in a stack of five the gaps are all one width, and the
// stack is as high as at ratio 1 times the ratio, within two pixels; in a full tray each stone
// shows the same sliver. Read up and down the middle of a column.
TEST_F(ScaledBoardTest, StacksAndTraysAreEvenInDevicePixels) {
    // Runs of stone and of other pixels along a device column: (colour is stone, length).
    const auto runs = [this](int x, int from, int to) {
        std::vector<std::pair<bool, int>> found;
        for (int y = from; y < to; ++y) {
            const bool stone = IsStone(DevicePixel(x, y));
            if (found.empty() || found.back().first != stone)
                found.push_back({stone, 1});
            else
                ++found.back().second;
        }
        return found;
    };
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        ASSERT_TRUE(MoveToScreen(ratio));
        SetPosition({{6, Red, 5}, {13, Blue, 5}, {RedTray, Red, 15}, {BlueTray, Blue, 15}});
        form->DrawBoard();
        for (const int16_t P : {int16_t(6), int16_t(13)}) {
            const int x = Edge(ColumnLeft(P) + 20);
            const int from = P <= 12 ? Edge(226) : 0, to = P <= 12 ? Edge(453) : Edge(226);
            std::vector<std::pair<bool, int>> column = runs(x, from, to);
            // From the first stone to the last, without the board beyond them.
            while (!column.empty() && !column.front().first) column.erase(column.begin());
            while (!column.empty() && !column.back().first) column.pop_back();
            ASSERT_EQ(column.size(), 9u) << "ratio " << ratio << ", point " << P;
            int height = 0;
            for (std::size_t i = 0; i < column.size(); ++i) {
                height += column[i].second;
                if (!column[i].first) {
                    EXPECT_EQ(column[i].second, column[1].second)
                        << "ratio " << ratio << ", point " << P << ", gap " << i / 2 + 1;
                }
            }
            EXPECT_NEAR(height, (4 * 39 + 38) * ratio, 2) << "ratio " << ratio << ", point " << P;
        }
        // Tray stones: the dark top of each shows, the same number of pixels every time.
        for (const int16_t P : {int16_t(RedTray), int16_t(BlueTray)}) {
            const int x = Edge(20);
            const QRgb dark = P == RedTray ? Maroon : Navy;
            std::vector<int> starts;
            for (int y = 1; y < form->Board->Picture.height(); ++y)
                if (DevicePixel(x, y) == dark && DevicePixel(x, y - 1) != dark) starts.push_back(y);
            ASSERT_EQ(starts.size(), 15u) << "ratio " << ratio << ", tray " << P;
            for (std::size_t i = 2; i < starts.size(); ++i)
                EXPECT_EQ(starts[i] - starts[i - 1], starts[1] - starts[0])
                    << "ratio " << ratio << ", tray " << P << ", stone " << i + 1;
        }
    }
}
