// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModalBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Platform {
namespace {
// Sends modal dialogs through one replaceable runner, held in a static that is built on first use.
// The message box helpers build their box on the stack and pass it to ShowModal.
ModalRunner& Runner() {
    static ModalRunner runner;
    return runner;
}
} // namespace

void SetModalRunner(ModalRunner runner) {
    Runner() = std::move(runner);
}

int ShowModal(QDialog& dialog) {
    // An empty std::function tests false, so setting an empty runner brings back exec().
    return Runner() ? Runner()(dialog) : dialog.exec();
}

void ShowInformation(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text,
                    QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
    ShowModal(box);
}

bool AskYesCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("Evet"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("İptal"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    ShowModal(box);
    // Asks for the clicked button, so closing the box without a click on Yes counts as Cancel.
    return box.clickedButton() == yes;
}

} // namespace Platform
