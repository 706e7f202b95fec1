// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"
#include "support/Moves.h"
#include "support/PaintRecorder.h"

#include "view/BoardGeometry.h"

#include <QTest>
#include <vector>

namespace {

using Places = std::vector<int16_t>;

constexpr QRgb White = 0xFFFFFF;

// A pixel of each place that only its highlight turns white: the tip of a triangle, the
// middle-side end of a bar or tray, none of which a stone covers.
QPoint Probe(int16_t P) {
    if (P == BlueTray) return {20, 195};
    if (P == RedTray) return {20, 256};
    const int X0 = ColumnLeft(P);
    if (P == BlueBar) return {X0 + 20, 230};
    if (P == RedBar) return {X0 + 20, 222};
    return {X0 + 20, P >= 13 ? 198 : 254};
}

} // namespace

class PlaybackTest : public FormFixture {
  protected:
    // Blue to move in computer mode, past its first turn, with an unplayed roll.
    void ComputerToMove(std::initializer_list<int16_t> dice) {
        form->BlueTurn = true;
        form->ComputerPlaying = true;
        form->FirstMove = false;
        SetDice(dice);
    }
    // The places whose highlight shows on the board bitmap.
    Places Lit() const {
        Places lit;
        for (int16_t P = RedTray; P <= BlueTray; ++P) {
            const QPoint probe = Probe(P);
            if (Pixel(probe.x(), probe.y()) == White) lit.push_back(P);
        }
        return lit;
    }
    Places Tick() {
        form->Timer1Timer();
        return Lit();
    }
    // Plays the next planned move and returns it.
    TMove PlayPlannedMove() {
        const TMove move = form->Plan[form->PlanCount];
        for (int tick = 0; tick < 3; ++tick) form->Timer1Timer();
        return move;
    }
    // Plays planned moves until the computer's turn or the game is over.
    std::vector<TMove> PlayTurn() {
        std::vector<TMove> played;
        for (int guard = 0; guard < 8 && form->Timer1->isActive(); ++guard)
            played.push_back(PlayPlannedMove());
        return played;
    }
    // A pure race: Blue ahead of every Red stone.
    void RaceWithBlueOn(std::initializer_list<std::pair<int16_t, int16_t>> blue) {
        ClearBoard();
        Put(5, Red, 15);
        for (auto [place, count] : blue) Put(place, Blue, count);
    }
};

