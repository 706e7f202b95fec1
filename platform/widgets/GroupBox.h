// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace Platform {

// A group box with an etched frame on the box's outer edges, a grey line with a white one a
// pixel below and right of it; the frame's top line runs through the middle of the title, and
// the title is cut into it at the left.
class TGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    TGroupBox(const QString& title, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Height of the frame's top line below the box's top edge.
    int FrameTop() const;
};

} // namespace Platform
