// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"
#include "support/KeyPlay.h"
#include "support/ScreenReader.h"

#include "platform/system/Random.h"
#include "support/Moves.h"
#include "view/BoardGeometry.h"

#include <QAccessible>
#include <QTest>
#include <functional>
#include <memory>

using namespace KeyPlay;

namespace {
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
} // namespace

// The window shown for two players with a screen reader listening.
class BoardAccessibilityTest : public ShownListeningFixture {
  protected:
    QAccessibleInterface* Place(int16_t P) const {
        return Accessible(form->Board)->child(OrderOfPlace(P));
    }
};

TEST_F(BoardAccessibilityTest, TheBoardIsAListOfItsPlacesInTheArrowKeysOrder) {
    QAccessibleInterface* board = Accessible(form->Board);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::List);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Tavla tahtası"));
    EXPECT_FALSE(board->text(QAccessible::Description).isEmpty());
    ASSERT_EQ(board->childCount(), 28);
    for (int i = 0; i < 28; ++i) {
        QAccessibleInterface* place = board->child(i);
        ASSERT_NE(place, nullptr) << i;
        EXPECT_EQ(place->role(), QAccessible::ListItem) << i;
        EXPECT_EQ(board->indexOfChild(place), i);
        EXPECT_EQ(place->parent(), board);
        EXPECT_EQ(place->text(QAccessible::Name), form->PlaceName(PlaceInOrder(i)));
        // A screen reader's pointer finds the place where it is drawn.
        const QRect area = place->rect();
        EXPECT_EQ(board->childAt(area.center().x(), area.center().y()), place) << i;
    }
}

TEST_F(BoardAccessibilityTest, PlacesAreNamedByWhatStandsOnThem) {
    const struct {
        std::vector<Stones> position;
        int16_t place;
        const char* name;
    } cases[] = {
        {{NewGameStacks, NewGameStacks + 8}, 8, "8. hane: 3 kırmızı taş"},
        {{NewGameStacks, NewGameStacks + 8}, 1, "1. hane: 2 mavi taş"},
        {{NewGameStacks, NewGameStacks + 8}, 2, "2. hane: boş"},
        {{NewGameStacks, NewGameStacks + 8}, RedBar, "Kırmızının kırık taşları: boş"},
        {{{RedBar, Red, 2}}, RedBar, "Kırmızının kırık taşları: 2 kırmızı taş"},
        {{{BlueBar, Blue, 1}}, BlueBar, "Mavinin kırık taşları: 1 mavi taş"},
        {{{RedTray, Red, 15}}, RedTray, "Kırmızının topladığı taşlar: 15 kırmızı taş"},
        {{}, BlueTray, "Mavinin topladığı taşlar: boş"},
        {{{24, Blue, 1}}, 24, "24. hane: 1 mavi taş"},
    };
    for (const auto& c : cases) {
        SetPosition(c.position);
        EXPECT_EQ(Place(c.place)->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
}

// Every control a screen reader meets says what it is, and what it does where it has a hint.
TEST_F(BoardAccessibilityTest, EveryShownControlIsNamed) {
    std::function<void(QAccessibleInterface*, const QString&)> walk =
        [&](QAccessibleInterface* node, const QString& path) {
            if (node->state().invisible) return;
            const QString name = node->text(QAccessible::Name);
            EXPECT_FALSE(name.trimmed().isEmpty()) << path.toStdString();
            auto* widget = qobject_cast<QWidget*>(node->object());
            if (widget && !widget->toolTip().isEmpty()) {
                EXPECT_FALSE(node->text(QAccessible::Description).isEmpty()) << name.toStdString();
            }
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i), path + QLatin1Char('/') + name);
        };
    walk(Accessible(form.get()), QString());
    for (QWidget* control :
         {static_cast<QWidget*>(form->VersusPCBtn), static_cast<QWidget*>(form->VersusHumanBtn),
          static_cast<QWidget*>(form->ScrollBar1)})
        EXPECT_FALSE(Accessible(control)->text(QAccessible::Name).isEmpty())
            << control->objectName().toStdString();
}

// A screen reader follows the focus only inside the window it takes to be active: the game's
// window is the one window, its frames are panels inside it.
TEST_F(BoardAccessibilityTest, TheWindowIsTheOnlyWindow) {
    EXPECT_EQ(Accessible(form.get())->role(), QAccessible::Window);
    for (QWidget* frame :
         {static_cast<QWidget*>(form->Panel1), static_cast<QWidget*>(form->Panel2)})
        EXPECT_EQ(Accessible(frame)->role(), QAccessible::Pane)
            << frame->objectName().toStdString();
}

