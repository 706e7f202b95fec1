// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"
#include "support/MouseDrag.h"
#include "support/PaintRecorder.h"

#include <QGuiApplication>
#include <QTest>

using namespace MouseDrag;

namespace {
constexpr QRgb Fuchsia = 0xFF00FF, Maroon = 0x800000, BlueFace = 0x0000FF, Gray = 0x808080;
// The texts are compared character by character, so the trailing spaces of the next two belong to
// them.
const QString NoRoll = QStringLiteral("Lütfen Zar Atin!");
const QString BarFirst = QStringLiteral("Önce Kirigini Oynaman Gerek!  ");
const QString CannotPlay = QStringLiteral("Bunu oynayamazsin !!!     ");

// QImage's == is false for images of different formats, so the cursor's pixmap is brought to the
// format the expected pictures are converted to.
QImage Opaque(const QCursor& cursor) {
    return cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

// The tests set up a position, send mouse events to the board and then check three things against
// each other: the model (Points, Dice, MovesLeft, BlueTurn), the pixels of the board's picture and
// the message boxes collected in shown.
class DragDropTest : public ShownTwoPlayerFixture {
  protected:
    // A position with an unplayed roll for the side given, drawn as after the roll.
    void Ready(std::initializer_list<Stones> stacks, std::initializer_list<int16_t> dice,
               bool blueTurn = false) {
        SetPosition(stacks);
        // The order counts: DrawDice picks the half of the board by BlueTurn, and DrawBoard would
        // wipe dice drawn before it.
        form->BlueTurn = blueTurn;
        SetDice(dice);
        form->CkAllHome();
        form->DrawBoard();
        if (form->MovesLeft > 0) form->DrawDice();
    }
    Platform::TImage* Board() const { return form->Board; }
    // A deep copy, so that later drawing on the board cannot change the snapshot.
    QImage Picture() const { return form->Board->Picture.copy(); }
    std::vector<TPointInfo> Places() const {
        std::vector<TPointInfo> places;
        for (int16_t P = RedTray; P <= BlueTray; ++P) places.push_back(form->Points[P]);
        return places;
    }
    // Compares place by place over the length of a, so b must be at least as long; both come from
    // Places(), which gives a list of fixed length and order.
    static bool Same(const std::vector<TPointInfo>& a, const std::vector<TPointInfo>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].Color != b[i].Color || a[i].Count != b[i].Count) return false;
        return true;
    }
};

