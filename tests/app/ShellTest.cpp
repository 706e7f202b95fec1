// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

#include "platform/widgets/ModalBoxes.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// The texts hold letters such as Ç and İ, which take two bytes in UTF-8; read as Latin-1 each
// would turn into two characters.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// What the closing question showed, and how it was answered.
struct TQuestion {
    // Buttons is kept sorted by text, not in the order on the screen.
    QString Text;
    QStringList Buttons;
    QString DefaultButton;
};

} // namespace

// A main form whose closing question is answered by clicking one of its buttons.
class ShellTest : public FormFixture {
  protected:
    // The runner is set after the base class has done its part, so it replaces one that might have
    // been set there.
    void SetUp() override {
        FormFixture::SetUp();
        // Stands in for the user: it notes what the box shows, clicks the button whose text equals
        // the answer, and returns the box's result at once.
        Platform::SetModalRunner([this](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            // Other dialogs are turned down without a note, so the list of questions counts
            // message boxes only.
            if (!box) return int(QDialog::Rejected);
            TQuestion question{box->text(), {}, {}};
            for (QAbstractButton* button : box->buttons()) question.Buttons << button->text();
            // The order of a message box's buttons depends on the platform's style, so they are
            // sorted before being compared with a fixed list.
            question.Buttons.sort();
            // A box without a default button leaves the text empty.
            if (box->defaultButton()) question.DefaultButton = box->defaultButton()->text();
            questions.push_back(question);
            // The click finishes the box and sets the result returned below. If no button carries
            // the answer, nothing is clicked and the result stays as it was.
            for (QAbstractButton* button : box->buttons())
                if (button->text() == answer) button->click();
            return box->result();
        });
    }

    // Grows through the whole test. A test that asks several times clears it before each round.
    std::vector<TQuestion> questions;
    // Cancel unless a test says otherwise, so an unexpected question does not close the form.
    QString answer = Utf8("İptal");
};

TEST_F(ShellTest, FirstStartWithoutSettingsFile) {
    EXPECT_TRUE(form->ComputerMode);
    EXPECT_TRUE(form->VersusPCBtn->isChecked());
    EXPECT_FALSE(form->VersusHumanBtn->isChecked());
    EXPECT_EQ(form->ScrollBar1->value(), 1450);
    // The interval is 2200 minus the bar's position: 2200 - 1450 = 750 milliseconds. A higher
    // position means faster play.
    EXPECT_EQ(form->Timer1->interval(), 750);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->BlueWinsLbl->text(), QStringLiteral("0"));
    EXPECT_EQ(form->RedWinsLbl->text(), QStringLiteral("0"));
    // The width ends where the panel does: it starts at 565 and is 70 wide, 635 together.
    EXPECT_EQ(form->size(), QSize(635, 457));
    EXPECT_EQ(form->Board->size(), QSize(561, 453));
    EXPECT_TRUE(form->StackAtRim);
    EXPECT_EQ(form->MovesLeft, 0);
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Zelvo TAVLA( Makinaya Karsi ) Sira Sende...   "));
}

