// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PaintRecorder.h"

#include <QPaintEvent>

std::vector<QRegion> PaintRecorder::PaintsOf(const QObject* widget) const {
    std::vector<QRegion> regions;
    // Widgets are compared by address and never dereferenced, so the records can still be queried
    // after a widget is gone.
    for (const Paint& paint : paints)
        if (paint.widget == widget) regions.push_back(paint.region);
    return regions;
}

QRegion PaintRecorder::PaintedOf(const QObject* widget) const {
    QRegion painted;
    // Areas painted more than once merge, so the union cannot show repeated painting; PaintsOf
    // can.
    for (const QRegion& region : PaintsOf(widget)) painted += region;
    return painted;
}

int PaintRecorder::PaintsBesides(const QObject* widget) const {
    int others = 0;
    for (const Paint& paint : paints) others += paint.widget == widget ? 0 : 1;
    return others;
}

bool PaintRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        paints.push_back({watched, static_cast<QPaintEvent*>(event)->region()});
    // Returning false passes the event on, so the widget still paints itself. The region was
    // copied because the event does not outlive its delivery.
    return false;
}
