// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "view/BoardColors.h"
#include "view/BoardGeometry.h"
#include "view/StoneShape.h"

#include <array>
#include <functional>

using BoardColors::Aqua, BoardColors::Black, BoardColors::Gray, BoardColors::Silver,
    BoardColors::White;
using namespace BoardGeometry;

// Where the stones of a place stand: each one's box corner, the device pixels it stands below
// that corner, its pose and player.
using TStonePainter = std::function<void(int X, int Y, int shift, TStonePose pose, uint8_t player)>;

namespace {

// A layer's stones are laid out in device pixels from the first one, the one at the rim: a
// lower stack rises from it, an upper one hangs from it.
void EachStandingStone(const TMainForm& form, int16_t P, double ratio, const TStonePainter& paint) {
    const TPointInfo& point = form.Points[P];
    if (point.Color == NoColor) return;
    const int direction = P <= 12 ? -1 : 1;
    for (int16_t i = 1; i <= point.Count; ++i) {
        const TSmallPoint corner = form.StoneToXY(P, i);
        const int steps = direction * ((i - 1) % StonesPerLayer);
        paint(corner.X, corner.Y, StoneShift(corner.Y, steps, StonePitch, ratio),
              TStonePose::Standing, point.Color);
    }
}

// Tray stones lie flat, each over most of the one before. Blue's stack hangs from the top edge;
// Red's ends at the bottom and grows upwards: each is laid out from the one at the tray's edge.
void EachTrayStone(int16_t P, int16_t count, double ratio, const TStonePainter& paint) {
    const bool blueTray = P == BlueTray;
    int Y = blueTray ? StoneInset : LowestRedTrayStone - TrayStonePitch * (count - 1);
    for (int16_t i = 1; i <= count; ++i) {
        const int steps = blueTray ? i - 1 : i - count;
        paint(StoneInset, Y, StoneShift(Y, steps, TrayStonePitch, ratio), TStonePose::Flat,
              blueTray ? Blue : Red);
        Y += TrayStonePitch;
    }
}

// The frame rectangles reach past the bitmap's edges, so only their inner lines show. First
// the board's last pixel column and what lies past the right and bottom edges, which no place
// covers: the device pixels a fractional ratio leaves there, and whatever a stone carried over
// the edge left behind.
void DrawFrame(Platform::TCanvas& canvas) {
    constexpr int outside = -1, below = BoardHeight + 2;
    canvas.SetColor(Aqua);
    canvas.Rectangle(BoardWidth - 1, outside, BoardWidth + 2, below);
    canvas.Rectangle(outside, BoardHeight, BoardWidth + 2, below);
    canvas.BrushColor = Aqua;
    canvas.PenColor = Black;
    canvas.Rectangle(outside, outside, ColumnWidth, below);
    canvas.Rectangle(BarLeft, outside, BarLeft + ColumnWidth, below);
    canvas.Rectangle(outside, UpperTip, ColumnWidth, LowerTip);
}

// A place without its stones: a tray, or the background of a bar or a point and a point's
// triangle.
void DrawEmptyPlace(Platform::TCanvas& canvas, int16_t P, bool highlight) {
    if (P == RedTray || P == BlueTray) {
        canvas.SetColor(highlight ? White : Aqua);
        if (P == BlueTray)
            canvas.Rectangle(0, 0, TrayWidth, UpperTip);
        else
            canvas.Rectangle(0, LowerTip, TrayWidth, BottomEdge);
        return;
    }
    const int X0 = ColumnLeft(P);
    const int T = P >= 13 ? 0 : HalfHeight;
    const bool bar = P == BlueBar || P == RedBar;
    canvas.SetColor(bar && highlight ? White : Aqua);
    if (bar) {
        // Narrower, so the bar column's black frame lines stay standing.
        canvas.Rectangle(X0 + FrameLine, T, X0 + ColumnWidth - FrameLine, T + HalfHeight);
        return;
    }
    canvas.Rectangle(X0, T, X0 + ColumnWidth, T + HalfHeight);
    canvas.SetColor(highlight ? White : (P % 2 != 0 ? Gray : Silver));
    if (P >= 13)
        canvas.Polygon({{X0, 0}, {X0 + ColumnWidth, 0}, {X0 + ColumnWidth / 2, UpperTip}});
    else
        canvas.Polygon(
            {{X0, BottomEdge}, {X0 + ColumnWidth, BottomEdge}, {X0 + ColumnWidth / 2, LowerTip}});
}

} // namespace

