// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"
#include "support/KeyPlay.h"
#include "support/ScreenReader.h"

#include "platform/system/Random.h"
#include "platform/widgets/ModalBoxes.h"
#include "support/Moves.h"
#include "support/RandomPositions.h"
#include "view/BoardGeometry.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>

using namespace KeyPlay;

namespace {
const std::vector<Stones> Opening(std::begin(NewGameStacks), std::end(NewGameStacks));
const QString MayGo = QStringLiteral("Gidebileceği yerler: ");
const QString MayGoHere = QStringLiteral("Taş buraya gidebilir");
} // namespace

// The window shown for two players, a screen reader listening: what a player who cannot see
// the board hears, key by key.
class ListeningPlayTest : public ShownListeningFixture {
  protected:
    void Ready(const std::vector<Stones>& stacks, std::initializer_list<int16_t> dice) {
        SetPosition(stacks);
        SetDice(dice);
        form->CkAllHome();
        form->DrawBoard();
        form->DrawDice();
    }
    // What the keys make the screen reader say, from here on.
    QString Hear(std::initializer_list<Qt::Key> keys) {
        reader->Spoken();
        reader->Heard.clear();
        for (Qt::Key key : keys) Press(*form, key);
        return reader->Spoken().join(QStringLiteral(" | "));
    }
    // The places named in a pick-up's sentence; the tray is the mover's.
    std::set<int16_t> ToldTargets(const QString& sentence) const {
        std::set<int16_t> places;
        const qsizetype at = sentence.indexOf(MayGo);
        if (at < 0) return places;
        QString list = sentence.mid(at + MayGo.size());
        list.replace(QStringLiteral(" ve "), QStringLiteral(", "));
        for (const QString& item : list.split(QStringLiteral(", ")))
            places.insert(item == QStringLiteral("toplama") ? (form->BlueTurn ? BlueTray : RedTray)
                                                            : int16_t(item.toInt()));
        return places;
    }
};

