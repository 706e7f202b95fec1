// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace Platform {

// A plain box frame one line wide around what it holds, drawn in device pixels: each side
// touches the device pixels of the frame's inside and is as wide as a canvas's lines, so on a
// fractional ratio it meets the canvas it surrounds, one width on all four sides.
class TLineFrame : public QFrame {
    Q_OBJECT
  public:
    explicit TLineFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Platform
