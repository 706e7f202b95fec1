// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Main.h"

#include <Qt>

// A player's keys on the board, through Qt Test's key events: they reach the board control as
// real key presses would, after the window's key preview.
namespace KeyPlay {

void Press(TMainForm& form, Qt::Key key);
// Walks the mark to a place with the arrow keys, as a player would: up or down to its row,
// then along it.
void MarkTo(TMainForm& form, int16_t place);
// Enter on a place: walk there, then press Return.
void EnterOn(TMainForm& form, int16_t place);

} // namespace KeyPlay
