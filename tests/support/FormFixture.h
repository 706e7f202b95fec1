// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Main.h"
#include "support/Positions.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// What a modal dialog showed, recorded instead of blocking.
struct ShownDialog {
    QString Kind;     // "message", "question", or the dialog's object name, e.g. "Winner"
    QString Text;     // message text, or the winner's result line
    QString Answered; // caption of the button the stand-in pressed in a message box
    QString Salutation;
    QColor TextColor; // colour of the winner's result line
    QString Caption;  // main window caption while the dialog was open
    QString Score;    // "blue:red" while the dialog was open
};

// A real main form on the offscreen platform, its modal dialogs answered at once and recorded.
class FormFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TMainForm> form;
    std::vector<ShownDialog> shown;
    // How the stand-in answers a question box: its default button (Yes), or Cancel.
    enum class Answer { Yes, Cancel };
    Answer answer = Answer::Yes;

    QStringList ShownTexts() const;
    // The shared position helpers, on this fixture's form.
    void ClearBoard() { ::ClearBoard(*form); }
    void Put(int16_t place, uint8_t color, int16_t count) { ::Put(*form, {place, color, count}); }
    void SetPosition(const std::vector<Stones>& stacks) { ::SetPosition(*form, stacks); }
    // Sets an unplayed roll of the given values (two, or four for a double).
    void SetDice(std::initializer_list<int16_t> values);
    int16_t StonesOf(uint8_t color) const;
    QRgb Pixel(int x, int y) const;

    // Marks die i as played earlier in the turn.
    void MarkUsed(int16_t i);
};

// The window shown at a new game for two players, as the mouse tests need it.
class ShownTwoPlayerFixture : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->ComputerMode = false;
        form->NewGame();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};