TEST_F(ShellTest, PanelControlsStandAtTheirPlaces) {
    struct Case {
        const char* name;
        // Relative to the control's parent, as QWidget::geometry() gives it, so places of controls
        // with different parents cannot be compared with each other.
        QRect place;
        // Compared letter for letter, spaces at the end included. It is a button's text or a group
        // box's title; an empty one on a button also means that it shows its icon only.
        const char* caption;
        const char* hint;
        // Read only for tool buttons, so the other controls can leave it null.
        const char* glyph; // buttons only
    };
    const Case cases[] = {
        {"NewBtn", {6, 8, 57, 25}, "Ye!", "Yeni... ", "New"},
        {"AboutBtn", {6, 40, 57, 25}, "Bilgi", "Bilgi...", "About"},
        {"HelpBtn", {6, 72, 57, 25}, "Not ", "NOT ", "Help"},
        {"SpeedButton1", {6, 104, 57, 25}, "Çik!", "Tavlayi Kapar! ", "Exit"},
        {"VersusPCBtn", {10, 152, 25, 25}, "", "Bilgisayar Rakip ", "VersusPC"},
        {"VersusHumanBtn", {35, 152, 25, 25}, "", "Insan Rakip   ", "VersusHuman"},
        {"Scores", {1, 184, 67, 153}, "Skor ", "", nullptr},
        {"ClearBtn", {5, 120, 57, 25}, "Sil  ", "Skoru Sil ", "Clear"},
        {"Moves", {1, 344, 67, 81}, "Zar: ", "", nullptr},
        {"SpeedButton2", {5, 48, 57, 25}, " At! ", "Zar AT!  ", "Roll"},
        {"ScrollBar1", {3, 432, 67, 17}, "", "Makina Oynama Hizi ", nullptr},
    };
    EXPECT_EQ(form->Panel1->geometry(), QRect(565, 0, 70, 457));
    EXPECT_EQ(form->Label1->pos(), QPoint(13, 136));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Karsi:  "));
    // A pixmap keeps its pixels premultiplied by their alpha.
    const auto premultiplied = [](const QImage& image) {
        // Both sides of a comparison go through this. A fully transparent pixel loses its colour
        // when premultiplied, so a picture straight from its file could differ from the same
        // picture taken out of a pixmap.
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    for (const Case& c : cases) {
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(c.name));
        // Stops the test here, since the lines below use the pointer.
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.place) << c.name;
        EXPECT_EQ(control->toolTip(), Utf8(c.hint)) << c.name;
        // The scroll bar is neither a tool button nor a group box, so only its place, hint and
        // font are checked in this loop.
        if (auto* button = qobject_cast<QToolButton*>(control)) {
            EXPECT_EQ(button->text(), Utf8(c.caption)) << c.name;
            EXPECT_EQ(button->toolButtonStyle(),
                      *c.caption ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly)
                << c.name;
            // Neither a click nor the Tab key moves the keyboard focus to the button.
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << c.name;
            // Each button its own glyph, drawn and greyed, at the picture's own size.
            const QImage drawn(QStringLiteral(":/glyphs/%1.png").arg(c.glyph));
            const QImage greyed(QStringLiteral(":/glyphs/%1-disabled.png").arg(c.glyph));
            // A picture missing from the resources loads as a null image; without this stop the
            // comparisons below would say little.
            ASSERT_FALSE(drawn.isNull()) << c.glyph;
            EXPECT_EQ(button->iconSize(), drawn.size()) << c.name;
            // Asked for at a device pixel ratio of 1, so the screen's scaling has no part in the
            // comparison.
            EXPECT_EQ(premultiplied(button->icon().pixmap(drawn.size(), 1.0).toImage()),
                      premultiplied(drawn))
                << c.name << " shows another glyph";
            // QIcon makes up a grey picture of its own when it was given none for the disabled
            // state. Comparing with the file shows that the supplied one is used.
            EXPECT_EQ(
                premultiplied(button->icon().pixmap(drawn.size(), 1.0, QIcon::Disabled).toImage()),
                premultiplied(greyed))
                << c.name << " greys another glyph";
        } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
            EXPECT_EQ(box->title(), Utf8(c.caption)) << c.name;
        }
        EXPECT_EQ(control->font().family(), QStringLiteral("Arial")) << c.name;
        // pixelSize() gives -1 for a font set in points, so this also shows that the size was set
        // in pixels.
        EXPECT_EQ(control->font().pixelSize(), 12) << c.name;
    }
    EXPECT_EQ(form->ScrollBar1->focusPolicy(), Qt::NoFocus);
}

TEST_F(ShellTest, ModeSwitchDuringPlaybackStopsItAndKeepsTheScore) {
    form->BlueWins = 2;
    form->RedWins = 5;
    // The scores were assigned directly, so the labels have to be brought up to date by hand.
    form->UpdateWins();
    // A computer turn in the middle of its playback.
    form->BlueTurn = true;
    form->ComputerPlaying = true;
    SetDice({3, 5});
    // These two points differ from the opening position, which has two stones on point 1 and none
    // on point 4, so the checks below can tell that the board was set up again.
    Put(1, Blue, 1);
    Put(4, Blue, 1);
    form->Timer1->start();

    QTest::mouseClick(form->VersusHumanBtn, Qt::LeftButton);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->ComputerMode);
    EXPECT_FALSE(form->ComputerPlaying);
    EXPECT_FALSE(form->BlueTurn);
    EXPECT_EQ(form->MovesLeft, 0);
    EXPECT_EQ(form->Points[1].Count, 2) << "the opening position is set up again";
    EXPECT_EQ(form->Points[4].Count, 0);
    EXPECT_TRUE(form->VersusHumanBtn->isChecked());
    EXPECT_FALSE(form->VersusPCBtn->isChecked());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zelvo TAVLA( Iki Kisi  ) Sira Sende...   "));
    EXPECT_EQ(form->BlueWins, 2);
    EXPECT_EQ(form->RedWins, 5);
    EXPECT_EQ(form->BlueWinsLbl->text(), QStringLiteral("2"));
    EXPECT_EQ(form->RedWinsLbl->text(), QStringLiteral("5"));

    // A double leaves four dice to play; switching back must clear them too.
    SetDice({2, 2, 2, 2});
    QTest::mouseClick(form->VersusPCBtn, Qt::LeftButton);
    EXPECT_TRUE(form->ComputerMode);
    EXPECT_TRUE(form->VersusPCBtn->isChecked());
    EXPECT_FALSE(form->VersusHumanBtn->isChecked());
    EXPECT_EQ(form->MovesLeft, 0);
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Zelvo TAVLA( Makinaya Karsi ) Sira Sende...   "));
    EXPECT_TRUE(questions.empty()) << "a new game starts without asking";
}

