// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

namespace {
// These colours carry no alpha byte, so a raw QImage pixel, which has one on top, must be masked
// with 0xFFFFFF before it can equal any of them.
constexpr QRgb Aqua = 0x00FFFF, Black = 0x000000, Gray = 0x808080, Silver = 0xC0C0C0,
               White = 0xFFFFFF, Fuchsia = 0xFF00FF, Maroon = 0x800000, BlueFace = 0x0000FF,
               Navy = 0x000080;

struct Probe {
    int x, y;
    QRgb color;
    const char* what;
};
} // namespace

// SetUp hands over an empty board, so what a probe finds comes from the test's own stones and
// drawing calls. The probes rely on columns 40 pixels wide: point 1 covers x = 40 to 79 with its
// centre at 60, the bar covers 280 to 319, and point 7 starts at 320. The upper points run back
// the other way, so 24 stands above 1 and 13 above 12.
class BoardDrawingTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        ClearBoard();
    }
    void ExpectPixels(std::initializer_list<Probe> probes) {
        for (const Probe& p : probes)
            EXPECT_EQ(Pixel(p.x, p.y), p.color) << p.what << " at (" << p.x << ", " << p.y
                                                << ") is " << std::hex << Pixel(p.x, p.y);
    }
};

TEST_F(BoardDrawingTest, FrameAndTrianglesOfAnEmptyBoard) {
    form->DrawBoard();
    ExpectPixels({
        {39, 100, Black, "tray column line"},
        {39, 400, Black, "tray column line"},
        {280, 100, Black, "bar's left line"},
        {319, 400, Black, "bar's right line"},
        {20, 200, Black, "line above the gap"},
        {20, 251, Black, "line below the gap"},
        {20, 225, Aqua, "gap between trays"},
        {300, 100, Aqua, "empty bar"},
        {140, 300, Gray, "odd point 3"},
        {180, 300, Silver, "even point 4"},
        {540, 100, Gray, "odd point 13"},
        {500, 100, Silver, "even point 14"},
        {60, 260, Gray, "tip of point 1"},
        {60, 192, Silver, "tip of point 24"},
        {122, 300, Aqua, "beside a triangle"},
        {200, 226, Aqua, "middle strip"},
        {20, 100, Aqua, "empty blue tray"},
        {20, 400, Aqua, "empty red tray"},
    });
}

TEST_F(BoardDrawingTest, StonesShowFaceAndRimAndLaterLayersCoverEarlierOnes) {
    Put(3, Red, 1);
    Put(14, Blue, 1);
    // A sixth stone starts a second layer, 7 rows above the first. Its top edge is at 406, so y =
    // 441 is 35 rows down, on its rim; for stone 1, whose top is at 413, the same row is 28 rows
    // down, on the face. Maroon there shows that the later stone was drawn last.
    Put(6, Red, 6);
    form->DrawBoard();
    ExpectPixels({
        {140, 429, Fuchsia, "red face"},
        {140, 449, Maroon, "red rim"},
        {500, 15, BlueFace, "blue face"},
        {500, 36, Navy, "blue rim"},
        {140, 410, Gray, "above the stone"},
        {260, 441, Maroon, "rim of stone 6 over face of stone 1"},
    });
}

TEST_F(BoardDrawingTest, TraysStackFromTheirEdge) {
    Put(RedTray, Red, 1);
    Put(BlueTray, Blue, 15);
    form->DrawBoard();
    ExpectPixels({
        {20, 415, Maroon, "single red tray stone, dark top"},
        {20, 440, Fuchsia, "single red tray stone, light bottom"},
        {20, 405, Aqua, "above the single red stone"},
        {20, 3, Navy, "first blue tray stone"},
        {20, 175, BlueFace, "light half of the 15th blue stone"},
        {20, 185, Aqua, "below the blue stack"},
    });

    // Only the tray is drawn again here, over the picture with one stone in it. Fifteen stones
    // share the rows between 265 and the bottom edge, about 12 each, although a single stone shows
    // from 415 to 440 at least.
    Put(RedTray, Red, 15);
    form->DrawPoint(RedTray);
    ExpectPixels({
        {20, 275, Maroon, "first of 15 red tray stones"},
        {20, 265, Aqua, "above the red stack"},
        {20, 449, Fuchsia, "last red tray stone at the bottom"},
    });
}

