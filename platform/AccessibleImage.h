// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;
class TImage;

// What a screen reader learns of an image control and of its parts (TImageParts), and what
// the game tells it. Nothing here costs anything while no screen reader listens.
namespace Platform {

// A screen reader, or a test standing for one, takes what the window tells.
bool ScreenReaderListening();
// Once, before the first window is shown.
void InstallAccessibleImages();
// The keyboard moved to another part of the control.
void TellFocusedPart(TImage& image);
// What stands on a part changed, and so its name.
void TellPartRenamed(TImage& image, int part);
// A part was selected or is no more.
void TellPartSelection(TImage& image, int part);
// A sentence for the listener, about something that happened in the window of `from`.
void Announce(QWidget& from, const QString& sentence);

} // namespace Platform