TEST_F(ShellTest, NewGameButtonRestartsAtOnce) {
    // The opening position has five stones here, so a count of five afterwards can only come from
    // a new setup.
    Put(6, Red, 2);
    SetDice({6, 1});
    form->Timer1->start();
    QTest::mouseClick(form->NewBtn, Qt::LeftButton);
    EXPECT_EQ(form->Points[6].Count, 5);
    EXPECT_EQ(form->MovesLeft, 0);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(questions.empty());
}

TEST_F(ShellTest, SpeedBarSetsThePlaybackInterval) {
    struct Case {
        const char* move;
        std::function<void(QScrollBar&)> act;
        int position, interval;
    };
    // The range is 200 to 2000, so 5000 stops at 2000 and the interval stays between 200 and 2000.
    // A small step is 100 (1450 to 1550, interval 650), a large one 500 (1450 to 950, interval
    // 1250).
    const Case cases[] = {
        {"far right", [](QScrollBar& bar) { bar.setValue(bar.maximum()); }, 2000, 200},
        {"far left", [](QScrollBar& bar) { bar.setValue(bar.minimum()); }, 200, 2000},
        {"past the right end", [](QScrollBar& bar) { bar.setValue(5000); }, 2000, 200},
        {"one small step right",
         [](QScrollBar& bar) { bar.triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 1550,
         650},
        {"one large step left",
         [](QScrollBar& bar) { bar.triggerAction(QAbstractSlider::SliderPageStepSub); }, 950, 1250},
    };
    for (const Case& c : cases) {
        // Back to the same start each time, so a step does not add to the case before.
        form->ScrollBar1->setValue(1450);
        c.act(*form->ScrollBar1);
        EXPECT_EQ(form->ScrollBar1->value(), c.position) << c.move;
        EXPECT_EQ(form->Timer1->interval(), c.interval) << c.move;
    }
}

TEST_F(ShellTest, EveryWayOfClosingAsksFirst) {
    struct Path {
        const char* name;
        // Takes the form as an argument because each round makes a new one.
        std::function<void(TMainForm&)> close;
    };
    const Path paths[] = {
        {"exit button", [](TMainForm& f) { QTest::mouseClick(f.SpeedButton1, Qt::LeftButton); }},
        {"Esc on the board", [](TMainForm& f) { QTest::keyClick(f.Board, Qt::Key_Escape); }},
        {"Esc on the panel", [](TMainForm& f) { QTest::keyClick(f.ScrollBar1, Qt::Key_Escape); }},
        {"Ctrl+Q", [](TMainForm& f) { QTest::keyClick(f.Board, Qt::Key_Q, Qt::ControlModifier); }},
        {"window manager",
         [](TMainForm& f) {
             // What the platform sends when the window's close box or system menu is used.
             QCloseEvent event;
             // Sent to the native window's handle, which passes it on to the form. The handle
             // exists because the form has been shown.
             QCoreApplication::sendEvent(f.windowHandle(), &event);
         }},
    };
    for (const Path& path : paths) {
        for (const char* reply : {"İptal", "Evet"}) {
            // A round answered with "Evet" leaves the form closed, so every round gets a fresh
            // one.
            form = std::make_unique<TMainForm>();
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
            // Four stones where the opening has five, and two dice left: a game restarted by
            // accident would show in the checks below.
            Put(6, Red, 4);
            SetDice({3, 1});
            const QString caption = form->windowTitle();
            // Cleared just before closing, so that the count below belongs to this round alone.
            questions.clear();
            answer = Utf8(reply);

            path.close(*form);
            // Must stop on failure, because questions[0] is read next.
            ASSERT_EQ(questions.size(), 1u) << path.name << ", " << reply;
            EXPECT_EQ(questions[0].Text, QStringLiteral("Tavlayi Kapamak Istiyormusunuz?"));
            EXPECT_EQ(questions[0].Buttons, QStringList({Utf8("Evet"), Utf8("İptal")}))
                << "Yes and Cancel only";
            EXPECT_EQ(questions[0].DefaultButton, Utf8("Evet"));
            const bool yes = answer == Utf8("Evet");
            EXPECT_EQ(form->isVisible(), !yes) << path.name << ", " << reply;
            // The game goes on as it was.
            EXPECT_EQ(form->Points[6].Count, 4) << path.name;
            EXPECT_EQ(form->MovesLeft, 2) << path.name;
            EXPECT_EQ(form->windowTitle(), caption) << path.name;
        }
    }
}

TEST_F(ShellTest, OtherKeysDoNotClose) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Q alone is among them, since only Ctrl+Q may close; Alt+Q follows below.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_A, Qt::Key_Q})
        QTest::keyClick(form->Board, key);
    QTest::keyClick(form->Board, Qt::Key_Q, Qt::AltModifier);
    // The answer is Cancel here, so the window would stay open even after a question. The empty
    // list is what shows that no key asked one.
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(form->isVisible());
}