// The focused place follows the mark, and a focus event tells the screen reader.
TEST_F(BoardAccessibilityTest, TheMarkMovesTheFocusedPlace) {
    form->Board->setFocus();
    reader->Heard.clear();
    Press(*form, Qt::Key_Right);
    const auto focus = reader->Of(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].Object, form->Board);
    EXPECT_EQ(focus[0].Child, OrderOfPlace(2));
    EXPECT_EQ(focus[0].Name, QStringLiteral("2. hane: boş"));
    EXPECT_TRUE(Place(2)->state().focused);
    EXPECT_FALSE(Place(1)->state().focused);
    EXPECT_EQ(Accessible(form->Board)->focusChild(), Place(2));
}

// Taking the focus, the board tells its chosen place last, so that is where the screen reader
// stays.
TEST_F(BoardAccessibilityTest, TheBoardTakingTheFocusTellsItsChosenPlaceLast) {
    form->Board->clearFocus();
    form->ChosenPlace = 8;
    form->Board->Parts.Focused = OrderOfPlace(8);
    reader->Heard.clear();
    form->Board->setFocus();
    QCoreApplication::processEvents();
    const auto focus = reader->Of(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().Object, form->Board);
    EXPECT_EQ(focus.back().Child, OrderOfPlace(8));
    EXPECT_EQ(focus.back().Name, QStringLiteral("8. hane: 3 kırmızı taş"));
}

// A stone held by the keys selects its place; the move changes the names of the places it
// touched, and each is told once.
TEST_F(BoardAccessibilityTest, APickUpSelectsAndAMoveRenamesThePlacesItTouched) {
    SetPosition({{13, Red, 5}, {10, Blue, 1}, {8, Red, 3}});
    SetDice({3, 1});
    form->DrawBoard();
    EnterOn(*form, 13);
    EXPECT_TRUE(Place(13)->state().selected);
    EXPECT_EQ(Place(10)->text(QAccessible::Name),
              QStringLiteral("10. hane: 1 mavi taş. Taş buraya gidebilir"));
    EXPECT_EQ(Place(12)->text(QAccessible::Name),
              QStringLiteral("12. hane: boş. Taş buraya gidebilir"));
    reader->Heard.clear();
    EnterOn(*form, 10);
    EXPECT_FALSE(Place(13)->state().selected);
    EXPECT_EQ(Place(13)->text(QAccessible::Name), QStringLiteral("13. hane: 4 kırmızı taş"));
    EXPECT_EQ(Place(10)->text(QAccessible::Name), QStringLiteral("10. hane: 1 kırmızı taş"));
    QStringList renamed;
    for (const auto& event : reader->Of(QAccessible::NameChanged))
        if (event.Object == form->Board) renamed << event.Name;
    renamed.sort();
    EXPECT_EQ(renamed.join(QStringLiteral(" | ")).toStdString(),
              "10. hane: 1 kırmızı taş | 12. hane: boş | 13. hane: 4 kırmızı taş | "
              "Mavinin kırık taşları: 1 mavi taş");
    const auto selection = reader->Of(QAccessible::StateChanged);
    ASSERT_EQ(selection.size(), 1u) << "the drop ends the selection";
    EXPECT_EQ(selection[0].Child, OrderOfPlace(13));
}

