// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace Platform {

// The application's help file; a relative name lies beside the program.
void SetHelpFile(const QString& name);

// Why the help file could not be shown: the file, and the system's reason, empty when the
// file does not exist.
struct THelpFailure {
    QString Path;
    QString Reason;
};

// Shows the contents page of the help file (HTML) in a window of its own that does not block
// the owner. False, with what failed, when it cannot be read.
bool ShowHelpContents(QWidget* owner, THelpFailure& failure);

// Where the help window's frame goes: to the right of the owner's frame, level with its top,
// where the screen has room for it there; otherwise in the middle of the screen. Kept on the
// screen as far as its size allows. On a screen of a pixel ratio whose top-left corner is
// `origin`, beside the owner means beside its device pixels: the system rounds a window's place
// and size to them, so the first point right of the owner may fall on its last device column.
QPoint HelpWindowPlace(QRect ownerFrame, QSize helpFrame, QRect screen, qreal ratio = 1,
                       QPoint origin = {});

} // namespace Platform
