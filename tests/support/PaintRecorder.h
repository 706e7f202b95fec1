// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRegion>
#include <vector>

// Records what the widgets it watches are asked to repaint, one entry a paint event, in order.
class PaintRecorder : public QObject {
  public:
    struct Paint {
        const QObject* widget;
        QRegion region;
    };
    std::vector<Paint> paints;

    void Watch(QObject* widget) { widget->installEventFilter(this); }
    // The regions of the widget's paint events, and their union.
    std::vector<QRegion> PaintsOf(const QObject* widget) const;
    QRegion PaintedOf(const QObject* widget) const;
    // How many paint events went to watched widgets other than this one.
    int PaintsBesides(const QObject* widget) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
