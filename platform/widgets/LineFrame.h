// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace Platform {

// A plain box frame one line wide, drawn in device pixels by the canvas's rule: each side
// stands where its pixel's edge falls on the screen and is as wide as the canvas's lines, so
// on a fractional ratio it is as crisp as a canvas it surrounds, one width on all four sides.
class TLineFrame : public QFrame {
    Q_OBJECT
  public:
    explicit TLineFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Platform
