// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

#include "app/Windlg.h"
#include "platform/widgets/ModalBoxes.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {
// The button a player would press: the default one, or the one that cancels.
QAbstractButton* ButtonFor(QMessageBox& box, bool cancel) {
    if (cancel) {
        // A button with the reject role wins; the escape button is only the fallback.
        for (QAbstractButton* button : box.buttons())
            if (box.buttonRole(button) == QMessageBox::RejectRole) return button;
        return box.escapeButton();
    }
    if (box.defaultButton()) return box.defaultButton();
    // Without a default button, a lone button is the only clear choice. With several, or none, the
    // result is null and the runner clicks nothing.
    const QList<QAbstractButton*> buttons = box.buttons();
    return buttons.size() == 1 ? buttons.front() : nullptr;
}
} // namespace

void FormFixture::SetUp() {
    // The runner is installed before the form is built, so that a dialog opened during
    // construction is answered and recorded too.
    Platform::SetModalRunner([this](QDialog& dialog) {
        ShownDialog record;
        // The form pointer is still null while the constructor runs, and again during the reset in
        // TearDown; a dialog shown then is recorded without caption and score.
        record.Caption = form ? form->windowTitle() : QString();
        if (form)
            record.Score =
                QStringLiteral("%1:%2").arg(form->BlueWinsLbl->text(), form->RedWinsLbl->text());
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            const bool question = box->icon() == QMessageBox::Question;
            record.Kind = question ? QStringLiteral("question") : QStringLiteral("message");
            record.Text = box->text();
            // Answer::Cancel applies to question boxes only; a plain message still gets its
            // default button.
            if (QAbstractButton* button = ButtonFor(*box, question && answer == Answer::Cancel)) {
                record.Answered = button->text();
                button->click();
            }
            shown.push_back(record);
            // The click has set the box's result, so the caller gets the code of the pressed
            // button.
            return box->result();
        }
        if (auto* winner = qobject_cast<TWinner*>(&dialog)) {
            record.Kind = winner->objectName();
            record.Text = winner->Player->text();
            record.Salutation = winner->Salutation->text();
            record.TextColor = winner->Player->palette().color(QPalette::WindowText);
        }
        shown.push_back(record);
        return int(QDialog::Accepted);
    });
    form = std::make_unique<TMainForm>();
}

void FormFixture::TearDown() {
    // The form goes first, so that a dialog it opens while closing still meets the runner.
    form.reset();
    Platform::SetModalRunner(nullptr);
}

QStringList FormFixture::ShownTexts() const {
    QStringList texts;
    for (const ShownDialog& dialog : shown) texts << dialog.Text;
    return texts;
}

void FormFixture::SetDice(std::initializer_list<int16_t> values) {
    // Dice count from 1, and at most four values fit. {3, 5} fills dice 1 and 2, marks 3 and 4 as
    // used and leaves two moves.
    int i = 1;
    for (int16_t value : values) form->Dice[i++] = {value, false};
    for (; i <= 4; ++i) form->Dice[i].Used = true;
    form->MovesLeft = static_cast<int16_t>(values.size());
}

int16_t FormFixture::StonesOf(uint8_t color) const {
    int16_t stones = 0;
    for (int16_t P = RedTray; P <= BlueTray; ++P)
        if (form->Points[P].Color == color) stones += form->Points[P].Count;
    return stones;
}

QRgb FormFixture::Pixel(int x, int y) const {
    // The mask drops the alpha byte, so opaque red, 0xFFFF0000, compares as 0xFF0000.
    return form->Board->Picture.pixel(x, y) & 0xFFFFFF;
}

void FormFixture::MarkUsed(int16_t i) {
    // A die already used must not lower MovesLeft a second time.
    if (form->Dice[i].Used) return;
    form->Dice[i].Used = true;
    form->MovesLeft -= 1;
}
