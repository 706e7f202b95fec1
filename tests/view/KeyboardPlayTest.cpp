// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"
#include "support/KeyPlay.h"
#include "support/MouseDrag.h"

#include "platform/system/Random.h"
#include "platform/widgets/ModalBoxes.h"
#include "support/Moves.h"
#include "view/BoardGeometry.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <random>

using namespace KeyPlay;

namespace {
// Neither value has an alpha byte, so a pixel must lose its own before the comparison: OnScreen
// turns 0xFFFFD700 into 0xFFD700 with its mask.
constexpr QRgb Fuchsia = 0xFF00FF, MarkYellow = 0xFFD700;
// The spaces at the end belong to the texts: the tests compare the recorded text for equality, so
// trimming one here makes them fail.
const QString BarFirst = QStringLiteral("Önce Kirigini Oynaman Gerek!  ");
const QString CannotPlay = QStringLiteral("Bunu oynayamazsin !!!     ");
const QString CloseQuestion = QStringLiteral("Tavlayi Kapamak Istiyormusunuz?");
} // namespace

// The window shown for two players, its boxes answered with the Return key as a player at the
// keyboard answers them; the answer is their default button (Yes for the closing question).
class KeyboardPlayTest : public ShownTwoPlayerFixture {
  protected:
    void SetUp() override {
        ShownTwoPlayerFixture::SetUp();
        // Stands in for the dialog's own event loop: the dialog is shown, one key is sent and
        // handled before keyClick returns, and the result goes back to the caller. The record is
        // stored before the key, so a box the key fails to close is still listed.
        Platform::SetModalRunner([this](QDialog& dialog) {
            ShownDialog record;
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            // A message box is known by its text; another dialog has an empty Text and is known by
            // its object name, such as "AboutBox" or "Winner".
            record.Kind = box ? QStringLiteral("message") : dialog.objectName();
            if (box) record.Text = box->text();
            shown.push_back(record);
            dialog.show();
            // Escape goes to message boxes only, and only while cancelQuestions is set; other
            // dialogs get Return even then. The flag is read at each dialog, so a test may set it
            // after SetUp.
            QTest::keyClick(&dialog, box && cancelQuestions ? Qt::Key_Escape : Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible())
                << "the key did not answer " << record.Kind.toStdString();
            return dialog.result();
        });
    }
    // A position with an unplayed roll for Red, drawn as after the roll.
    void Ready(std::initializer_list<Stones> stacks, std::initializer_list<int16_t> dice) {
        // Stacks and dice are in place before anything is drawn, so a Picture() taken straight
        // after Ready shows this position and can serve as the "before" of a comparison.
        SetPosition(stacks);
        SetDice(dice);
        form->CkAllHome();
        form->DrawBoard();
        form->DrawDice();
    }
    // A deep copy: later drawing on the board's bitmap cannot change a picture a test has kept.
    QImage Picture() const { return form->Board->Picture.copy(); }
    // grab() renders the widget with whatever its painting adds over the bitmap, so marks that
    // Picture() lacks are seen here. The point is used as a device pixel, which holds only at
    // ratio 1.
    QRgb OnScreen(QPoint at) const { return form->Board->grab().toImage().pixel(at) & 0xFFFFFF; }
    // Takes the corner of a stone and samples inside it: for a corner at (100, 50) it reads (119,
    // 66).
    QRgb FaceAt(TSmallPoint corner) const { return Pixel(corner.X + 19, corner.Y + 16); }
    bool cancelQuestions = false;
};