TEST_F(PlaybackTest, AOneMovePlanBlinksSourceTargetSourceAndMovesOnTheThirdTick) {
    RaceWithBlueOn({{10, 1}, {20, 14}});
    ComputerToMove({3, 1});
    form->Makine();
    ASSERT_EQ(form->PlanCount, 1);
    ASSERT_TRUE(SameMove(form->Plan[1], {10, 1, 13})) << Describe(form->Plan[1]);
    ASSERT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(Lit(), Places{});

    // The dice are drawn on every tick, over whatever covered them.
    form->Board->Canvas.SetColor(Qt::black);
    form->Board->Canvas.Rectangle(80, 206, 200, 246);
    EXPECT_EQ(Tick(), Places{10});
    const QImage& three = form->Dice3->Picture;
    for (int y = 0; y < three.height(); ++y)
        for (int x = 0; x < three.width(); ++x)
            ASSERT_EQ(Pixel(80 + x, 206 + y), three.pixel(x, y) & 0xFFFFFF) << "die 1 not redrawn";
    EXPECT_EQ(Tick(), Places{13});
    EXPECT_EQ(form->Points[10].Count, 1) << "the stone moved before the third tick";
    EXPECT_TRUE(form->Timer1->isActive());

    EXPECT_EQ(Tick(), Places{}) << "the third tick ends with the board redrawn plainly";
    EXPECT_EQ(form->Points[10].Count, 0);
    EXPECT_EQ(form->Points[10].Color, NoColor);
    EXPECT_EQ(form->Points[13].Count, 1);
    EXPECT_EQ(form->Points[13].Color, Blue);
    EXPECT_TRUE(form->Dice[1].Used);
    EXPECT_EQ(form->MovesLeft, 1);
    EXPECT_EQ(form->MovesLbl->text(), QStringLiteral("1 "));
    // One die left: the planner has already planned it, and the next move starts afresh.
    EXPECT_EQ(form->AnimStep, 0);
    EXPECT_TRUE(SameMove(form->Plan[1], {13, 2, 14})) << Describe(form->Plan[1]);
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(PlaybackTest, ATwoMovePlanPlaysPlanTwoFirstAndThenPassesTheTurn) {
    form->NewGame(); // the opening position; 6-1 makes place 18 from 12 and 17
    ComputerToMove({1, 6});
    form->FirstMove = true;
    form->Makine();
    ASSERT_EQ(form->PlanCount, 2);
    const std::vector<Places> blinks = {{12}, {18}, {}, {17}, {18}, {}};
    for (size_t tick = 0; tick < blinks.size(); ++tick) {
        EXPECT_EQ(Tick(), blinks[tick]) << "tick " << tick + 1;
        if (tick == 2) {
            EXPECT_EQ(form->Points[12].Count, 4);
            EXPECT_EQ(form->Points[17].Count, 3) << "Plan[1] played first";
            EXPECT_EQ(form->Points[18].Count, 1);
            EXPECT_EQ(form->PlanCount, 1);
            EXPECT_TRUE(form->Timer1->isActive());
        }
    }
    EXPECT_EQ(form->Points[17].Count, 2);
    EXPECT_EQ(form->Points[18].Count, 2);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->BlueTurn);
    EXPECT_FALSE(form->ComputerPlaying);
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Zelvo TAVLA( Makinaya Karsi ) Sira Sende...   "));
}

// One Blue stone on the bar and a roll of 5 and 3: with a Blue blot on 2 and place 5 empty
// the stone enters on 5 and the blot joins it, in that order, whichever die shows the 5.
TEST_F(PlaybackTest, OneStoneOnTheBarEntersBeforeItsPartnerJoinsIt) {
    struct Case {
        int16_t die1, die2, blot;
        std::vector<TMove> played;
    };
    const Case cases[] = {
        {5, 3, 2, {{BlueBar, 1, 5}, {2, 2, 5}}}, // planned with die 1, then exchanged
        {3, 5, 2, {{BlueBar, 2, 5}, {2, 1, 5}}}, // planned with die 2, stored in order
        // No Blue stone on 5 - 3: neither anchor call fits, a single entry is planned.
        {5, 3, 1, {{BlueBar, 1, 5}, {1, 2, 4}}},
    };
    for (const Case& c : cases) {
        ClearBoard();
        Put(BlueBar, Blue, 1);
        Put(c.blot, Blue, 1);
        Put(17, Blue, 13);
        Put(20, Red, 15);
        ComputerToMove({c.die1, c.die2});
        form->Makine();
        const std::vector<TMove> played = PlayTurn();
        ASSERT_EQ(played.size(), c.played.size()) << c.die1 << "-" << c.die2;
        for (size_t k = 0; k < played.size(); ++k)
            EXPECT_TRUE(SameMove(played[k], c.played[k]))
                << c.die1 << "-" << c.die2 << " move " << k + 1 << ": " << Describe(played[k]);
        EXPECT_EQ(form->Points[BlueBar].Count, 0);
        EXPECT_FALSE(form->BlueTurn) << "the turn passes when the dice are played";
    }
}

