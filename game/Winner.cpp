// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "app/Windlg.h"

#include "platform/widgets/ModalBoxes.h"
#include "view/StatusTexts.h"
#include "view/Texts.h"

#include <limits>

namespace {

// A score never wraps round: past the largest 16-bit value it stays there.
void RaiseScore(int16_t& score) {
    if (score < std::numeric_limits<int16_t>::max()) ++score;
}

bool AnyStoneOn(const TPoints& points, int16_t first, int16_t last) {
    for (int16_t P = first; P <= last; ++P)
        if (points[P].Count > 0) return true;
    return false;
}

} // namespace

void TMainForm::CkWinner() {
    const bool redWon = Points[RedTray].Count == 15;
    const bool blueWon = !redWon && Points[BlueTray].Count == 15;
    if (!redWon && !blueWon) return;

    setWindowTitle(Texts::CaptionAtEnd + ModeText);
    TWinner winner;
    const int16_t redBefore = RedWins, blueBefore = BlueWins;
    DrawBoard();
    Board->update();
    GameOver = true;
    ForgetGame();
    if (redWon) {
        RaiseScore(RedWins);
        winner.Player->setText(Texts::RedWonOne);
        if (Points[BlueTray].Count == 0) {
            RaiseScore(RedWins);
            winner.Salutation->setText(Texts::Congratulations);
            winner.Player->setText(Texts::RedWonTwo);
            if (AnyStoneOn(Points, 1, 6)) {
                RaiseScore(RedWins);
                winner.Player->setText(Texts::RedWonThree);
            }
        }
    } else {
        RaiseScore(BlueWins);
        winner.Salutation->setText(ComputerMode ? Texts::NotBeatingMe : Texts::Congratulations);
        winner.Player->setText(Texts::BlueWonOne);
        if (Points[RedTray].Count == 0) {
            RaiseScore(BlueWins);
            winner.Player->setText(Texts::BlueWonTwo);
            if (AnyStoneOn(Points, 19, 24)) {
                RaiseScore(BlueWins);
                winner.Player->setText(Texts::BlueWonThree);
            }
        }
    }
    UpdateWins();
    TellWinner(redWon ? Red : Blue, int16_t(redWon ? RedWins - redBefore : BlueWins - blueBefore));
    ShowInStoneColor(winner.Player, redWon ? Red : Blue);
    Platform::ShowModal(winner);
}

void TMainForm::ClearBtnClick() {
    BlueWins = 0;
    RedWins = 0;
    UpdateWins();
}