TEST_F(KeyboardPlayTest, ArrowsWalkThePlacesAsAPlayerSeesThem) {
    // Up and Down join places whose numbers add up to 25, as 13 and 12 do. The bars lie between 6
    // and 7 and between 18 and 19, and a key that would leave the board keeps the place, as Right
    // does on 12 and 13.
    const struct {
        int16_t from;
        Qt::Key key;
        int16_t to;
    } walks[] = {
        {1, Qt::Key_Right, 2},         {6, Qt::Key_Right, BlueBar},
        {BlueBar, Qt::Key_Right, 7},   {12, Qt::Key_Right, 12},
        {1, Qt::Key_Left, RedTray},    {RedTray, Qt::Key_Left, RedTray},
        {1, Qt::Key_Up, 24},           {24, Qt::Key_Down, 1},
        {24, Qt::Key_Up, 24},          {1, Qt::Key_Down, 1},
        {BlueBar, Qt::Key_Up, RedBar}, {RedTray, Qt::Key_Up, BlueTray},
        {BlueTray, Qt::Key_Right, 24}, {19, Qt::Key_Right, RedBar},
        {RedBar, Qt::Key_Right, 18},   {13, Qt::Key_Right, 13},
        {13, Qt::Key_Down, 12},        {18, Qt::Key_Left, RedBar},
    };
    for (const auto& walk : walks) {
        // The start is set directly, so each row stands alone and does not depend on where the
        // last walk ended.
        form->ChosenPlace = walk.from;
        Press(*form, walk.key);
        EXPECT_EQ(form->ChosenPlace, walk.to) << walk.from << " key " << walk.key;
        // Focused is an index in the order of the board's parts, not a place number, so the place
        // has to go through OrderOfPlace before the two can be compared.
        EXPECT_EQ(form->Board->Parts.Focused, OrderOfPlace(walk.to)) << walk.from;
        EXPECT_EQ(form->Board->Parts.Area(form->Board->Parts.Focused), PlaceArea(walk.to));
    }
}

// The mark is drawn over the bitmap on screen, never into it, from the first key to the next
// press of the mouse.
TEST_F(KeyboardPlayTest, TheMarkShowsOnScreenAndLeavesTheBitmapAlone) {
    const QImage before = Picture();
    const QPoint corner = PlaceArea(24).topLeft() + QPoint(1, 1);
    EXPECT_FALSE(form->Board->FocusMarkShown());
    EXPECT_NE(OnScreen(corner), MarkYellow);

    // The choice starts on 1, so this first key does two things at once: it shows the mark and
    // moves it up to 24.
    Press(*form, Qt::Key_Up);
    EXPECT_TRUE(form->Board->FocusMarkShown());
    EXPECT_EQ(OnScreen(corner), MarkYellow);
    Press(*form, Qt::Key_Right);
    EXPECT_NE(OnScreen(corner), MarkYellow) << "the mark left 24";
    EXPECT_EQ(OnScreen(PlaceArea(23).topLeft() + QPoint(1, 1)), MarkYellow);
    EXPECT_EQ(Picture(), before);

    // Press and release fall on the same spot, so no stone is dragged and the bitmap must still
    // equal the first picture.
    MouseDrag::Press(form->Board, MouseDrag::MiddleStrip());
    MouseDrag::Release(form->Board, MouseDrag::MiddleStrip());
    EXPECT_FALSE(form->Board->FocusMarkShown());
    EXPECT_NE(OnScreen(PlaceArea(23).topLeft() + QPoint(1, 1)), MarkYellow);
    EXPECT_EQ(Picture(), before);
}

// Return rolls while the dice wait; then it picks up, the held stone follows the mark, and
// Return puts it down by the rules of a drop.
TEST_F(KeyboardPlayTest, ReturnRollsPicksUpAndPutsDown) {
    // A fixed seed gives the same roll on each run. Ready then replaces that roll with 3 and 1, so
    // the rest of the test does not depend on it.
    Platform::SeedRandom(7);
    Press(*form, Qt::Key_Return);
    ASSERT_GT(form->MovesLeft, 0) << "Return rolled";
    Ready({{13, Red, 5}, {8, Red, 3}, {12, Blue, 2}}, {3, 1});
    // Taken while all five stones are still on 13: the corner of the fifth, the one that will be
    // lifted.
    const TSmallPoint top = form->StoneToXY(13, 5);

    EnterOn(*form, 13);
    ASSERT_TRUE(form->KeyHolding);
    EXPECT_EQ(form->Board->Parts.Selected, OrderOfPlace(13));
    EXPECT_EQ(form->Points[13].Count, 5) << "nothing moves before the stone is put down";
    MarkTo(*form, 10);
    EXPECT_EQ(FaceAt(form->HeldStoneCorner(10)), Fuchsia) << "the held stone is shown on 10";
    EXPECT_NE(FaceAt(top), Fuchsia) << "and is gone from the top of 13";

    Press(*form, Qt::Key_Return);
    EXPECT_FALSE(form->KeyHolding);
    EXPECT_EQ(form->Board->Parts.Selected, -1);
    EXPECT_EQ(form->Points[13].Count, 4);
    EXPECT_EQ(form->Points[10].Count, 1);
    EXPECT_EQ(form->Points[10].Color, Red);
    // The dice count from 1, so this is the first one given to Ready: 13 - 10 = 3. One of two dice
    // is left, hence "1 " on the label.
    EXPECT_TRUE(form->Dice[1].Used) << "the 3 was played";
    EXPECT_EQ(form->MovesLbl->text(), QStringLiteral("1 "));
    EXPECT_TRUE(shown.empty());
}