TEST_F(PlaybackTest, TwoStonesOnTheBarEnterOneByOne) {
    ClearBoard();
    Put(BlueBar, Blue, 2);
    Put(2, Blue, 1);
    Put(17, Blue, 12);
    Put(20, Red, 15);
    ComputerToMove({5, 3});
    form->Makine();
    ASSERT_EQ(form->PlanCount, 1) << "no anchor with two stones on the bar";
    EXPECT_TRUE(SameMove(PlayPlannedMove(), {BlueBar, 1, 5}));
    ASSERT_EQ(form->PlanCount, 1) << "planned again for the die left";
    EXPECT_TRUE(SameMove(PlayPlannedMove(), {BlueBar, 2, 3}));
    EXPECT_EQ(form->Points[BlueBar].Count, 0);
    EXPECT_FALSE(form->BlueTurn);
}

TEST_F(PlaybackTest, ADoubleInARaceIsFourOneMovePlans) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int16_t, int16_t>> blue;
        int16_t die;
        std::vector<TMove> played;
    };
    const Case cases[] = {
        {"running", {{10, 2}, {20, 13}}, 2, {{10, 1, 12}, {10, 2, 12}, {12, 3, 14}, {12, 4, 14}}},
        {"bearing off",
         {{19, 3}, {24, 12}},
         6,
         {{19, 1, BlueTray}, {19, 2, BlueTray}, {19, 3, BlueTray}, {24, 4, BlueTray}}},
    };
    for (const Case& c : cases) {
        RaceWithBlueOn(c.blue);
        ComputerToMove({c.die, c.die, c.die, c.die});
        form->Makine();
        std::vector<TMove> played;
        while (form->Timer1->isActive() && played.size() < 5) {
            EXPECT_EQ(form->PlanCount, 1) << c.name << " plan " << played.size() + 1;
            played.push_back(PlayPlannedMove());
        }
        ASSERT_EQ(played.size(), c.played.size()) << c.name;
        for (size_t k = 0; k < played.size(); ++k)
            EXPECT_TRUE(SameMove(played[k], c.played[k]))
                << c.name << " move " << k + 1 << ": " << Describe(played[k]);
        EXPECT_EQ(form->MovesLeft, 0) << c.name;
        EXPECT_FALSE(form->BlueTurn) << c.name;
    }
}

// The move that wins ends the playback: the timer stays off, nothing else is shown and the
// turn is not passed, whether planned moves or only dice were left.
TEST_F(PlaybackTest, AWinStopsThePlaybackWithTheTurnNotPassed) {
    struct Case {
        const char* name;
        bool secondMovePlanned;
    };
    for (const Case& c : {Case{"a planned move left", true}, Case{"a die left", false}}) {
        shown.clear();
        form->NewGame();
        ClearBoard();
        Put(24, Blue, 1);
        Put(BlueTray, Blue, 14);
        Put(3, Red, 15);
        ComputerToMove({1, 3});
        if (c.secondMovePlanned)
            form->StorePlan({20, 2, 23}, {24, 1, BlueTray}); // a second move that cannot follow
        else
            form->Makine();
        ASSERT_TRUE(SameMove(form->Plan[form->PlanCount], {24, 1, BlueTray})) << c.name;
        const int16_t planCount = form->PlanCount;
        PlayPlannedMove();
        EXPECT_TRUE(form->GameOver) << c.name;
        EXPECT_EQ(form->Points[BlueTray].Count, 15) << c.name;
        EXPECT_FALSE(form->Timer1->isActive()) << c.name;
        EXPECT_EQ(form->PlanCount, planCount) << c.name << ": the rest of the plan is dropped";
        EXPECT_TRUE(form->BlueTurn) << c.name;
        EXPECT_EQ(form->MovesLeft, 1) << c.name;
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].Kind, QStringLiteral("Winner")) << c.name;
        EXPECT_EQ(shown[0].Text, QStringLiteral("Makina Sizi Yendi: 2 puanla")) << c.name;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ZelvoTAVLA ( Makinaya Karsi )")) << c.name;
    }
}