// Z, S and T answer from the game as it stands, and change nothing in it; Y says the last
// sentence again.
TEST_F(ListeningPlayTest, TheKeysThatAskAnswerAndChangeNothing) {
    const struct {
        const char* what;
        std::vector<Stones> position;
        bool computerMode, blueTurn, gameOver;
        std::vector<int16_t> dice; // none: not rolled; a used die is given as its negative
        int16_t redWins, blueWins;
        const char* dicetold;
        const char* position_told;
    } cases[] = {
        {"the opening, not rolled",
         Opening,
         false,
         false,
         false,
         {},
         0,
         0,
         "Sıra kırmızıda. Zar atmak için Enter",
         "Kırmızı: 6'da 5, 8'de 3, 13'te 5, 24'te 2. Mavi: 1'de 2, 12'de 5, 17'de 3, 19'da 5"},
        {"against the computer, rolled",
         Opening,
         true,
         false,
         false,
         {6, 3},
         2,
         7,
         "Sıra sende. Oynanacak zarlar: 6 ve 3",
         "Kırmızı: 6'da 5, 8'de 3, 13'te 5, 24'te 2. Mavi: 1'de 2, 12'de 5, 17'de 3, 19'da 5"},
        {"a double, one die played",
         {{10, Red, 1}, {20, Red, 1}, {RedBar, Red, 2}, {RedTray, Red, 11}, {BlueTray, Blue, 15}},
         false,
         false,
         false,
         {4, 4, 4, -4},
         1,
         0,
         "Sıra kırmızıda. Oynanacak zarlar: 4, 4 ve 4",
         "Kırmızı: 10'da 1, 20'de 1, kırıkta 2, toplanan 11. Mavi: toplanan 15"},
        {"Blue of two players, one die left",
         {{3, Blue, 1}, {BlueBar, Blue, 1}, {RedTray, Red, 15}, {BlueTray, Blue, 13}},
         false,
         true,
         false,
         {-2, 5},
         0,
         3,
         "Sıra mavide. Oynanacak zarlar: 5",
         "Kırmızı: toplanan 15. Mavi: 3'te 1, kırıkta 1, toplanan 13"},
        {"the computer's turn",
         Opening,
         true,
         true,
         false,
         {5, 2},
         0,
         0,
         "Sıra makinada. Oynanacak zarlar: 5 ve 2",
         "Kırmızı: 6'da 5, 8'de 3, 13'te 5, 24'te 2. Mavi: 1'de 2, 12'de 5, 17'de 3, 19'da 5"},
        {"over",
         {{RedTray, Red, 15}, {9, Blue, 15}},
         false,
         false,
         true,
         {},
         1,
         0,
         "Oyun bitti. Yeni oyun için Ctrl+N",
         "Kırmızı: toplanan 15. Mavi: 9'da 15"},
    };
    for (const auto& c : cases) {
        SetPosition(c.position);
        form->ComputerMode = c.computerMode;
        form->BlueTurn = c.blueTurn;
        form->GameOver = c.gameOver;
        form->MovesLeft = 0;
        for (int i = 1; i <= 4; ++i) form->Dice[i] = {1, true};
        for (size_t i = 0; i < c.dice.size(); ++i) {
            form->Dice[int(i) + 1] = {int16_t(std::abs(c.dice[i])), c.dice[i] < 0};
            form->MovesLeft += c.dice[i] < 0 ? 0 : 1;
        }
        form->RedWins = c.redWins;
        form->BlueWins = c.blueWins;
        const TPoints points = form->Points;
        const TDice dice = form->Dice;
        const QImage picture = form->Board->Picture.copy();

        EXPECT_EQ(Hear({Qt::Key_Z}).toStdString(), c.dicetold) << c.what;
        EXPECT_EQ(Hear({Qt::Key_Y}).toStdString(), c.dicetold) << c.what << ": Y again";
        EXPECT_EQ(Hear({Qt::Key_S}),
                  QStringLiteral("Skor: kırmızı %1, mavi %2").arg(c.redWins).arg(c.blueWins))
            << c.what;
        EXPECT_EQ(Hear({Qt::Key_T}).toStdString(), c.position_told) << c.what;
        for (int16_t P = RedTray; P <= BlueTray; ++P) {
            EXPECT_EQ(form->Points[P].Count, points[P].Count) << c.what << " " << P;
            EXPECT_EQ(form->Points[P].Color, points[P].Color) << c.what << " " << P;
        }
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(form->Dice[i].Used, dice[i].Used) << c.what;
        EXPECT_EQ(form->ChosenPlace, 1) << c.what;
        EXPECT_EQ(form->Board->Picture, picture) << c.what;
        EXPECT_TRUE(shown.empty()) << c.what;
    }
}

TEST_F(ListeningPlayTest, YBeforeAnythingWasSaidSaysSo) {
    EXPECT_EQ(Hear({Qt::Key_Y}), QStringLiteral("Henüz bir şey söylenmedi"));
}

// Over many random positions, for every place: a stone can be picked up exactly where the
// move rules give it a target, the sentence names those targets and no other, and while it is
// held exactly those places say that it may go there.
TEST_F(ListeningPlayTest, ThePlacesToldAtAPickUpAreThoseOfTheMoveRules) {
    Dealer dealer(2901);
    int lifted = 0;
    for (int round = 0; round < 300; ++round) {
        RandomPosition(*form, dealer);
        form->BlueTurn = dealer.Chance(0.5);
        form->CkAllHome();
        dealer.Roll(*form, dealer.Chance(0.7));
        const std::vector<SingleMove> moves = MovesTheMouseTakes(*form);
        for (int16_t P = BlueBar; P <= RedBar; ++P) {
            std::set<int16_t> expected;
            for (const SingleMove& m : moves)
                if (m.from == P) expected.insert(m.to);
            ASSERT_EQ(form->CanPlayFrom(P), !expected.empty()) << "round " << round << " " << P;
            if (expected.empty()) continue;
            reader->Spoken();
            reader->Heard.clear();
            ASSERT_EQ(form->PickUpTopStone(P), TMainForm::TPickUp::Lifted) << round << " " << P;
            const QStringList spoken = reader->Spoken();
            ASSERT_EQ(spoken.size(), 1) << round << " " << P;
            EXPECT_EQ(ToldTargets(spoken[0]), expected) << spoken[0].toStdString();
            for (int16_t Q = RedTray; Q <= BlueTray; ++Q)
                EXPECT_EQ(form->PlaceName(Q).contains(MayGoHere), expected.count(Q) == 1)
                    << round << " from " << P << " " << form->PlaceName(Q).toStdString();
            form->BoardEndDrag();
            EXPECT_FALSE(form->PlaceName(*expected.begin()).contains(MayGoHere));
            ++lifted;
        }
    }
    EXPECT_GT(lifted, 300) << "the positions gave too few stones to pick up";
}