// A stone picked up by key is shown raised at once, and the places it may go are marked on
// screen, inside the focus mark's place and never in the bitmap, until it is put down.
TEST_F(KeyboardPlayTest, AHeldStoneShowsRaisedAndItsPlacesMarked) {
    constexpr QRgb TargetGreen = 0x00C85A;
    // Five pixels in from the left edge and halfway down, away from the corner pixel where the
    // focus mark is sampled, so both colours can be checked on one place.
    const auto markPixel = [](int16_t P) {
        const QRect area = PlaceArea(P);
        return QPoint(area.left() + 5, area.center().y());
    };
    Ready({{13, Red, 5}, {8, Red, 3}, {12, Blue, 2}}, {3, 4});
    const TSmallPoint top = form->StoneToXY(13, 5);
    MarkTo(*form, 13);
    Press(*form, Qt::Key_Return);
    ASSERT_TRUE(form->KeyHolding);
    EXPECT_EQ(FaceAt(form->HeldStoneCorner(13)), Fuchsia) << "the stone is drawn raised";
    // Without this the check above would also pass for a stone that had never left its stack.
    EXPECT_NE(form->HeldStoneCorner(13).Y, top.Y);
    // The targets of the two dice: 13 - 3 = 10 and 13 - 4 = 9.
    for (int16_t P : {int16_t(10), int16_t(9)}) {
        EXPECT_EQ(OnScreen(markPixel(P)), TargetGreen) << P;
        EXPECT_NE(Picture().pixel(markPixel(P)) & 0xFFFFFF, TargetGreen) << P;
    }
    // Places that must stay unmarked: 12 is one away and 8 is five away, which neither die gives,
    // 13 is the stone's own place, and the tray is closed to a stone from 13.
    for (int16_t P : {int16_t(12), int16_t(13), int16_t(8), RedTray})
        EXPECT_NE(OnScreen(markPixel(P)), TargetGreen) << P;
    MarkTo(*form, 10);
    EXPECT_EQ(OnScreen(markPixel(10)), TargetGreen) << "the mark of the place and the focus show";
    EXPECT_EQ(OnScreen(PlaceArea(10).topLeft() + QPoint(1, 1)), MarkYellow);
    Press(*form, Qt::Key_Return);
    EXPECT_FALSE(form->KeyHolding);
    for (int16_t P : {int16_t(10), int16_t(9)}) EXPECT_NE(OnScreen(markPixel(P)), TargetGreen) << P;
}

// Return held down rolls once; the repeats that follow pick nothing up.
TEST_F(KeyboardPlayTest, AHeldReturnActsOnce) {
    Ready({{13, Red, 5}, {8, Red, 3}}, {3, 1});
    MarkTo(*form, 13);
    // The last argument marks the event as an auto-repeat. keyClick sends a fresh press, so this
    // one is built by hand.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(form->Board, &repeat);
    EXPECT_FALSE(form->KeyHolding);
    // A fresh press on the same place does lift the stone, so it was the repeat that was refused,
    // not the place.
    Press(*form, Qt::Key_Return);
    EXPECT_TRUE(form->KeyHolding);
}