void TMainForm::DrawStone(int16_t X, int16_t Y, uint8_t C) {
    DrawStoneShape(Board->Canvas, X, Y, TStonePose::Standing, C);
}

void TMainForm::DrawStones(int16_t P) {
    Platform::TCanvas& canvas = Board->Canvas;
    EachStandingStone(*this, P, canvas.Ratio(),
                      [&canvas](int X, int Y, int shift, TStonePose pose, uint8_t C) {
                          DrawStoneShape(canvas, X, Y, pose, C, shift);
                      });
}

void TMainForm::DrawHomeStones(int16_t P) {
    Platform::TCanvas& canvas = Board->Canvas;
    DrawEmptyPlace(canvas, P, Highlight);
    EachTrayStone(P, Points[P].Count, canvas.Ratio(),
                  [&canvas](int X, int Y, int shift, TStonePose pose, uint8_t C) {
                      DrawStoneShape(canvas, X, Y, pose, C, shift);
                  });
}

void TMainForm::DrawPoint(int16_t P) {
    if (P == RedTray || P == BlueTray) {
        DrawHomeStones(P);
        return;
    }
    DrawEmptyPlace(Board->Canvas, P, Highlight);
    DrawStones(P);
}

// The stones go onto the empty board in the order of their places, as DrawBoardFromScratch
// draws them: no place's background or triangle reaches a stone of another place. The empty
// board is not highlighted, so a highlighted board is drawn from scratch; so is one whose empty
// board is not made yet for the bitmap's size and ratio.
void TMainForm::DrawBoard() {
    Platform::TCanvas& canvas = Board->Canvas;
    TellChangedPlaces();
    if (Highlight || !EmptyBoard.Fits(Board->Picture)) {
        DrawBoardFromScratch();
        return;
    }
    canvas.PutCutout(EmptyBoard);
    const qreal ratio = canvas.Ratio();
    const auto put = [&](int X, int Y, int shift, TStonePose pose, uint8_t C) {
        canvas.PutCutout(StoneCutouts.Of(ratio, X, Y, pose, C), QPoint(X, Y), QPoint(0, shift));
    };
    EachTrayStone(RedTray, Points[RedTray].Count, ratio, put);
    for (int16_t P = BlueBar; P <= RedBar; ++P) EachStandingStone(*this, P, ratio, put);
    EachTrayStone(BlueTray, Points[BlueTray].Count, ratio, put);
}

void TMainForm::DrawBoardFromScratch() {
    DrawFrame(Board->Canvas);
    for (int16_t P = RedTray; P <= BlueTray; ++P) DrawPoint(P);
}

// At the board's pixel ratio; drawn again with the other pictures when the ratio changes.
void TMainForm::DrawEmptyBoard() {
    EmptyBoard.Draw(Board->Picture, [](Platform::TCanvas& canvas) {
        DrawFrame(canvas);
        for (int16_t P = RedTray; P <= BlueTray; ++P) DrawEmptyPlace(canvas, P, false);
    });
}

void TMainForm::DrawDice() {
    int X = BlueTurn ? BlueDiceLeft : RedDiceLeft;
    for (int i = 1; i <= 2; ++i) {
        if (const Platform::TImage* picture = DieFace(Dice[i].Value)) {
            const int w = picture->width();
            const int h = picture->height();
            const int Y = UpperTip + (LowerTip - UpperTip - h) / 2;
            Board->Canvas.CopyRect(QRect(X, Y, w, h), picture->Picture, picture->rect());
        }
        X += DicePitch;
    }
}

// The picture of a die's face, none for a die not yet rolled.
Platform::TImage* TMainForm::DieFace(int16_t value) const {
    const std::array<Platform::TImage*, 6> faces{Dice1, Dice2, Dice3, Dice4, Dice5, Dice6};
    return value >= 1 && value <= 6 ? faces[value - 1] : nullptr;
}

// Before a modal box, so the board it talks about is on screen while it is open.
void TMainForm::RepaintBoardNow() {
    Board->repaint();
}
