// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "view/BoardColors.h"
#include "view/BoardGeometry.h"
#include "view/StoneShape.h"

using namespace BoardColors;

void DrawStoneShape(TCanvas& canvas, int X, int Y, const QColor& rim, const QColor& face) {
    canvas.SetColor(rim);
    canvas.Ellipse(X, Y + 6, X + 38, Y + 38);
    canvas.SetColor(face);
    canvas.Ellipse(X, Y, X + 38, Y + 32);
}

void TMainForm::DrawStone(int16_t X, int16_t Y, uint8_t C) {
    if (C == Red)
        DrawStoneShape(Board->Canvas, X, Y, Maroon, Fuchsia);
    else
        DrawStoneShape(Board->Canvas, X, Y, Navy, BoardColors::Blue);
}

void TMainForm::DrawStones(int16_t P) {
    if (Points[P].Color == NoColor) return;
    for (int16_t i = 1; i <= Points[P].Count; ++i) {
        const TSmallPoint corner = StoneToXY(P, i);
        DrawStone(corner.X, corner.Y, Points[P].Color);
    }
}

namespace {

// The frame rectangles reach past the bitmap's edges, so only their inner lines show.
void DrawFrame(TCanvas& canvas) {
    canvas.BrushColor = Aqua;
    canvas.PenColor = Black;
    canvas.Rectangle(-1, -1, 40, 455);
    canvas.Rectangle(280, -1, 320, 455);
    canvas.Rectangle(-1, 200, 40, 252);
}

// A place without its stones: a tray, or the background of a bar or a point and a point's
// triangle.
void DrawEmptyPlace(TCanvas& canvas, int16_t P, bool highlight) {
    if (P == RedTray || P == BlueTray) {
        canvas.SetColor(highlight ? White : Aqua);
        if (P == BlueTray)
            canvas.Rectangle(0, 0, 39, 200);
        else
            canvas.Rectangle(0, 252, 39, 452);
        return;
    }
    const int X0 = ColumnLeft(P);
    const int T = P >= 13 ? 0 : 226;
    const bool bar = P == BlueBar || P == RedBar;
    canvas.SetColor(bar && highlight ? White : Aqua);
    if (bar) {
        // Narrower, so the bar column's black frame lines stay standing.
        canvas.Rectangle(X0 + 1, T, X0 + 39, T + 226);
        return;
    }
    canvas.Rectangle(X0, T, X0 + 40, T + 226);
    canvas.SetColor(highlight ? White : (P % 2 != 0 ? Gray : Silver));
    if (P >= 13)
        canvas.Polygon({{X0, 0}, {X0 + 40, 0}, {X0 + 20, 200}});
    else
        canvas.Polygon({{X0, 452}, {X0 + 40, 452}, {X0 + 20, 252}});
}

// Tray stones lie flat: dark ellipse above, light one 6 pixels lower, 10 pixels apart.
void DrawTrayStones(TCanvas& canvas, int16_t P, int16_t count) {
    const bool blueTray = P == BlueTray;
    const QColor& rim = blueTray ? Navy : Maroon;
    const QColor& face = blueTray ? BoardColors::Blue : Fuchsia;
    int Y = blueTray ? 1 : 423 - 10 * count;
    for (int16_t i = 1; i <= count; ++i) {
        canvas.SetColor(rim);
        canvas.Ellipse(1, Y, 39, Y + 32);
        canvas.SetColor(face);
        canvas.Ellipse(1, Y + 6, 39, Y + 38);
        Y += 10;
    }
}

} // namespace

void TMainForm::DrawHomeStones(int16_t P) {
    DrawEmptyPlace(Board->Canvas, P, Highlight);
    DrawTrayStones(Board->Canvas, P, Points[P].Count);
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
// board is not highlighted, so a highlighted board is drawn from scratch.
void TMainForm::DrawBoard() {
    if (Highlight) {
        DrawBoardFromScratch();
        return;
    }
    Board->Canvas.CopyBackdrop(EmptyBoard);
    DrawTrayStones(Board->Canvas, RedTray, Points[RedTray].Count);
    for (int16_t P = BlueBar; P <= RedBar; ++P) DrawStones(P);
    DrawTrayStones(Board->Canvas, BlueTray, Points[BlueTray].Count);
}

void TMainForm::DrawBoardFromScratch() {
    DrawFrame(Board->Canvas);
    for (int16_t P = RedTray; P <= BlueTray; ++P) DrawPoint(P);
}

// At the board's pixel ratio; drawn again with the other pictures when the ratio changes.
void TMainForm::DrawEmptyBoard() {
    EmptyBoard.Draw(Board->Picture, [](TCanvas& canvas) {
        DrawFrame(canvas);
        for (int16_t P = RedTray; P <= BlueTray; ++P) DrawEmptyPlace(canvas, P, false);
    });
}

void TMainForm::DrawDice() {
    int X = BlueTurn ? 80 : 400;
    for (int i = 1; i <= 2; ++i) {
        const auto* picture = findChild<TImage*>(QStringLiteral("Dice%1").arg(Dice[i].Value),
                                                 Qt::FindDirectChildrenOnly);
        if (picture) {
            const int w = picture->width();
            const int h = picture->height();
            Board->Canvas.CopyRect(QRect(X, 200 + (52 - h) / 2, w, h), picture->Picture,
                                   picture->rect());
        }
        X += 80;
    }
}

// Before a modal box, so the board it talks about is on screen while it is open.
void TMainForm::RepaintBoardNow() {
    Board->repaint();
}
