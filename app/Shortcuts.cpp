// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "computer/PlaybackSpeed.h"
#include "view/Texts.h"

#include <QShortcut>

// Every command of the panel has a key, the desktop's usual one where there is one. None acts
// while the mouse carries a stone, since the drop would then land in another game.
void TMainForm::InstallShortcuts() {
    const struct {
        const char* Key;
        void (TMainForm::*Command)();
    } keys[] = {
        {"Ctrl+N", &TMainForm::NewBtnClick},     {"Ctrl+I", &TMainForm::AboutBtnClick},
        {"F1", &TMainForm::HelpBtnClick},        {"Ctrl+Q", &TMainForm::SpeedButton1Click},
        {"Ctrl+B", &TMainForm::VersusPCBtnKey},  {"Ctrl+K", &TMainForm::VersusHumanBtnKey},
        {"Ctrl+Del", &TMainForm::ClearBtnClick}, {"Ctrl+R", &TMainForm::SpeedButton2Click},
        {"Ctrl++", &TMainForm::PlayFaster},      {"Ctrl+=", &TMainForm::PlayFaster},
        {"Ctrl+-", &TMainForm::PlaySlower},
    };
    for (const auto& key : keys) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key.Key)), this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, command = key.Command] {
            if (!Board->DragRequested()) (this->*command)();
        });
    }
}

// As a click on the button: it goes down and the other comes up.
void TMainForm::VersusPCBtnKey() {
    VersusPCBtn->click();
}

void TMainForm::VersusHumanBtnKey() {
    VersusHumanBtn->click();
}

void TMainForm::PlayFaster() {
    ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    TellSpeed();
}

void TMainForm::PlaySlower() {
    ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    TellSpeed();
}

void TMainForm::TellSpeed() {
    Tell(Texts::SpeedIs.arg(PlaybackSpeed::Percent(ScrollBar1->value())));
}