// Each move is told in one sentence, the point numbers with the endings they take when spoken.
TEST_F(BoardAccessibilityTest, EveryMoveIsToldInASentence) {
    const struct {
        std::vector<Stones> position;
        int16_t from, to;
        uint8_t mover;
        const char* sentence;
    } cases[] = {
        {{{13, Red, 2}}, 13, 10, Red, "Kırmızı 13'ten 10'a oynadı"},
        {{{9, Red, 2}}, 9, 6, Red, "Kırmızı 9'dan 6'ya oynadı"},
        {{{24, Red, 1}}, 24, 20, Red, "Kırmızı 24'ten 20'ye oynadı"},
        {{{1, Blue, 2}}, 1, 7, Blue, "Mavi 1'den 7'ye oynadı"},
        {{{6, Blue, 1}, {8, Red, 1}}, 6, 8, Blue, "Mavi 6'dan 8'e oynadı ve kırmızı taşı kırdı"},
        {{{20, Red, 1}, {18, Blue, 1}},
         20,
         18,
         Red,
         "Kırmızı 20'den 18'e oynadı ve mavi taşı kırdı"},
        {{{RedBar, Red, 1}}, RedBar, 22, Red, "Kırmızı kırık taşı 22'ye soktu"},
        {{{BlueBar, Blue, 1}, {3, Red, 1}},
         BlueBar,
         3,
         Blue,
         "Mavi kırık taşı 3'e soktu ve kırmızı taşı kırdı"},
        {{{3, Red, 1}}, 3, RedTray, Red, "Kırmızı 3'ten taş topladı"},
        {{{20, Blue, 1}}, 20, BlueTray, Blue, "Mavi 20'den taş topladı"},
    };
    for (const auto& c : cases) {
        SetPosition(c.position);
        SetDice({1, 2});
        reader->Heard.clear();
        form->ApplyMove(c.from, c.to, 1, c.mover);
        EXPECT_EQ(reader->Spoken().join(QStringLiteral(" | ")).toStdString(), c.sentence);
    }
}

// A roll, the computer's moves as its playback shows them, and the turn coming back.
TEST_F(BoardAccessibilityTest, TheRollAndTheComputersMovesAreTold) {
    form->VersusPCBtnKey();
    Platform::SeedRandom(11);
    reader->Spoken();
    reader->Heard.clear();
    Press(*form, Qt::Key_Return);
    const QString roll = QStringLiteral("Kırmızı zar attı: %1 ve %2")
                             .arg(form->Dice[1].Value)
                             .arg(form->Dice[2].Value);
    EXPECT_EQ(reader->Spoken(), QStringList{roll});

    // Red's own moves, then the computer's turn played out tick by tick.
    for (int played = 0; !form->ComputerPlaying; ++played) {
        ASSERT_LT(played, 4);
        const std::vector<SingleMove> choices = MovesTheMouseTakes(*form);
        ASSERT_FALSE(choices.empty());
        EnterOn(*form, choices[0].from);
        EnterOn(*form, choices[0].to);
    }
    // The computer's roll and all its moves are told as one sentence before its playback
    // starts, so the speech is over when the turn comes back; its ticks say nothing more.
    QStringList spoken = reader->Spoken();
    const QString dice =
        QStringLiteral("Mavi %1 ve %2 attı: ").arg(form->Dice[1].Value).arg(form->Dice[2].Value);
    ASSERT_FALSE(spoken.isEmpty());
    spoken = QStringList{spoken.last()}; // Red's last move, then the computer's turn
    EXPECT_TRUE(spoken[0].contains(dice)) << spoken[0].toStdString();
    reader->Heard.clear();
    std::vector<TMove> shown;
    for (int tick = 0; form->ComputerPlaying && tick < 100; ++tick) {
        if (form->AnimStep == 2) shown.push_back(form->Plan[form->PlanCount]);
        form->Timer1Timer();
        if (form->ComputerPlaying) spoken << reader->Spoken();
        reader->Heard.clear();
    }
    ASSERT_FALSE(form->ComputerPlaying);
    ASSERT_FALSE(shown.empty());
    // The moves shown, in the order told (a plan made again mid-turn is told when it is made).
    qsizetype at = 0;
    const QString told = spoken.join(QStringLiteral(" | "));
    for (const TMove& move : shown) {
        const qsizetype found = told.indexOf(QStringLiteral("%1'").arg(move.From), at);
        EXPECT_GE(found, at) << Describe(move) << " in " << told.toStdString();
        at = std::max(at, found);
    }
    EXPECT_EQ(reader->Spoken(), QStringList{QStringLiteral("Sıra sende")});
}

