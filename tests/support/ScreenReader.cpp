// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScreenReader.h"

#include <QCoreApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {
// Qt takes a plain function as update handler, with no room for an object, so Record finds the
// reader here. One pointer means one reader at a time.
TScreenReader* Listening = nullptr;

void Record(QAccessibleEvent* event) {
    if (!Listening) return;
    QAccessibleInterface* target = event->accessibleInterface();
    // Name and role are read now, since the object may be renamed or gone when a test looks at
    // Heard.
    Listening->Heard.push_back({event->type(), event->object(), event->child(),
                                target ? target->text(QAccessible::Name) : QString(),
                                target ? target->role() : QAccessible::NoRole});
}

// What a screen reader's arrival does on a desktop; the offscreen platform has no bridge to
// do it.
void SetActive(bool active) {
    if (QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(active);
}
} // namespace

TScreenReader::TScreenReader() {
    // The pointer and handler are in place before accessibility goes on, so events sent by the
    // switch itself are heard. The destructor undoes the steps in reverse.
    Listening = this;
    QAccessible::installUpdateHandler(Record);
    SetActive(true);
}

TScreenReader::~TScreenReader() {
    SetActive(false);
    QAccessible::installUpdateHandler(nullptr);
    Listening = nullptr;
}

QStringList TScreenReader::Spoken() {
    // Queued notifications must be delivered before Heard is searched. Heard is not emptied, so a
    // later call returns the earlier sentences again.
    QCoreApplication::processEvents();
    QStringList spoken;
    for (const THeard& event : Of(QAccessible::ObjectShow))
        if (event.Role == QAccessible::Notification) spoken << event.Name;
    return spoken;
}

std::vector<TScreenReader::THeard> TScreenReader::Of(QAccessible::Event type) const {
    std::vector<THeard> found;
    for (const THeard& event : Heard)
        if (event.Type == type) found.push_back(event);
    return found;
}