TEST_F(PlaybackTest, AHitSendsTheRedStoneToItsEmptyBar) {
    ClearBoard();
    Put(1, Blue, 2);
    Put(17, Blue, 13);
    Put(4, Red, 1);
    Put(13, Red, 14);
    ComputerToMove({3, 5});
    form->Makine();
    ASSERT_TRUE(SameMove(PlayPlannedMove(), {1, 1, 4}));
    EXPECT_EQ(form->Points[RedBar].Color, Red);
    EXPECT_EQ(form->Points[RedBar].Count, 1);
    EXPECT_EQ(form->Points[4].Color, Blue);
    EXPECT_EQ(form->Points[4].Count, 1);
    EXPECT_EQ(StonesOf(Red), 15);
}

TEST_F(PlaybackTest, NewGameAbandonsARunningPlayback) {
    form->Timer1->setInterval(5);
    form->Siradaki(); // the computer's turn, planned and running
    ASSERT_TRUE(form->Timer1->isActive());
    form->Timer1Timer();
    ASSERT_EQ(Lit().size(), 1u);
    form->NewGame();
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(Lit(), Places{});
    QTest::qWait(60); // a dozen intervals: no tick may arrive
    EXPECT_FALSE(form->BlueTurn);
    EXPECT_EQ(form->MovesLeft, 0);
    EXPECT_EQ(Lit(), Places{});
    EXPECT_EQ(form->Points[1].Count, 2);
    EXPECT_EQ(form->Points[12].Count, 5);
    EXPECT_EQ(form->Points[17].Count, 3);
    EXPECT_EQ(form->Points[19].Count, 5);
}

// The real timer drives a whole computer turn and gives the turn back.
TEST_F(PlaybackTest, TheTimerPlaysTheComputersTurnToTheEnd) {
    form->Timer1->setInterval(1);
    const TPoints opening = form->Points;
    form->Siradaki();
    ASSERT_TRUE(form->ComputerPlaying);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->ComputerPlaying; }, 5000));
    EXPECT_FALSE(form->BlueTurn);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(StonesOf(Blue), 15);
    int changedPlaces = 0;
    for (int16_t P = 1; P <= 24; ++P)
        changedPlaces += form->Points[P].Count != opening[P].Count ? 1 : 0;
    EXPECT_GT(changedPlaces, 0) << "no Blue stone moved";
}

// A blink tick repaints the two places it redraws and the dice, nothing else of the window.
TEST_F(PlaybackTest, ABlinkTickRepaintsOnlyItsPlacesAndTheDice) {
    PaintRecorder recorder;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    RaceWithBlueOn({{10, 1}, {20, 14}});
    ComputerToMove({3, 1});
    form->Makine();
    QTest::qWait(20);
    recorder.Watch(form->Board);
    for (QWidget* other : form->findChildren<QWidget*>())
        if (other != form->Board) recorder.Watch(other);
    recorder.Watch(form.get());

    const QImage before = form->Board->Picture.copy();
    form->Timer1Timer();
    QTest::qWait(20);
    const std::vector<QRegion> board = recorder.PaintsOf(form->Board);
    ASSERT_EQ(board.size(), 1u);
    const QRegion& repainted = board[0];
    // Each place: its column and its triangle, whose corners reach one pixel further.
    QRegion expected;
    for (int16_t P : {10, 13}) {
        const int X0 = ColumnLeft(P);
        expected += QRect(X0, P >= 13 ? 0 : 226, 40, 226);
        expected += P >= 13 ? QRect(QPoint(X0, 0), QPoint(X0 + 40, 200))
                            : QRect(QPoint(X0, 252), QPoint(X0 + 40, 452));
    }
    expected += QRect(80, 206, 40, 40);
    expected += QRect(160, 206, 40, 40);
    EXPECT_EQ(repainted, expected & form->Board->rect());
    const QImage& after = form->Board->Picture;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ASSERT_TRUE(repainted.contains(QPoint(x, y))) << x << "," << y << " changed";
            }
    EXPECT_EQ(recorder.PaintsBesides(form->Board), 0);
}
