// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "view/Texts.h"

#include <limits>

namespace {

// A score never wraps round: past the largest 16-bit value it stays there.
void RaiseScore(int16_t& score) {
    if (score < std::numeric_limits<int16_t>::max()) ++score;
}

// Both ends are included, and stones of either colour count.
bool AnyStoneOn(const TPoints& points, int16_t first, int16_t last) {
    for (int16_t P = first; P <= last; ++P)
        if (points[P].Count > 0) return true;
    return false;
}

// A win scores 1, 2 when the loser has borne off no stone, 3 when it also has a stone left in
// the winner's home board.
int16_t WinPoints(const TPoints& points, uint8_t winner) {
    if (points[winner == Red ? BlueTray : RedTray].Count > 0) return 1;
    const bool inHome = winner == Red ? AnyStoneOn(points, 1, 6) : AnyStoneOn(points, 19, 24);
    return inHome ? 3 : 2;
}

} // namespace

void TMainForm::CkWinner() {
    const bool redWon = Points[RedTray].Count == 15;
    const bool blueWon = !redWon && Points[BlueTray].Count == 15;
    if (!redWon && !blueWon) return;

    ShowCaptionAtEnd();
    NameWindow(Texts::WinnerSpokenTitle);
    const uint8_t winner = redWon ? Red : Blue;
    const int16_t points = WinPoints(Points, winner);
    int16_t& score = redWon ? RedWins : BlueWins;
    const int16_t before = score;
    DrawBoard();
    Board->update();
    GameOver = true;
    for (int16_t i = 0; i < points; ++i) RaiseScore(score);
    UpdateWins();
    KeepTheWin();
    TellWinner(winner, int16_t(score - before));
    ShowWinner(winner, points);
    GiveFocusBack();
}

void TMainForm::ClearBtnClick() {
    BlueWins = 0;
    RedWins = 0;
    UpdateWins();
    Tell(Texts::ScoreCleared);
}
