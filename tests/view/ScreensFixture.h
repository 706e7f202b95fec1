// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/FormFixture.h"

#include <QScreen>
#include <QTest>
#include <cmath>

// The window on offscreen screens of several pixel ratios (screens.json gives each a logical
// DPI, which Qt turns into the ratio); the first, at ratio 1, is where it opens.
class ScreensFixture : public ShownTwoPlayerFixture {
  protected:
    // The screen at a ratio, other than the one the window is on when there are two.
    static QScreen* ScreenAt(double ratio, const QScreen* besides = nullptr) {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->devicePixelRatio() == ratio && screen != besides) return screen;
        return nullptr;
    }
    // Moves the window onto a screen of that ratio, as a player drags it there.
    [[nodiscard]] testing::AssertionResult MoveToScreen(double ratio) {
        QScreen* screen = ScreenAt(ratio, form->screen());
        if (!screen)
            return testing::AssertionFailure()
                   << "no screen at ratio " << ratio << ": run with screens.json";
        form->move(screen->geometry().topLeft() + QPoint(20, 20));
        if (!QTest::qWaitFor([&] { return form->screen() == screen; }, 2000))
            return testing::AssertionFailure() << "the window did not reach ratio " << ratio;
        QCoreApplication::processEvents();
        return testing::AssertionSuccess();
    }
    double Ratio() const { return form->Board->PixelRatio(); }
    int Edge(int x) const { return int(std::floor(x * Ratio() + 0.5)); }
    int LineWidth() const { return std::max(1, int(std::floor(Ratio()))); }
    // A device pixel of the board.
    QRgb DevicePixel(int x, int y) const { return form->Board->Picture.pixel(x, y) & 0xFFFFFF; }
};
