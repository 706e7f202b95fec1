// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QLabel;
class QString;
class QWidget;

// Shows a label's text in the face colour of the stones of colour C.
void ShowInStoneColor(QLabel* label, uint8_t C);
// Names a box and its labels for a screen reader in proper Turkish, so it reads them whole.
void SpeakLabels(QWidget& box, const QString& title);
