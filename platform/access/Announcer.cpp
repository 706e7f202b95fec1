// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/Announcer.h"

#include <QAccessible>
#include <QStatusBar>
#include <QTimer>

namespace Platform {
namespace {

// Turns sentences into accessibility events, one utterance per turn of the event loop. Announce
// finds the window's TAnnouncer or makes it, and Say queues the sentence and starts a zero timer.
// When that fires, Speak joins the queue into the name of the next hidden notification and reports
// it as shown.
constexpr int Notifications = 4;

} // namespace

// A screen reader names no role for a notification inside a status bar; it says the words.
TAnnouncer::TAnnouncer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    hide();
    auto* bar = new QStatusBar(this);
    bar->hide();
    speakSoon.setSingleShot(true);
    speakSoon.setInterval(0);
    connect(&speakSoon, &QTimer::timeout, this, [this] { Speak(); });
    for (int i = 0; i < Notifications; ++i) {
        auto* notification = new TAnnouncement(bar);
        notification->setObjectName(QStringLiteral("Announcement%1").arg(i));
        notification->hide();
    }
}

void TAnnouncer::Say(const QString& sentence) {
    // Tested before the sentence is added: a queue with something in it has its timer running
    // already.
    if (pending.isEmpty()) speakSoon.start();
    pending << sentence;
}

void TAnnouncer::Speak() {
    const QList<TAnnouncement*> notifications = findChildren<TAnnouncement*>();
    if (notifications.isEmpty()) return;
    TAnnouncement* notification = notifications[next];
    // With four notifications, next runs 0, 1, 2, 3 and then 0 again.
    next = (next + 1) % int(notifications.size());
    last = pending.join(QStringLiteral(". "));
    // The name must be set before the event, since the listener reads it from the widget.
    notification->setAccessibleName(last);
    pending.clear();
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

bool ScreenReaderListening() {
    return QAccessible::isActive();
}

void Announce(QWidget& from, const QString& sentence) {
    if (!ScreenReaderListening()) return;
    QWidget* window = from.window();
    // Direct children only, so that a child dialog's announcer is not taken for this window's.
    auto* announcer = window->findChild<TAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer) announcer = new TAnnouncer(window);
    announcer->Say(sentence);
}

QString LastAnnouncement(QWidget& from) {
    auto* announcer = from.window()->findChild<TAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer->Last() : QString();
}

} // namespace Platform