TEST_F(DragDropTest, PickUpRefusalsInTheirOrder) {
    // Point 8 can move by 1 to the empty point 7, but not by 3, as two blue stones block point 5.
    // That makes {3, 1} a playable roll for it and a double three an unplayable one.
    const std::initializer_list<Stones> base = {{8, Red, 3},       {13, Red, 2},
                                                {12, Blue, 2},     {5, Blue, 2},
                                                {RedTray, Red, 2}, {BlueTray, Blue, 3}};
    struct Case {
        const char* what;
        bool computerPlaying, gameOver, blueTurn;
        std::initializer_list<Stones> extra;
        std::initializer_list<int16_t> dice;
        int16_t place, stone; // stone 0: the top stone
        QPoint pixel;         // used when place is NoPlace
        QString message;
    };
    // The pairs of cases fix the order of the checks. An empty point, a covered stone or a
    // finished game stays silent even before the roll, so these come before the roll check. The
    // other side's stone asks for a roll first and is silent only after it. With a double three, a
    // stone on the bar gives BarFirst rather than CannotPlay, so the bar is checked before the
    // targets.
    const Case cases[] = {
        {"computer playing", true, false, false, {}, {3, 1}, 8, 0, {}, {}},
        {"game over, before rolling", false, true, false, {}, {}, 8, 0, {}, {}},
        {"middle strip", false, false, false, {}, {}, NoPlace, 0, MiddleStrip(), {}},
        {"Blue's tray", false, false, false, {}, {3, 1}, NoPlace, 0, {20, 15}, {}},
        {"Red's tray", false, false, false, {}, {}, NoPlace, 0, {20, 440}, {}},
        {"empty point", false, false, false, {}, {}, 3, 0, Over(3), {}},
        {"a stone below the top", false, false, false, {}, {}, 8, 1, {}, {}},
        {"before rolling", false, false, false, {}, {}, 8, 0, {}, NoRoll},
        {"other side's stone, before rolling", false, false, false, {}, {}, 12, 0, {}, NoRoll},
        {"other side's stone", false, false, false, {}, {3, 1}, 12, 0, {}, {}},
        {"Red's bar holds a stone",
         false,
         false,
         false,
         {{RedBar, Red, 1}},
         {3, 1},
         8,
         0,
         {},
         BarFirst},
        {"Blue's bar holds a stone",
         false,
         false,
         true,
         {{BlueBar, Blue, 1}},
         {3, 1},
         12,
         0,
         {},
         BarFirst},
        {"bar before targets",
         false,
         false,
         false,
         {{RedBar, Red, 1}},
         {3, 3, 3, 3},
         8,
         0,
         {},
         BarFirst},
        {"every target blocked", false, false, false, {}, {3, 3, 3, 3}, 8, 0, {}, CannotPlay},
    };
    for (const Case& c : cases) {
        shown.clear();
        std::vector<Stones> stacks(base);
        stacks.insert(stacks.end(), c.extra.begin(), c.extra.end());
        SetPosition(stacks);
        form->BlueTurn = c.blueTurn;
        SetDice(c.dice);
        form->DrawBoard();
        form->ComputerPlaying = c.computerPlaying;
        form->GameOver = c.gameOver;
        // Taken after all the setup, so that a difference can only come from the attempted
        // pick-up.
        const QImage before = Picture();
        const std::vector<TPointInfo> places = Places();

        QPoint at = c.pixel;
        // A numbered stone is pressed on its centre column, 30 rows below its top edge. An empty
        // point has no top stone to aim at, so its case brings its own pixel.
        if (c.place != NoPlace && c.stone > 0) {
            const TSmallPoint corner = form->StoneToXY(c.place, c.stone);
            at = {corner.X + 19, corner.Y + 30};
        } else if (c.place != NoPlace) {
            at = form->Points[c.place].Count > 0 ? TopStone(*form, c.place) : c.pixel;
        }
        Press(Board(), at);
        // The move is part of the attempt: a drag that began only once the pointer moved would be
        // missed by a press alone.
        MoveTo(Board(), at + QPoint(60, 0));
        EXPECT_FALSE(Board()->Dragging()) << c.what;
        Release(Board(), at + QPoint(60, 0));

        // An empty message means that no box is shown, which is an empty list and not a list
        // holding an empty text.
        EXPECT_EQ(ShownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.what;
        EXPECT_TRUE(Same(Places(), places)) << c.what;
        EXPECT_EQ(form->Board->Picture, before) << c.what << ": the board was drawn on";
        // Cleared at the end of the pass because the next case sets up and draws its position
        // before it sets these flags again.
        form->ComputerPlaying = false;
        form->GameOver = false;
    }
}

TEST_F(DragDropTest, TakingFromSixOnAnUpperPointLeavesTheOthersStillUntilTheDragEnds) {
    Ready({{13, Red, 6}, {1, Blue, 2}}, {2, 5});
    constexpr int centre = 540; // point 13's column
    // With six stones the sixth lies on the rim at rows 1 to 38 and the first layer starts at row
    // 8. The block from row 39 down therefore holds the other five without the stone that is
    // lifted. The fifth has its top at 8 + 4 * 39 = 164, which puts its rim on row 198.
    const QImage belowTop = Board()->Picture.copy(520, 39, 40, 187);
    ASSERT_EQ(Pixel(centre, 198), Maroon) << "rim of the fifth stone before";

    Press(Board(), TopStone(*form, 13));
    // Point 4 is far from column 520 to 559, so the carried stone does not cover the block that is
    // compared.
    MoveTo(Board(), Over(4));
    ASSERT_TRUE(Board()->Dragging());
    EXPECT_EQ(Board()->Picture.copy(520, 39, 40, 187), belowTop) << "the five stayed in place";
    EXPECT_EQ(Pixel(centre, 3), Gray) << "the lifted stone left its place";
    // GrabOffset leads from the pointer to the stone's top left corner; 19 right and 16 down from
    // there is the face.
    const QPoint face = Over(4) + QPoint(form->GrabOffset.X + 19, form->GrabOffset.Y + 16);
    EXPECT_EQ(Pixel(face.x(), face.y()), Fuchsia) << "the stone follows the pointer";

    // 13 - 2 = 11 uses the first die. Only this drop lets the five close up: the first stone moves
    // from row 8 to row 1, and the fifth's rim from 198 to 191.
    MoveTo(Board(), Over(11));
    Release(Board(), Over(11));
    EXPECT_EQ(form->Points[13].Count, 5);
    EXPECT_EQ(form->Points[11].Color, Red);
    EXPECT_EQ(Pixel(centre, 3), Fuchsia) << "the first stone now touches the rim";
    EXPECT_NE(Pixel(centre, 198), Maroon) << "the fifth stone sits 7 pixels higher";
    EXPECT_EQ(Pixel(centre, 191), Maroon);
}

TEST_F(DragDropTest, PickingUpFromAPointUnderADieLeavesTheDieWhole) {
    Ready({{11, Red, 2}, {19, Blue, 2}}, {3, 1}); // Red's second die stands on point 11's end
    Press(Board(), TopStone(*form, 11));
    // The second die has the value 1 and stands at 400 + 80 = 480, which is also where the column
    // of point 11 starts.
    EXPECT_EQ(Board()->Picture.copy(480, 206, 40, 40), form->Dice1->Picture);
    Release(Board(), TopStone(*form, 11));
}

TEST_F(DragDropTest, DropOnASingleStoneHitsIt) {
    Ready({{8, Red, 2}, {5, Blue, 1}, {19, Blue, 2}}, {3, 1});
    // 8 - 3 = 5, so the first die is the one used, and the 1 is left for Red to play.
    Drag(Board(), TopStone(*form, 8), Over(5));
    EXPECT_EQ(form->Points[5].Color, Red);
    EXPECT_EQ(form->Points[5].Count, 1);
    EXPECT_EQ(form->Points[BlueBar].Color, Blue);
    EXPECT_EQ(form->Points[BlueBar].Count, 1);
    EXPECT_EQ(form->Points[8].Count, 1);
    EXPECT_TRUE(form->Dice[1].Used);
    EXPECT_FALSE(form->Dice[2].Used);
    EXPECT_EQ(form->MovesLeft, 1);
    EXPECT_EQ(form->MovesLbl->text(), QStringLiteral("1 "));
    // Both probes are a stone's corner plus (19, 16): the bar's corner is (281, 413) and that of
    // point 5 is (201, 413).
    EXPECT_EQ(Pixel(300, 429), BlueFace) << "the hit stone on Blue's bar";
    EXPECT_EQ(Pixel(220, 429), Fuchsia) << "the hitter on point 5";
    EXPECT_FALSE(form->BlueTurn);
}

TEST_F(DragDropTest, ADoubleIsPlayedWithDiceOneToFourInOrder) {
    Ready({{13, Red, 4}, {6, Red, 2}, {1, Blue, 2}}, {4, 4, 4, 4});
    for (int move = 1; move <= 4; ++move) {
        // TopStone is asked again for every move, since the stack on 13 shrinks and its top stone
        // moves.
        Drag(Board(), TopStone(*form, 13), Over(9));
        EXPECT_EQ(form->Points[9].Count, move);
        for (int die = 1; die <= 4; ++die)
            EXPECT_EQ(form->Dice[die].Used, die <= move) << "move " << move << ", die " << die;
        EXPECT_EQ(form->MovesLeft, 4 - move);
    }
    EXPECT_TRUE(form->BlueTurn) << "the last die passed the turn";
    EXPECT_EQ(form->MovesLbl->text(), QString());
}

TEST_F(DragDropTest, BearingOffWithTwoFittingDiceUsesTheFirst) {
    // Point 2 is Red's furthest stone, so both the 5 and the 3 are large enough to bear it off.
    // With 13 stones in the tray and one left on point 1, the game goes on afterwards.
    Ready({{RedTray, Red, 13}, {2, Red, 1}, {1, Red, 1}, {20, Blue, 15}}, {5, 3});
    Drag(Board(), TopStone(*form, 2), Over(RedTray));
    EXPECT_EQ(form->Points[RedTray].Count, 14);
    EXPECT_EQ(form->Points[2].Count, 0);
    EXPECT_TRUE(form->Dice[1].Used);
    EXPECT_FALSE(form->Dice[2].Used);
    // The label lists the values of the unplayed dice, not how many there are: one die is left and
    // it shows 3.
    EXPECT_EQ(form->MovesLbl->text(), QStringLiteral("3 "));
}

TEST_F(DragDropTest, ReleasingWhereNothingIsAcceptedChangesNothing) {
    struct Case {
        const char* what;
        QPoint at;
        int steps;
    };
    // No target here is legal: with {3, 1} the stone on 8 reaches only 7, because 5 is blocked.
    // The board's last column is x = 560, so x = 600 is already beside it.
    const Case cases[] = {
        {"released before moving", {}, 0},
        {"over the source", Over(8), 4},
        {"over the middle strip", MiddleStrip(), 4},
        {"over a blocked point", Over(5), 4},
        {"beside the board, over the panel", {600, 100}, 4},
        {"outside the window", {-30, 500}, 4},
    };
    for (const Case& c : cases) {
        Ready({{8, Red, 2}, {5, Blue, 2}, {19, Blue, 2}}, {3, 1});
        const QImage before = Picture();
        const std::vector<TPointInfo> places = Places();
        const QPoint from = TopStone(*form, 8);
        Drag(Board(), from, c.steps == 0 ? from : c.at, c.steps);
        EXPECT_FALSE(Board()->Dragging()) << c.what;
        EXPECT_TRUE(Same(Places(), places)) << c.what;
        EXPECT_EQ(form->MovesLeft, 2) << c.what;
        // The whole picture is compared, so the stone must be back and whatever it was carried
        // across must be restored too.
        EXPECT_EQ(form->Board->Picture, before) << c.what << ": the stone is back on its source";
        EXPECT_TRUE(shown.empty()) << c.what;
    }
}

TEST_F(DragDropTest, TheCursorShowsWhetherThePlaceBelowTakesTheStone) {
    Ready({{8, Red, 2}, {5, Blue, 2}, {19, Blue, 2}}, {3, 1});
    const QImage openHand =
        QImage(QStringLiteral(":/OPENHAND.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage grabHand =
        QImage(QStringLiteral(":/GRABHAND.png")).convertToFormat(QImage::Format_ARGB32);
    Press(Board(), TopStone(*form, 8));
    MoveTo(Board(), Over(7));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Opaque(*QGuiApplication::overrideCursor()), openHand) << "over a target";
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(0, 0)) << "the hand's corner";
    MoveTo(Board(), Over(5));
    EXPECT_EQ(Opaque(*QGuiApplication::overrideCursor()), grabHand) << "over a blocked point";
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(0, 0));
    // Going back over the target brings the open hand again; without this step the grabbing hand
    // left from point 5 would satisfy the next check by itself.
    MoveTo(Board(), Over(7));
    MoveTo(Board(), {700, 200});
    EXPECT_EQ(Opaque(*QGuiApplication::overrideCursor()), grabHand) << "outside the board";
    Release(Board(), {700, 200});
    // Qt keeps override cursors on a stack, and null means that it is empty, so each one set
    // during the drag has been taken off.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(HandCursors, HotSpotTopLeftAndAnOutlineThatShowsOnAnyGround) {
    for (const QString& name : {QStringLiteral("OPENHAND"), QStringLiteral("GRABHAND")}) {
        const QImage image =
            QImage(QStringLiteral(":/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(32, 32)) << name.toStdString();
        int black = 0, white = 0;
        // Pixels beyond the image count as transparent, so a white pixel on the border fails the
        // outline check below just like one beside a gap.
        auto clear = [&](int x, int y) {
            return x < 0 || y < 0 || x >= 32 || y >= 32 || qAlpha(image.pixel(x, y)) == 0;
        };
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                if (clear(x, y)) continue;
                const QRgb rgb = image.pixel(x, y) & 0xFFFFFF;
                ASSERT_TRUE(rgb == 0 || rgb == 0xFFFFFF) << name.toStdString() << x << "," << y;
                if (rgb == 0) {
                    ++black;
                    continue;
                }
                ++white;
                // White never touches the ground: the black outline parts it from a light one.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    ASSERT_FALSE(clear(x + d.x(), y + d.y()))
                        << name.toStdString() << x << "," << y;
            }
        EXPECT_GT(white, 100) << name.toStdString() << ": a hand that shows on a dark ground";
        EXPECT_GT(black, 50) << name.toStdString();
        bool topRow = false, leftColumn = false;
        // One drawn pixel in the top row and one in the left column are enough: the hand then
        // reaches both edges that meet in the hot spot (0, 0).
        for (int i = 0; i < 32; ++i) {
            topRow = topRow || !clear(i, 0);
            leftColumn = leftColumn || !clear(0, i);
        }
        EXPECT_TRUE(topRow && leftColumn)
            << name.toStdString() << ": the hand starts at the hot spot";
    }
}

TEST_F(DragDropTest, ADragStepRedrawsAndRepaintsOnlyTheStonesOldAndNewBlock) {
    Ready({{8, Red, 2}, {5, Blue, 2}, {19, Blue, 2}}, {3, 1});
    Press(Board(), TopStone(*form, 8));
    MoveTo(Board(), Over(10));
    // Lets the repaints of the pick-up and the first step finish, so that the recorder sees those
    // of the next step alone.
    QTest::qWait(50);
    const QRect oldBlock(form->StonePos.X, form->StonePos.Y, 38, 38);
    // Marks on every place's background: any redraw of a place would wipe them.
    QImage& picture = form->Board->Picture;
    // Stones resting on the rim cover rows 1 to 38 or 413 to 450, so rows 0 and 451 show
    // background in every column. Writing to the image directly schedules no repaint, so the marks
    // do not disturb the recording.
    for (int x = 0; x < picture.width(); ++x) {
        picture.setPixel(x, 0, 0xFF123456);
        picture.setPixel(x, 451, 0xFF123456);
    }
    const QImage before = picture.copy();
    PaintRecorder recorder;
    recorder.Watch(Board());
    MoveTo(Board(), Over(7));
    // Stops at the first recorded paint and gives up after about 200 ms; the check for an empty
    // region then reports that none came.
    for (int i = 0; i < 20 && recorder.paints.empty(); ++i) QTest::qWait(10);
    Board()->removeEventFilter(&recorder);
    const QRegion painted = recorder.PaintedOf(Board());
    const QRect newBlock(form->StonePos.X, form->StonePos.Y, 38, 38);
    // Had the stone stayed where it was, the checks below would prove nothing about a step.
    ASSERT_NE(oldBlock, newBlock);

    const QRegion blocks = QRegion(oldBlock) + QRegion(newBlock);
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_TRUE(painted.subtracted(blocks).isEmpty())
        << "repainted beyond the blocks: " << painted.boundingRect().width() << " x "
        << painted.boundingRect().height();
    // The repainted region shows only what reached the screen; this looks at the picture itself,
    // where needless drawing would have wiped the marks.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!blocks.contains(QPoint(x, y))) {
                ASSERT_EQ(picture.pixel(x, y), before.pixel(x, y)) << "drawn at " << x << "," << y;
            }
    Release(Board(), Over(7));
}

