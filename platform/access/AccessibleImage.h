// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;

namespace Platform {

// What a screen reader learns of an image control and of its parts (TImageParts). Nothing here
// costs anything while no screen reader listens.

class TImage;

// What a screen reader finds of an image control (installed by InstallAccessibleRoles).
QAccessibleInterface* MakeImageAccessible(TImage* image);
// The keyboard moved to another part of the control.
void TellFocusedPart(TImage& image);
// What stands on a part changed, and so its name.
void TellPartRenamed(TImage& image, int part);
// A part was selected or is no more.
void TellPartSelection(TImage& image, int part);

} // namespace Platform
