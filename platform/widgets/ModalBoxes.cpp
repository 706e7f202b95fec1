// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ModalBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace Platform {
namespace {
// Shows the program's message boxes through one replaceable step. ShowInformation and AskYesCancel
// build a QMessageBox on the stack, give it its spoken text and worded buttons, and pass it to
// ShowModal, which calls the installed runner or, without one, exec. The runner and the words are
// shared by all boxes, and a box takes the words as it is built.
ModalRunner& Runner() {
    static ModalRunner runner;
    return runner;
}

TBoxButtons& ButtonWords() {
    static TBoxButtons words;
    return words;
}
} // namespace

void SetBoxButtons(const TBoxButtons& words) {
    ButtonWords() = words;
}

void SetModalRunner(ModalRunner runner) {
    Runner() = std::move(runner);
}

int ShowModal(QDialog& dialog) {
    return Runner() ? Runner()(dialog) : dialog.exec();
}

namespace {
// The box's text label is the one a screen reader reads as its message.
void SayInstead(QMessageBox& box, const QString& spoken) {
    if (spoken.isEmpty()) return;
    // The box may hold other labels, such as its icon, so the message is found by its text.
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == box.text()) label->setAccessibleName(spoken);
}
} // namespace

void ShowInformation(QWidget* parent, const QString& text, const QString& spoken) {
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text,
                    QMessageBox::NoButton, parent);
    SayInstead(box, spoken);
    box.addButton(ButtonWords().Ok, QMessageBox::AcceptRole);
    ShowModal(box);
}

bool AskYesCancel(QWidget* parent, const QString& text, const QString& spoken) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::NoButton, parent);
    SayInstead(box, spoken);
    QPushButton* yes = box.addButton(ButtonWords().Yes, QMessageBox::YesRole);
    box.addButton(ButtonWords().Cancel, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    ShowModal(box);
    // The clicked button decides, not ShowModal's result: closing with Cancel, or a runner that
    // clicks nothing, gives False.
    return box.clickedButton() == yes;
}

} // namespace Platform