TEST_F(DragDropTest, EscDuringADragPutsTheStoneBackAndAsksNothing) {
    // Should a closing question come up, it is answered with Cancel, so the window stays open and
    // the test can go on.
    answer = Answer::Cancel;
    Ready({{8, Red, 2}, {5, Blue, 2}, {19, Blue, 2}}, {3, 1});
    const QImage before = Picture();
    const std::vector<TPointInfo> places = Places();
    Press(Board(), TopStone(*form, 8));
    MoveTo(Board(), Over(7));
    ASSERT_NE(Picture(), before) << "the stone is in the hand";
    QTest::keyClick(form->Board, Qt::Key_Escape);
    EXPECT_TRUE(shown.empty()) << "no closing question";
    EXPECT_EQ(form->Board->Picture, before) << "the stone is back on its source";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Point 7 is a legal target for the 1, so a drag still alive would play the move here.
    Release(Board(), Over(7)); // over a target, but the drag is over
    EXPECT_TRUE(Same(Places(), places));
    EXPECT_EQ(form->MovesLeft, 2);
    EXPECT_EQ(form->Board->Picture, before);

    QTest::keyClick(form->Board, Qt::Key_Escape);
    ASSERT_EQ(shown.size(), 1u) << "Esc after the drag asks as ever";
    EXPECT_EQ(shown[0].Kind, QStringLiteral("question"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(DragDropTest, OnlyTheLeftButtonRollsByADoubleClick) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        // A new game for each button, so that a roll by one cannot be taken for the work of the
        // next.
        form->NewGame();
        const QPoint at = MiddleStrip();
        // Press, release, double click, release is the order in which Qt delivers a real double
        // click.
        QTest::mousePress(Board(), button, {}, at);
        QTest::mouseRelease(Board(), button, {}, at);
        QTest::mouseDClick(Board(), button, {}, at);
        QTest::mouseRelease(Board(), button, {}, at);
        const bool rolled = form->MovesLeft > 0;
        EXPECT_EQ(rolled, button == Qt::LeftButton) << button;
        // Before a roll the dice count as used, so an unused first die is a second sign of the
        // roll beside MovesLeft.
        EXPECT_EQ(!form->Dice[1].Used, rolled) << button;
    }
}
