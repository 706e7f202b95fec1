// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Image.h"
#include "support/MouseDrag.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

using namespace MouseDrag;

namespace {
// A bare control whose handlers write down what reaches them; places left of x = 50 accept.
class ImageControlTest : public testing::Test {
  protected:
    QWidget window;
    // The window is the parent and deletes the control, so no test does.
    Platform::TImage* image = new Platform::TImage(&window, QStringLiteral("Image"), 100, 100);
    QStringList events;
    // Read by the press handler at each press, so a test can change them between two drags.
    bool startDrag = true, immediate = false;

    void SetUp() override {
        window.resize(200, 200);
        image->OnMouseDown = [this](int x, int y) {
            events << QStringLiteral("down %1,%2").arg(x).arg(y);
            // The drag is asked for from inside the press handler. With immediate false it waits
            // for the mouse to move.
            if (startDrag) image->BeginDrag(immediate);
        };
        image->OnDragOver = [this](int x, int y, bool& accept) {
            // The answer goes back through the reference; x = 50 itself is already refused.
            accept = x < 50;
            events << QStringLiteral("over %1,%2").arg(x).arg(y);
        };
        image->OnDragDrop = [this](int x, int y) {
            events << QStringLiteral("drop %1,%2").arg(x).arg(y);
        };
        image->OnEndDrag = [this] { events << QStringLiteral("end"); };
        image->OnDblClick = [this] { events << QStringLiteral("double-click"); };
    }
};
} // namespace

TEST_F(ImageControlTest, ADragStartsOnMovingAndDropsOnlyWhereAccepted) {
    Press(image, {10, 10});
    Release(image, {10, 10});
    // No "over" and no "drop", yet "end" still comes: OnEndDrag also follows a drag that never got
    // moving.
    EXPECT_EQ(events, QStringList({"down 10,10", "end"})) << "released before moving";

    events.clear();
    Drag(image, {10, 10}, {30, 10}, 2);
    // Two steps from 10 to 30 stop at 20 and 30. The release at 30 adds no second "over", as the
    // mouse is already there.
    EXPECT_EQ(events, QStringList({"down 10,10", "over 20,10", "over 30,10", "drop 30,10", "end"}));

    events.clear();
    Drag(image, {10, 10}, {70, 10}, 2);
    EXPECT_EQ(events, QStringList({"down 10,10", "over 40,10", "over 70,10", "end"}));

    events.clear();
    Press(image, {10, 10});
    MoveTo(image, {20, 10});
    // The last move, at 20, was accepted; the release at 60 asks again, is refused, and so nothing
    // drops.
    Release(image, {60, 10}); // the release point is reported before the drop is decided
    EXPECT_EQ(events, QStringList({"down 10,10", "over 20,10", "over 60,10", "end"}));
}

TEST_F(ImageControlTest, LeavingIsReportedOnceAndNothingDropsOutside) {
    Press(image, {10, 10});
    // The first point outside is reported (-5, then 150) and the next one is not (-20, 160);
    // coming back to 30 makes the second leaving count anew.
    for (const QPoint p : {QPoint(20, 10), QPoint(-5, 10), QPoint(-20, 10), QPoint(30, 10),
                           QPoint(150, 150), QPoint(160, 150)})
        MoveTo(image, p);
    Release(image, {-40, 10});
    EXPECT_EQ(events, QStringList({"down 10,10", "over 20,10", "over -5,10", "over 30,10",
                                   "over 150,150", "end"}));
}

TEST_F(ImageControlTest, WithoutBeginDragOrWithAnImmediateOne) {
    startDrag = false;
    Drag(image, {10, 10}, {30, 10}, 2);
    EXPECT_EQ(events, QStringList({"down 10,10"}));

    events.clear();
    startDrag = true;
    immediate = true;
    Press(image, {10, 10});
    // Dragging before any move, so the release on the same spot is reported and drops, unlike the
    // waiting drag in the first test.
    EXPECT_TRUE(image->Dragging());
    Release(image, {10, 10});
    EXPECT_EQ(events, QStringList({"down 10,10", "over 10,10", "drop 10,10", "end"}));
    EXPECT_FALSE(image->Dragging());
}

TEST_F(ImageControlTest, APressAfterALostReleaseEndsTheOldDragFirst) {
    Press(image, {10, 10});
    MoveTo(image, {20, 10});
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 30),
                      image->mapToGlobal(QPointF(30, 30)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // A second press with no release between. sendEvent returns once it is handled, and "end" has
    // to stand before the new "down".
    QCoreApplication::sendEvent(image, &press);
    EXPECT_EQ(events, QStringList({"down 10,10", "over 20,10", "end", "down 30,30"}));
    // The second press began a drag of its own, which this ends before the fixture goes.
    Release(image, {30, 30});
}

TEST_F(ImageControlTest, OnlyTheLeftButtonDoubleClicks) {
    // Without drags the lists hold presses and double-clicks only, with no "end" after each
    // release.
    startDrag = false;
    struct Case {
        Qt::MouseButton button;
        QStringList expected;
    };
    const Case cases[] = {
        {Qt::LeftButton, {"down 10,10", "double-click", "down 10,10"}},
        {Qt::RightButton, {"down 10,10", "down 10,10"}},
        {Qt::MiddleButton, {"down 10,10", "down 10,10"}},
    };
    // The second press of a pair counts as a press with every button; for the left one the
    // double-click is reported before it.
    for (const Case& c : cases) {
        events.clear();
        // As the system reports a double-click: press, release, double-click, release.
        QTest::mousePress(image, c.button, {}, {10, 10});
        QTest::mouseRelease(image, c.button, {}, {10, 10});
        QTest::mouseDClick(image, c.button, {}, {10, 10});
        QTest::mouseRelease(image, c.button, {}, {10, 10});
        EXPECT_EQ(events, c.expected) << c.button;
    }
}

TEST_F(ImageControlTest, EscEndsAHeldDragWithoutADropAndGoesNoFurther) {
    int keysSeenByTheWindow = 0;
    struct KeyCounter : QObject {
        int& count;
        explicit KeyCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) ++count;
            // False lets the event travel on, so counting does not change what the window does
            // with a key.
            return false;
        }
    } windowKeys(keysSeenByTheWindow);
    window.installEventFilter(&windowKeys);

    struct Case {
        const char* when;
        std::vector<QPoint> moves;
        QStringList expected;
    };
    const Case cases[] = {
        {"over a place that accepts", {{20, 10}}, {"down 10,10", "over 20,10", "end"}},
        {"outside the control",
         {{20, 10}, {150, 10}},
         {"down 10,10", "over 20,10", "over 150,10", "end"}},
        {"before the mouse moved", {}, {"down 10,10", "end"}},
    };
    for (const Case& c : cases) {
        events.clear();
        Press(image, {10, 10});
        for (const QPoint p : c.moves) MoveTo(image, p);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(image->Dragging()) << c.when;
        // No override cursor may be left behind once Esc has ended the drag.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.when;
        MoveTo(image, {30, 10});
        Release(image, {30, 10});
        EXPECT_EQ(events, c.expected) << c.when << ": the release after Esc finds no drag";
    }
    EXPECT_EQ(keysSeenByTheWindow, 0) << "Esc during a drag goes no further";
    // Also proves that the counter works: the zero above would mean little if the filter never saw
    // a key.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(keysSeenByTheWindow, 1) << "without a drag Esc is the window's";
}
