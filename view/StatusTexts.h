// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QLabel;

// Shows a label's text in the face colour of the stones of colour C.
void ShowInStoneColor(QLabel* label, uint8_t C);
