// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/AccessibleRoles.h"

#include "platform/access/AccessibleImage.h"
#include "platform/access/Announcer.h"
#include "platform/widgets/Image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace Platform {
namespace {

// Qt asks for each class of an object, the most derived first, so a plain frame or widget here
// is one that no class of its own describes better. Qt calls a plain frame and a plain window
// a frame and a filler; a screen reader takes a frame for a window of its own, and since that
// one never becomes active, it would not follow the focus inside it.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String(TImage::staticMetaObject.className()))
        return MakeImageAccessible(static_cast<TImage*>(widget));
    if (className == QLatin1String(TAnnouncement::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("QFrame"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    static bool installed = false;
    if (installed) return;
    QAccessible::installFactory(RoleFactory);
    installed = true;
}

} // namespace Platform
