// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Windlg.h"

#include "app/Main.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/ModalBoxes.h"
#include "view/StatusTexts.h"

#include "platform/widgets/WindowPlace.h"
#include "view/Fonts.h"
#include "view/Texts.h"

#include <QStyle>

// Builds the box that announces a finished game and fills it in for one result. The constructor
// lays out a fixed-size dialog with stand-by texts, asking for a title bar with no close button;
// ShowWinner makes a new box on each call and puts in the final words before showing it.
TWinner::TWinner(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Winner"));
    setWindowTitle(Texts::WinnerTitle);
    setFont(GameFont(13, true));
    setFixedSize(364, 107);

    Salutation = Platform::MakeLabel(this, QStringLiteral("Salutation"), Texts::Congratulations,
                                     QRect(14, 8, 337, 18), Qt::AlignCenter);
    Player = Platform::MakeLabel(this, QStringLiteral("Player"), Texts::ResultPlaceholder,
                                 QRect(14, 29, 337, 20), Qt::AlignCenter);
    // Fetched from the style once, when the first box is made, and shared by later ones.
    static const QIcon okGlyph = style()->standardIcon(QStyle::SP_DialogOkButton);
    BitBtn1 = new QPushButton(okGlyph, Texts::Ok, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(141, 64, 81, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    Platform::CentreOnScreen(*this);
}

// The box at the end of a game: who won and by how many points, in the winner's colour.
void TMainForm::ShowWinner(uint8_t winner, int16_t points) {
    static const QString* const redWon[] = {&Texts::RedWonOne, &Texts::RedWonTwo,
                                            &Texts::RedWonThree};
    static const QString* const blueWon[] = {&Texts::BlueWonOne, &Texts::BlueWonTwo,
                                             &Texts::BlueWonThree};
    TWinner box;
    // When Blue is a person, the constructor's congratulations stay.
    if (winner == Blue && ComputerMode) box.Salutation->setText(Texts::NotBeatingMe);
    // Points must be 1 to 3, since they index three-entry tables: Red winning by 2 reads
    // redWon[1], RedWonTwo. A winner other than Red takes Blue's table.
    box.Player->setText(*(winner == Red ? redWon : blueWon)[points - 1]);
    ShowInStoneColor(box.Player, winner);
    SpeakLabels(box, Texts::WinnerSpokenTitle);
    Platform::ShowModal(box);
}
