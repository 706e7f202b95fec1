// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"
#include "support/KeyPlay.h"
#include "support/ScreenReader.h"

#include "platform/Random.h"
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
class BoardAccessibilityTest : public ShownTwoPlayerFixture {
  protected:
    void SetUp() override {
        ShownTwoPlayerFixture::SetUp();
        reader = std::make_unique<TScreenReader>();
    }
    void TearDown() override {
        reader.reset();
        ShownTwoPlayerFixture::TearDown();
    }
    QAccessibleInterface* Place(int16_t P) const {
        return Accessible(form->Board)->child(OrderOfPlace(P));
    }
    std::unique_ptr<TScreenReader> reader;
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

// A stone held by the keys selects its place; the move changes the names of the places it
// touched, and each is told once.
TEST_F(BoardAccessibilityTest, APickUpSelectsAndAMoveRenamesThePlacesItTouched) {
    SetPosition({{13, Red, 5}, {10, Blue, 1}, {8, Red, 3}});
    SetDice({3, 1});
    form->DrawBoard();
    EnterOn(*form, 13);
    EXPECT_TRUE(Place(13)->state().selected);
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
              "10. hane: 1 kırmızı taş | 13. hane: 4 kırmızı taş | "
              "Mavinin kırık taşları: 1 mavi taş");
    const auto selection = reader->Of(QAccessible::StateChanged);
    ASSERT_EQ(selection.size(), 1u) << "the drop ends the selection";
    EXPECT_EQ(selection[0].Child, OrderOfPlace(13));
}