TEST_F(BoardDrawingTest, HighlightWhitensBackgroundsButNotStones) {
    Put(3, Red, 1);
    Put(RedBar, Red, 1);
    Put(BlueTray, Blue, 1);
    form->DrawBoard();
    // The flag takes effect when a place is drawn, so it is set after DrawBoard and only around
    // the three redraws. Blue's bar is not among them and stays aqua.
    form->Highlight = true;
    for (int16_t P : {int16_t(3), RedBar, BlueTray}) form->DrawPoint(P);
    form->Highlight = false;
    ExpectPixels({
        {140, 300, White, "highlighted triangle"},
        {122, 300, Aqua, "beside it stays aqua"},
        {140, 429, Fuchsia, "stone on it"},
        {300, 100, White, "highlighted bar"},
        {280, 100, Black, "bar's frame line"},
        {300, 15, Fuchsia, "stone on the bar"},
        {20, 190, White, "highlighted tray"},
        {20, 15, BlueFace, "stone in the tray"},
        {300, 300, Aqua, "the other bar"},
    });
}

TEST_F(BoardDrawingTest, DiceStandInTheMiddleStripOfTheMoversHalf) {
    SetDice({3, 5});
    for (const bool blueTurn : {false, true}) {
        // The fresh board wipes the dice of the pass before; otherwise Red's die would still stand
        // at x = 420 when Blue's pass expects that half to be empty.
        form->DrawBoard();
        form->BlueTurn = blueTurn;
        form->DrawDice();
        // The second die stands 80 pixels to the right of the first: at 400 and 480 for Red, at 80
        // and 160 for Blue.
        const int first = blueTurn ? 80 : 400;
        const QImage& board = form->Board->Picture;
        EXPECT_EQ(board.copy(first, 206, 40, 40), form->Dice3->Picture) << "blue " << blueTurn;
        EXPECT_EQ(board.copy(first + 80, 206, 40, 40), form->Dice5->Picture) << "blue " << blueTurn;
        const int other = blueTurn ? 400 : 80;
        EXPECT_EQ(Pixel(other + 20, 226), Aqua) << "no die on the other half";
    }
}

TEST_F(BoardDrawingTest, DiePicturesDifferAndShowTheirColours) {
    const Platform::TImage* dice[] = {form->Dice1, form->Dice2, form->Dice3,
                                      form->Dice4, form->Dice5, form->Dice6};
    for (int a = 0; a < 6; ++a) {
        const QImage& picture = dice[a]->Picture;
        ASSERT_EQ(picture.size(), QSize(40, 40)) << "Dice" << a + 1;
        EXPECT_EQ(picture.pixel(0, 39) & 0xFFFFFF, Aqua) << "Dice" << a + 1 << " background";
        EXPECT_EQ(picture.pixel(6, 14) & 0xFFFFFF, White) << "Dice" << a + 1 << " front face";
        for (int b = a + 1; b < 6; ++b) EXPECT_NE(picture, dice[b]->Picture);
    }
}

TEST_F(BoardDrawingTest, DragPicturesMatchTheDrawnStone) {
    Put(3, Red, 1);
    Put(4, Blue, 1);
    form->DrawBoard();
    const QImage& board = form->Board->Picture;
    // The blocks are the 38 by 38 stones at their corners, one pixel inside the columns that start
    // at 120 and 160.
    const QImage redOnBoard = board.copy(121, 413, 38, 38);
    const QImage blueOnBoard = board.copy(161, 413, 38, 38);
    const QImage& mask = form->MaskImage->Picture;
    for (int y = 0; y < 38; ++y) {
        for (int x = 0; x < 38; ++x) {
            const bool stone = (mask.pixel(x, y) & 0xFFFFFF) == Black;
            // Black in the mask marks the stone, white what lies around it. Only stone pixels are
            // compared with the board, because the surroundings there show the triangles, while
            // the red drag picture is black outside the stone.
            if (!stone) {
                ASSERT_EQ(mask.pixel(x, y) & 0xFFFFFF, White) << x << "," << y;
                ASSERT_EQ(form->RedStone->Picture.pixel(x, y) & 0xFFFFFF, Black) << x << "," << y;
                continue;
            }
            ASSERT_EQ(form->RedStone->Picture.pixel(x, y), redOnBoard.pixel(x, y)) << x << "," << y;
            ASSERT_EQ(form->BlueStone->Picture.pixel(x, y), blueOnBoard.pixel(x, y))
                << x << "," << y;
        }
    }
}
