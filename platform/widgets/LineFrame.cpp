// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/LineFrame.h"

#include "platform/widgets/DeviceLines.h"

namespace Platform {

TLineFrame::TLineFrame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

// The lines stand just outside the device pixels of what the frame holds, which the window
// places by its own rule: a frame placed by its own outer edge would leave a pixel of the
// window between it and its content where the two rules round apart.
void TLineFrame::paintEvent(QPaintEvent*) {
    TDeviceLines lines(*this);
    const int line = lines.Line();
    const QRect inside = lines.Device(contentsRect());
    lines.Outline(inside.adjusted(-line, -line, line, line), palette().color(QPalette::WindowText));
}

} // namespace Platform