// PageDown and PageUp go round the board in the arrows' order, to the next stone the side to
// move can play, or with a stone held to the next place it may go.
TEST_F(ListeningPlayTest, PageKeysJumpToWhatCanBePlayed) {
    const std::vector<Stones> bar = {{RedBar, Red, 1}, {13, Red, 2}, {8, Red, 3}, {20, Blue, 2}};
    const std::vector<Stones> home = {{2, Red, 1}, {5, Red, 2}, {RedTray, Red, 12}, {9, Blue, 15}};
    const std::vector<Stones> blue = {{1, Blue, 2}, {12, Blue, 5}, {9, Red, 15}};
    const struct {
        const char* what;
        std::vector<Stones> position;
        std::vector<int16_t> dice;
        bool blueTurn;
        int16_t held; // NoPlace: none
        int16_t from;
        Qt::Key key;
        int16_t to;
    } cases[] = {
        {"along the lower row", Opening, {3, 1}, false, NoPlace, 1, Qt::Key_PageDown, 6},
        {"to the next row", Opening, {3, 1}, false, NoPlace, 6, Qt::Key_PageDown, 8},
        {"round the board", Opening, {3, 1}, false, NoPlace, 8, Qt::Key_PageDown, 24},
        {"back round", Opening, {3, 1}, false, NoPlace, 24, Qt::Key_PageUp, 8},
        {"back a row", Opening, {3, 1}, false, NoPlace, 6, Qt::Key_PageUp, 13},
        {"a blocked stack is passed", Opening, {5, 6}, false, NoPlace, 1, Qt::Key_PageDown, 8},
        {"the bar first", bar, {3, 1}, false, NoPlace, 8, Qt::Key_PageDown, RedBar},
        {"only the bar", bar, {3, 1}, false, NoPlace, RedBar, Qt::Key_PageUp, RedBar},
        {"Blue's stones", blue, {2, 1}, true, NoPlace, 6, Qt::Key_PageDown, 12},
        {"held: its one place", Opening, {3, 1}, false, 13, 13, Qt::Key_PageDown, 10},
        {"held: up to it", Opening, {3, 1}, false, 13, 13, Qt::Key_PageUp, 10},
        {"held: the tray first", home, {6, 3}, false, 5, 5, Qt::Key_PageDown, RedTray},
        {"held: then the point", home, {6, 3}, false, 5, RedTray, Qt::Key_PageDown, 2},
        {"held: back to the point", home, {6, 3}, false, 5, 5, Qt::Key_PageUp, 2},
        {"held: into the board", bar, {3, 1}, false, RedBar, RedBar, Qt::Key_PageUp, 22},
        {"held: Blue bears off",
         {{22, Blue, 1}, {RedTray, Red, 1}, {9, Red, 14}, {BlueTray, Blue, 14}},
         {4, 1},
         true,
         22,
         22,
         Qt::Key_PageDown,
         BlueTray},
        {"not rolled: the mark stays", Opening, {}, false, NoPlace, 6, Qt::Key_PageDown, 6},
    };
    for (const auto& c : cases) {
        form->BlueTurn = c.blueTurn;
        SetPosition(c.position);
        form->MovesLeft = 0;
        if (!c.dice.empty()) SetDice({c.dice[0], c.dice[1]});
        form->CkAllHome();
        form->DrawBoard();
        form->ChosenPlace = c.held == NoPlace ? c.from : c.held;
        if (c.held != NoPlace) {
            Press(*form, Qt::Key_Return);
            ASSERT_TRUE(form->KeyHolding) << c.what;
            form->ChoosePlace(c.from);
        }
        const QString heard = Hear({c.key});
        EXPECT_EQ(form->ChosenPlace, c.to) << c.what;
        EXPECT_EQ(form->KeyHolding, c.held != NoPlace) << c.what;
        if (c.dice.empty()) {
            EXPECT_EQ(heard, QStringLiteral("Sıra kırmızıda. Zar atmak için Enter")) << c.what;
        } else if (c.from == c.to) {
            EXPECT_EQ(heard, form->PlaceName(c.to)) << c.what << ": the one place said again";
        }
        if (form->KeyHolding) Press(*form, Qt::Key_Escape);
    }
}

