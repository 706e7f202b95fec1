// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/FormFixture.h"

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QObject;

// A screen reader's ear on the offscreen platform: while one lives, accessibility is on and
// every accessible event the game sends is recorded as it arrives.
class TScreenReader {
  public:
    TScreenReader();
    ~TScreenReader();
    TScreenReader(const TScreenReader&) = delete;
    TScreenReader& operator=(const TScreenReader&) = delete;

    // One event: its kind, the object or the child it is about, and the name that object has
    // when the event arrives.
    struct THeard {
        QAccessible::Event Type;
        QObject* Object;
        int Child;
        QString Name;
        QAccessible::Role Role;
    };
    std::vector<THeard> Heard;
    std::vector<THeard> Of(QAccessible::Event type) const;
    // The sentences a screen reader speaks: each notification shown, once the event loop has
    // sent them.
    QStringList Spoken();
};

// The window shown for two players with a screen reader listening.
class ShownListeningFixture : public ShownTwoPlayerFixture {
  protected:
    void SetUp() override {
        ShownTwoPlayerFixture::SetUp();
        reader = std::make_unique<TScreenReader>();
    }
    void TearDown() override {
        reader.reset();
        ShownTwoPlayerFixture::TearDown();
    }
    std::unique_ptr<TScreenReader> reader;
};
