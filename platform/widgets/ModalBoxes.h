// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace Platform {

// Every modal dialog of the program is shown through ShowModal, so tests can install a runner
// that records the dialog and answers it without blocking. Without one, the dialog runs for real.
using ModalRunner = std::function<int(QDialog& dialog)>;
void SetModalRunner(ModalRunner runner);
int ShowModal(QDialog& dialog);

// The words on the boxes' buttons, given by the program before its first box. The boxes' title is
// the application's name.
struct TBoxButtons {
    QString Ok;
    QString Yes;
    QString Cancel;
};
void SetBoxButtons(const TBoxButtons& words);

// Information box with a single OK button; a screen reader hears `spoken` in place of the text
// when it is given.
void ShowInformation(QWidget* parent, const QString& text, const QString& spoken = {});
// Confirmation with Yes (the default) and Cancel; True when the answer is Yes.
bool AskYesCancel(QWidget* parent, const QString& text, const QString& spoken = {});

} // namespace Platform
