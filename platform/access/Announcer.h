// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace Platform {

// Sentences for a screen reader about what just happened in a window. Qt has no announcement
// event; what a screen reader speaks whatever has the focus is a notification being shown. So
// each sentence becomes the name of a hidden notification inside a hidden status bar, and that
// notification is reported as shown. Sentences of one turn of the event loop are spoken as one
// (a second showing of the same object in a turn would be taken for a repeat and dropped), and
// the notifications take turns, so each keeps its words until the screen reader has read them.
class TAnnouncer : public QWidget {
    Q_OBJECT
  public:
    explicit TAnnouncer(QWidget* window);
    void Say(const QString& sentence);
    QString Last() const { return last; }

  private:
    void Speak();
    QTimer speakSoon;
    QStringList pending;
    int next = 0;
    QString last;
};

// One notification, the role a screen reader gives it.
class TAnnouncement : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
};

// A screen reader, or a test standing for one, takes what the window tells.
bool ScreenReaderListening();
// A sentence for the listener, about something that happened in the window of `from`. Costs
// nothing while no screen reader listens.
void Announce(QWidget& from, const QString& sentence);
// What was last spoken for that window, as one utterance; empty before the first.
QString LastAnnouncement(QWidget& from);

} // namespace Platform