TEST_F(KeyboardPlayTest, PickUpRefusalsByKey) {
    // With 3 and 1 a stone on 8 could go to 5 or 7, and two blue stones hold each, hence the
    // second row. In the first row the dice would let 13 move, but the stone on the bar comes
    // first.
    const struct {
        const char* what;
        std::initializer_list<Stones> stacks;
        int16_t place;
        QString message; // empty: refused in silence
    } cases[] = {
        {"bar first", {{RedBar, Red, 1}, {13, Red, 2}}, 13, BarFirst},
        {"no die moves it", {{8, Red, 1}, {7, Blue, 2}, {5, Blue, 2}}, 8, CannotPlay},
        {"the other side's stone", {{8, Red, 1}, {12, Blue, 2}}, 12, {}},
        {"an empty place", {{8, Red, 1}}, 9, {}},
        {"Red's tray", {{8, Red, 1}, {RedTray, Red, 14}}, RedTray, {}},
        {"Blue's tray", {{8, Red, 1}, {BlueTray, Blue, 2}}, BlueTray, {}},
    };
    for (const auto& c : cases) {
        Ready(c.stacks, {3, 1});
        const QImage before = Picture();
        // The list of boxes grows through the whole test, so it is emptied for each row before the
        // texts are compared.
        shown.clear();
        EnterOn(*form, c.place);
        EXPECT_FALSE(form->KeyHolding) << c.what;
        EXPECT_EQ(Picture(), before) << c.what;
        EXPECT_EQ(ShownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.what;
    }
}

// A place the stone cannot go refuses it as a drop there does: the stone goes back.
TEST_F(KeyboardPlayTest, APlaceThatRefusesPutsTheStoneBack) {
    // Each place refuses for its own reason: 11 is two away and no die shows 2, 7 is held by two
    // blue stones, 13 is where the stone came from, and Blue's bar is no place for a red stone.
    for (int16_t refusing : {int16_t(11), int16_t(7), int16_t(13), BlueBar}) {
        Ready({{13, Red, 5}, {7, Blue, 2}}, {3, 1});
        const QImage before = Picture();
        EnterOn(*form, 13);
        ASSERT_TRUE(form->KeyHolding);
        EnterOn(*form, refusing);
        EXPECT_FALSE(form->KeyHolding) << refusing;
        EXPECT_EQ(form->Points[13].Count, 5) << refusing;
        EXPECT_EQ(form->MovesLeft, 2) << refusing;
        EXPECT_EQ(Picture(), before) << refusing;
        EXPECT_TRUE(shown.empty()) << refusing;
    }
}

TEST_F(KeyboardPlayTest, EscPutsTheHeldStoneBackThenAsksToClose) {
    // Needed for the second Esc below: with Return the closing question would be answered Yes and
    // the window would not stay visible.
    cancelQuestions = true;
    Ready({{13, Red, 5}, {8, Red, 3}}, {3, 1});
    const QImage before = Picture();
    EnterOn(*form, 13);
    MarkTo(*form, 10);
    Press(*form, Qt::Key_Escape);
    EXPECT_FALSE(form->KeyHolding);
    EXPECT_EQ(form->Points[13].Count, 5);
    EXPECT_EQ(Picture(), before);
    EXPECT_TRUE(shown.empty()) << "Esc with a stone held asks nothing";

    Press(*form, Qt::Key_Escape);
    EXPECT_EQ(ShownTexts(), QStringList{CloseQuestion});
    EXPECT_TRUE(form->isVisible()) << "Esc answered the question with Cancel";
}

// The mouse takes over from the keys: its press puts a held stone back first.
TEST_F(KeyboardPlayTest, AMousePressPutsAHeldStoneBack) {
    Ready({{13, Red, 5}, {8, Red, 3}}, {3, 1});
    EnterOn(*form, 13);
    MarkTo(*form, 10);
    // The drag plays 8 to 5 with the 3, so it also shows that the press which put the held stone
    // back still starts a move of its own and that no die was spent on 13.
    MouseDrag::Drag(form->Board, MouseDrag::TopStone(*form, 8), MouseDrag::Over(5));
    EXPECT_FALSE(form->KeyHolding);
    EXPECT_EQ(form->Points[13].Count, 5);
    EXPECT_EQ(form->Points[5].Count, 1);
    EXPECT_EQ(form->Points[8].Count, 2);
}

// Every command of the panel has a key of its own.
TEST_F(KeyboardPlayTest, EveryCommandHasAKey) {
    cancelQuestions = true;
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(form->Board, k, m);
    };
    // The steps lean on each other: a score is set so that clearing it can be seen, Ctrl+R leaves
    // moves for Ctrl+N to take away, and Ctrl+B sets the mode that Ctrl+K ends.
    form->BlueWins = 3;
    key(Qt::Key_Delete);
    EXPECT_EQ(form->BlueWins, 0) << "Ctrl+Delete clears the score";
    key(Qt::Key_R);
    EXPECT_GT(form->MovesLeft, 0) << "Ctrl+R rolls";
    key(Qt::Key_N);
    EXPECT_EQ(form->MovesLeft, 0) << "Ctrl+N starts a new game";
    key(Qt::Key_B);
    EXPECT_TRUE(form->ComputerMode) << "Ctrl+B: against the computer";
    EXPECT_TRUE(form->VersusPCBtn->isChecked());
    key(Qt::Key_K);
    EXPECT_FALSE(form->ComputerMode) << "Ctrl+K: two players";
    EXPECT_TRUE(form->VersusHumanBtn->isChecked());
    const int speed = form->ScrollBar1->value();
    key(Qt::Key_Plus);
    EXPECT_EQ(form->ScrollBar1->value(), speed + 100) << "Ctrl++ plays faster";
    // A higher value means a shorter wait: a value of 1200 gives an interval of 1000.
    EXPECT_EQ(form->Timer1->interval(), 2200 - form->ScrollBar1->value());
    // Two presses, since the first only undoes Ctrl++: speed + 100 - 200 = speed - 100.
    key(Qt::Key_Minus);
    key(Qt::Key_Minus);
    EXPECT_EQ(form->ScrollBar1->value(), speed - 100) << "Ctrl+- plays slower";
    key(Qt::Key_I);
    // A count of one also shows that none of the commands before this opened a box.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Kind, QStringLiteral("AboutBox")) << "Ctrl+I shows the About box";
    key(Qt::Key_Q);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].Text, CloseQuestion) << "Ctrl+Q asks to close";
}