// The computer's turn as a listener hears it: one sentence, a double's equal moves counted,
// a hit said where the plan finds a lone red stone; a plan made again mid-turn that repeats
// the move just told counts the stones more.
TEST_F(BoardAccessibilityTest, TheComputersTurnIsOneSentence) {
    constexpr TMove NoneTold{};
    const struct {
        std::vector<Stones> position;
        std::vector<int16_t> dice;
        std::vector<TMove> plan; // in the order played
        const char* sentence;
        TMove told = NoneTold; // the move told last in this turn; none: the turn's first plan
    } cases[] = {
        {{{13, Blue, 2}},
         {6, 5},
         {{13, 1, 19}, {19, 2, 24}},
         "Mavi 6 ve 5 attı: 13'ten 19'a, 19'dan 24'e"},
        {{{1, Blue, 2}, {7, Red, 1}},
         {6, 6},
         {{1, 1, 7}, {1, 2, 7}, {7, 3, 13}, {7, 4, 13}},
         "Mavi 6 ve 6 attı: 1'den 7'ye kırarak, 1'den 7'ye, 7'den 13'e iki taş"},
        {{{20, Blue, 4}},
         {5, 5},
         {{20, 1, BlueTray}, {20, 2, BlueTray}, {20, 3, BlueTray}},
         "Mavi 5 ve 5 attı: 20'den üç taş topladı"},
        {{{BlueBar, Blue, 2}, {3, Red, 1}},
         {3, 3},
         {{BlueBar, 1, 3}, {BlueBar, 2, 3}},
         "Mavi 3 ve 3 attı: kırık taşı 3'e soktu kırarak, kırık taşı 3'e soktu"},
        {{{BlueBar, Blue, 2}},
         {2, 2},
         {{BlueBar, 1, 2}, {BlueBar, 2, 2}},
         "Mavi 2 ve 2 attı: iki kırık taşı 2'ye soktu"},
        {{{20, Blue, 3}}, {5, 5}, {{20, 2, BlueTray}}, "bir taş daha", {20, 1, BlueTray}},
        {{{20, Blue, 3}},
         {5, 5},
         {{20, 2, BlueTray}, {20, 3, BlueTray}},
         "iki taş daha",
         {20, 1, BlueTray}},
        {{{19, Blue, 2}, {14, Blue, 1}},
         {5, 5},
         {{19, 3, 24}, {14, 4, 19}},
         "Mavi: bir taş daha, 14'ten 19'a",
         {19, 2, 24}},
        {{{14, Blue, 1}}, {5, 5}, {{14, 2, 19}}, "Mavi: 14'ten 19'a", {20, 1, BlueTray}},
    };
    form->VersusPCBtnKey();
    for (const auto& c : cases) {
        SetPosition(c.position);
        if (c.dice[0] == c.dice[1])
            SetDice({c.dice[0], c.dice[0], c.dice[0], c.dice[0]});
        else
            SetDice({c.dice[0], c.dice[1]});
        form->BlueTurn = true;
        form->ComputerPlaying = true;
        form->PlanCount = int16_t(c.plan.size());
        for (size_t i = 0; i < c.plan.size(); ++i) form->Plan[int(c.plan.size() - i)] = c.plan[i];
        form->Timer1->start();
        form->ComputerRollUntold = c.told.From == NoneTold.From && c.told.To == NoneTold.To;
        form->LastToldMove = c.told;
        reader->Spoken();
        reader->Heard.clear();
        form->TellPlan();
        EXPECT_EQ(reader->Spoken().join(QStringLiteral(" | ")).toStdString(), c.sentence);
        form->Timer1->stop();
        form->ComputerPlaying = false;
    }
}

TEST_F(BoardAccessibilityTest, RefusalsAndTheEndOfTheGameAreTold) {
    SetPosition({{RedBar, Red, 1}, {13, Red, 1}, {BlueTray, Blue, 3}});
    SetDice({3, 1});
    EnterOn(*form, 13);
    EXPECT_EQ(ShownTexts(), QStringList{QStringLiteral("Önce Kirigini Oynaman Gerek!  ")});
    EXPECT_EQ(reader->Spoken(), QStringList()) << "the box says it, no sentence again";
    reader->Heard.clear();

    SetPosition({{2, Red, 1}, {RedTray, Red, 14}, {BlueTray, Blue, 3}, {12, Blue, 12}});
    SetDice({3, 1});
    form->CkAllHome();
    EnterOn(*form, 2);
    EXPECT_EQ(reader->Spoken(),
              QStringList{QStringLiteral("Taş elde: 2. hane. Gidebileceği yerler: 1 ve toplama")});
    reader->Heard.clear();
    EnterOn(*form, RedTray);
    ASSERT_TRUE(form->GameOver);
    EXPECT_EQ(reader->Spoken().join(QStringLiteral(" | ")).toStdString(),
              "Kırmızı 2'den taş topladı. Oyun bitti: Kırmızı kazandı, 1 puan. "
              "Skor: mavi 0, kırmızı 1");
}