// A move in four keys, told at each step: PageDown, Return, PageDown, Return. The held stone's
// first place in the arrows' order is round the board: 3 comes before 5.
TEST_F(ListeningPlayTest, AMoveInFourKeys) {
    Ready(Opening, {3, 1});
    form->ChosenPlace = 1;
    const QString heard =
        Hear({Qt::Key_PageDown, Qt::Key_Return, Qt::Key_PageDown, Qt::Key_Return});
    EXPECT_EQ(form->Points[6].Count, 4);
    EXPECT_EQ(form->Points[3].Count, 1);
    EXPECT_EQ(form->Points[3].Color, Red);
    EXPECT_TRUE(form->Dice[1].Used) << "the 3 was played";
    EXPECT_TRUE(heard.startsWith(QStringLiteral("Taş elde: 6. hane. Gidebileceği yerler: 5 ve 3")))
        << heard.toStdString();
    EXPECT_TRUE(heard.endsWith(QStringLiteral("Kırmızı 6'dan 3'e oynadı"))) << heard.toStdString();
}

// The arrows' and the commands' own sentences; a box is never said twice.
TEST_F(ListeningPlayTest, EveryCommandSaysWhatItDid) {
    const auto control = [this](Qt::Key key) {
        reader->Spoken();
        reader->Heard.clear();
        QTest::keyClick(form->Board, key, Qt::ControlModifier);
        return reader->Spoken().join(QStringLiteral(" | ")).toStdString();
    };
    Ready(Opening, {3, 1});
    EXPECT_EQ(control(Qt::Key_R), "Zarlar atıldı. Oynanacak zarlar: 3 ve 1");
    form->BlueWins = 4;
    EXPECT_EQ(control(Qt::Key_Delete), "Skor silindi");
    EXPECT_EQ(control(Qt::Key_N), "Yeni oyun, iki kişi. Sıra kırmızıda, zar atmak için Enter");
    EXPECT_EQ(control(Qt::Key_B), "Yeni oyun, bilgisayara karşı. Sıra sende, zar atmak için Enter");
    form->ChosenPlace = 12;
    EXPECT_EQ(Hear({Qt::Key_Right}).toStdString(), "Sıranın sonu: 12. hane");
    form->ChosenPlace = 24;
    EXPECT_EQ(Hear({Qt::Key_Up}).toStdString(), "Sıranın sonu: 24. hane");

    // A roll that cannot be played: the box says so, the sentence which dice are lost.
    form->VersusHumanBtnKey();
    SetPosition({{RedBar, Red, 1}, {19, Blue, 2}, {24, Blue, 2}, {9, Blue, 11}});
    shown.clear();
    reader->Spoken();
    reader->Heard.clear();
    SetDice({6, 1});
    form->CanMove();
    EXPECT_EQ(ShownTexts(), QStringList{QStringLiteral("Gele,koçum gele!")});
    EXPECT_EQ(reader->Spoken().join(QStringLiteral(" | ")).toStdString(),
              "Oynanamayan zarlar: 6 ve 1. Sıra mavide");
}

// A kept game brought back at start says so, with whose turn it is and the dice to play.
TEST_F(ListeningPlayTest, AGameBroughtBackSaysWhoseTurnAndTheDice) {
    form->VersusPCBtnKey();
    Ready(Opening, {6, 3});
    const TGameInProgress kept = form->GameInProgress();
    form->NewGame();
    reader->Spoken();
    reader->Heard.clear();
    form->ContinueGame(kept);
    QTest::qWait(50); // the turn resumes once the window is up
    EXPECT_EQ(reader->Spoken().join(QStringLiteral(" | ")).toStdString(),
              "Yarım kalan oyun geri geldi. Sıra sende. Oynanacak zarlar: 6 ve 3");
}