// A whole game against the computer with nothing but keys: Return rolls, arrows and Return
// move every stone, the computer's turns run by themselves and every box is answered with
// Return.
TEST_F(KeyboardPlayTest, AWholeGameAgainstTheComputerWithKeysOnly) {
    form->VersusPCBtnKey();
    // At 0 the timer fires as soon as the event loop is free, so the computer's turns take no
    // playing time.
    form->Timer1->setInterval(0);
    Platform::SeedRandom(20261226);
    // The choice of moves has a generator of its own, apart from the one seeded above, and both
    // seeds are fixed, so the game can be repeated.
    std::mt19937 choose(3);
    int moves = 0, entries = 0, bearOffs = 0;
    for (int step = 0; !form->GameOver; ++step) {
        // Waits, rolls and moves all count as steps, so a game that stalls in any of them fails
        // here and does not hang.
        ASSERT_LT(step, 3000) << "the game does not end";
        if (form->ComputerPlaying) {
            // Runs the event loop so that the computer's timer can tick; without it
            // ComputerPlaying would never change.
            QTest::qWait(1);
            continue;
        }
        if (form->MovesLeft == 0) {
            Press(*form, Qt::Key_Return);
            continue;
        }
        // Listed afresh for each stone, because a move changes both the position and the dice
        // left. The check for an empty list also keeps the remainder below from dividing by zero.
        const std::vector<SingleMove> choices = MovesTheMouseTakes(*form);
        ASSERT_FALSE(choices.empty()) << "a turn was left without a move";
        const SingleMove c = choices[choose() % choices.size()];
        const int16_t before = form->Points[c.from].Count;
        EnterOn(*form, c.from);
        ASSERT_TRUE(form->KeyHolding) << "picked up from " << c.from;
        EnterOn(*form, c.to);
        ASSERT_FALSE(form->KeyHolding);
        // One stone has left its place, so 5 before means 4 + 1 now; a choice that ends where it
        // began leaves the count unchanged.
        ASSERT_EQ(form->Points[c.from].Count + (c.from == c.to ? 0 : 1), before)
            << c.from << " to " << c.to;
        ++moves;
        entries += c.from == RedBar;
        bearOffs += c.to == RedTray;
        // Checked after each move: a stone that is hit or borne off changes place but must still
        // be counted.
        ASSERT_EQ(StonesOf(Red), 15);
        ASSERT_EQ(StonesOf(Blue), 15);
    }
    RecordProperty("moves", moves);
    EXPECT_GT(entries, 0) << "the seed gives a game with a stone entered from the bar";
    EXPECT_GT(bearOffs, 0) << "and with stones borne off";
    ASSERT_FALSE(shown.empty());
    // Only the last box is checked, since others may have been shown and answered during the game.
    EXPECT_EQ(shown.back().Kind, QStringLiteral("Winner"));
}
