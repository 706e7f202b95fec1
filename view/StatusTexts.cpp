// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/StatusTexts.h"
#include "app/Main.h"
#include "view/BoardColors.h"
#include "view/Texts.h"

#include <QLabel>
#include <QPalette>

void TMainForm::UpdatePlayer() {
    QString turn;
    if (!BlueTurn)
        turn = Texts::TurnOfRed;
    else if (ComputerMode)
        turn = Texts::TurnOfComputer;
    else
        turn = Texts::TurnOfBlue;
    setWindowTitle(Texts::CaptionInPlay + ModeText + turn);
    NameWindow(TurnWords());
}

// The window as a listener hears it: the mode and whose turn, in proper Turkish.
void TMainForm::NameWindow(const QString& state) {
    setAccessibleName(
        (ComputerMode ? Texts::WindowVersusComputer : Texts::WindowTwoPlayers).arg(state));
}

// A box read whole, each of its lines in proper Turkish: the labels as a screen reader names
// them, and all of them as the box's description, which it reads as the box opens.
void SpeakLabels(QWidget& box, const QString& title) {
    QStringList lines;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().trimmed().isEmpty()) continue;
        label->setAccessibleName(Texts::Spoken(label->text()));
        lines << label->accessibleName();
    }
    box.setAccessibleName(title);
    box.setAccessibleDescription(lines.join(QLatin1Char(' ')));
}

void TMainForm::ShowCaptionAtEnd() {
    setWindowTitle(Texts::CaptionAtEnd + ModeText);
}

void TMainForm::UpdateMoves() {
    QString caption;
    if (MovesLeft != 0) {
        for (int i = 1; i <= 4; ++i)
            if (!Dice[i].Used) caption += QString::number(Dice[i].Value) + QLatin1Char(' ');
    }
    MovesLbl->setText(caption);
    MovesLbl->setAccessibleName(caption.isEmpty() ? Texts::NoDiceToPlay
                                                  : Texts::DiceToPlay.arg(caption.trimmed()));
}

void TMainForm::UpdateWins() {
    BlueWinsLbl->setText(QString::number(BlueWins));
    RedWinsLbl->setText(QString::number(RedWins));
    BlueWinsLbl->setAccessibleName(Texts::BlueScore.arg(BlueWins));
    RedWinsLbl->setAccessibleName(Texts::RedScore.arg(RedWins));
}

void ShowInStoneColor(QLabel* label, uint8_t C) {
    // Works on a copy of the label's palette, so its other colour roles are kept.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, C == Red ? BoardColors::Fuchsia : BoardColors::Blue);
    label->setPalette(palette);
}