// After the computer's winning move it is still "playing"; Enter says the game is over.
TEST_F(ListeningPlayTest, AfterTheComputerWinsEnterSaysTheGameIsOver) {
    form->VersusPCBtnKey();
    SetPosition({{24, Blue, 1}, {BlueTray, Blue, 14}, {9, Red, 15}});
    form->MovesLeft = 0;
    form->FirstMove = false;
    Platform::SeedRandom(3);
    form->CanMove(); // Red has nothing left to play: the computer's turn
    for (int tick = 0; !form->GameOver && tick < 30; ++tick) form->Timer1Timer();
    ASSERT_TRUE(form->GameOver);
    EXPECT_EQ(Hear({Qt::Key_Return}), QStringLiteral("Oyun bitti. Yeni oyun için Ctrl+N"));
}

// With a screen reader listening as the game starts, the board's keys are told once, a while
// after the window first becomes active, so the screen reader's own reading of the window does
// not cut them off.
TEST_F(ListeningPlayTest, TheBoardsKeysAreToldOnceAfterTheWindowOpens) {
    form.reset();
    reader->Heard.clear();
    form = std::make_unique<TMainForm>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const auto keysTold = [this] {
        return reader->Spoken().filter(QStringLiteral("Z zarları ve sırayı")).size();
    };
    EXPECT_EQ(keysTold(), 0) << "not at once";
    QTest::qWait(1700);
    EXPECT_EQ(keysTold(), 1);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::qWait(1700);
    EXPECT_EQ(keysTold(), 1) << "once only";
}

// A listener hears the window and the boxes in proper Turkish, read whole; the screen keeps its
// own texts byte for byte.
TEST_F(ListeningPlayTest, AListenerHearsProperTurkishTheScreenKeepsItsTexts) {
    struct THeardBox {
        QString name, description, message;
    };
    std::vector<THeardBox> boxes;
    Platform::SetModalRunner([&](QDialog& dialog) {
        THeardBox heard{dialog.accessibleName(), dialog.accessibleDescription(), {}};
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == box->text()) heard.message = label->accessibleName();
        boxes.push_back(heard);
        return int(QDialog::Accepted);
    });
    const auto windowName = [this] {
        return QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name);
    };

    EXPECT_EQ(windowName(), QStringLiteral("Zelvo Tavla, iki kişi. Sıra kırmızıda"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zelvo TAVLA( Iki Kisi  ) Sira Sende...   "));
    form->BlueTurn = true;
    form->UpdatePlayer();
    EXPECT_EQ(windowName(), QStringLiteral("Zelvo Tavla, iki kişi. Sıra mavide"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zelvo TAVLA( Iki Kisi  ) Makina Oynuyor..."));
    form->VersusPCBtnKey();
    EXPECT_EQ(windowName(), QStringLiteral("Zelvo Tavla, bilgisayara karşı. Sıra sende"));

    Ready({{RedBar, Red, 1}, {13, Red, 14}, {9, Blue, 15}}, {3, 1});
    EnterOn(*form, 13);
    Ready({{2, Red, 1}, {RedTray, Red, 14}, {12, Blue, 15}}, {3, 1});
    EnterOn(*form, 2);
    EnterOn(*form, RedTray);
    ASSERT_TRUE(form->GameOver);
    EXPECT_EQ(windowName(), QStringLiteral("Zelvo Tavla, bilgisayara karşı. Oyun bitti"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZelvoTAVLA ( Makinaya Karsi )"));
    form->AboutBtnClick();

    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].message, QStringLiteral("Önce kırık taşını oynaman gerek."));
    EXPECT_EQ(boxes[1].name, QStringLiteral("Oyun bitti"));
    EXPECT_EQ(boxes[1].description, QStringLiteral("Tebrikler! Yendiniz: 2 puanla."));
    EXPECT_EQ(boxes[2].name, QStringLiteral("Zelvo Tavla hakkında"));
    EXPECT_EQ(boxes[2].description,
              QStringLiteral("Zelvo Tavla Sürüm 1.0 Türk tavlası: makinaya karşı ya da iki kişi. "
                             "İyi eğlenceler! Zarlar adil atılır, makina hile yapmaz. Qt 6 ile "
                             "yazıldı. Skor her oyunda saklanır."));
}
