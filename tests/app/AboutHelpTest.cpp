// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

#include "app/About.h"
#include "app/Windlg.h"
#include "platform/widgets/HelpViewer.h"
#include "platform/widgets/ModalBoxes.h"
#include "platform/widgets/WindowPlace.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <stdexcept>

namespace {
// Tests the About box, the help window and the arithmetic that places windows. The fixture tests
// drive a main form through its buttons or click handlers; the About box is caught by a modal
// runner that shows it, notes its title and size and then runs the test's own step to close it.
// The help window is not modal, so it is looked up among the form's children instead. The plain
// tests call CentredIn and HelpWindowPlace with made-up screens, while two fixture tests check
// real windows against the screen they run on.
QWidget* HelpWindow(TMainForm& form) {
    return form.findChild<QWidget*>(QStringLiteral("HelpViewer"));
}
} // namespace

class AboutHelpTest : public FormFixture {
  protected:
    // The help path is not held by the form, so one set in a test would still be there for the
    // next; it is set back once the fixture has done its own teardown.
    void TearDown() override {
        FormFixture::TearDown();
        Platform::SetHelpFile(QString());
    }

    // Installs a runner that records the box and ends it with the given step.
    void EndAboutBoxWith(std::function<void(TAboutBox&)> end) {
        Platform::SetModalRunner([this, end](QDialog& dialog) {
            // Any other dialog makes the cast null: it is neither shown nor noted, the title stays
            // empty, and the title check in the test fails instead of a null box being used.
            aboutBox = qobject_cast<TAboutBox*>(&dialog);
            if (aboutBox) {
                dialog.show();
                title = dialog.windowTitle();
                clientSize = dialog.size();
                // The step runs inside the handler's call to show the box, so whatever it throws
                // travels out through that handler.
                end(*aboutBox);
            }
            return dialog.result();
        });
    }

    // Becomes null by itself when the box is destroyed, which is how a test sees that the box did
    // not outlive its showing.
    QPointer<TAboutBox> aboutBox;
    // Title and size are copied while the box is shown, because the box is gone by the time the
    // handler returns.
    QString title;
    QSize clientSize;
};

TEST_F(AboutHelpTest, AboutBoxShowsItsTextsAndIsDestroyedHoweverItCloses) {
    struct Case {
        const char* how;
        std::function<void(TAboutBox&)> end;
    };
    const Case cases[] = {
        {"OK button", [](TAboutBox& box) { QTest::mouseClick(box.OKButton, Qt::LeftButton); }},
        {"Esc", [](TAboutBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"an error", [](TAboutBox&) { throw std::runtime_error("showing failed"); }},
    };
    for (const Case& c : cases) {
        EndAboutBoxWith(c.end);
        // The error case leaves AboutBtnClick by exception, so the box has to be destroyed by
        // stack unwinding and not by a line after the showing.
        if (QByteArray(c.how) == "an error")
            EXPECT_THROW(form->AboutBtnClick(), std::runtime_error);
        else
            form->AboutBtnClick();
        // A null aboutBox alone would also be seen if no box had ever come up; the title proves
        // that one did.
        ASSERT_TRUE(title == QStringLiteral("Bilgi")) << c.how << ": no About box shown";
        EXPECT_TRUE(aboutBox.isNull()) << c.how << ": the box outlived its showing";
        // Otherwise the title of this case would satisfy the check of the next one.
        title.clear();
    }
}

TEST_F(AboutHelpTest, AboutBoxLayout) {
    EndAboutBoxWith([](TAboutBox& box) {
        EXPECT_EQ(box.ProductName->text(), QStringLiteral("ZelvoTAVLA"));
        EXPECT_EQ(box.ProductName->pos(), QPoint(135, 24));
        EXPECT_EQ(box.Version->text(), QStringLiteral("Version 1.0"));
        EXPECT_EQ(box.Version->pos(), QPoint(140, 40));
        EXPECT_EQ(box.Panel1->geometry(), QRect(8, 8, 345, 201));
        EXPECT_EQ(box.OKButton->geometry(), QRect(139, 218, 83, 27));
        EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
        EXPECT_FALSE(box.Image1->pixmap().isNull());
        const QPoint places[5] = {{34, 72}, {119, 96}, {51, 120}, {117, 144}, {99, 168}};
        for (int i = 0; i < 5; ++i) {
            const QLabel* line = box.NoticeLines[i];
            EXPECT_FALSE(line->text().isEmpty()) << i;
            EXPECT_EQ(line->pos(), places[i]) << i;
            // QRect::right() is the last column inside the rectangle. With the panel 345 wide its
            // columns are 0 to 344, so a line may reach column 342 and leaves at least two free.
            EXPECT_LE(line->geometry().right(), box.Panel1->width() - 3)
                << "line " << i << " runs off the panel";
        }
        EXPECT_EQ(box.focusWidget(), box.OKButton);
        box.accept();
    });
    // A real click, unlike the direct handler call in the other About tests, also covers the
    // connection from the button to its handler.
    QTest::mouseClick(form->AboutBtn, Qt::LeftButton);
    ASSERT_TRUE(title == QStringLiteral("Bilgi")) << "the button shows no About box";
    EXPECT_EQ(clientSize, QSize(361, 255));
}

TEST_F(AboutHelpTest, AboutBoxLinesShareTheTypefaceOfTheGamesPanel) {
    // QFontInfo tells the font the system really uses, where QFont would only repeat the one asked
    // for.
    const QFontInfo panel(form->Label1->font());
    int checked = 0;
    EndAboutBoxWith([&panel, &checked](TAboutBox& box) {
        std::vector<const QLabel*> lines = {box.ProductName, box.Version};
        lines.insert(lines.end(), std::begin(box.NoticeLines), std::end(box.NoticeLines));
        for (const QLabel* line : lines) {
            const QFontInfo font(line->font());
            EXPECT_EQ(font.family().toStdString(), panel.family().toStdString())
                << line->objectName().toStdString();
            EXPECT_EQ(font.pixelSize(), 12) << line->objectName().toStdString();
            EXPECT_TRUE(font.bold()) << line->objectName().toStdString();
            ++checked;
        }
        box.accept();
    });
    form->AboutBtnClick();
    // The checks above run inside the runner's step, so without this count the test would pass
    // even if no box was shown: 2 labels and 5 notice lines make 7.
    EXPECT_EQ(checked, 7) << "the name, the version and five notice lines";
}

TEST_F(AboutHelpTest, HelpOpensItsContentsPageBesideTheGame) {
    Platform::SetHelpFile(QStringLiteral(ZELVOTAVLA_HELP_FILE));
    form->show();
    QTest::mouseClick(form->HelpBtn, Qt::LeftButton);
    QWidget* viewer = HelpWindow(*form);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Qt quits when the last window with this attribute closes; a help window that had it would
    // keep the program running after the game's window is closed.
    EXPECT_FALSE(viewer->testAttribute(Qt::WA_QuitOnClose)) << "the game must end with its window";
    EXPECT_TRUE(shown.empty());

    auto* browser = viewer->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    // The phrases are Turkish and English in a UTF-8 source, hence fromUtf8 before the search.
    for (const char* topic :
         {"Zar atmak", "Taş oynamak", "Taş kırmak", "Taş toplamak", "Skor", "makina ya da insan",
          "Makinanın hızı", "3 puan", "HİÇBİR GARANTİSİ YOKTUR", "There is NO WARRANTY", "PageDown",
          "Son söyleneni yineler"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0) << "opens at the contents page";
    // A caret that the arrows move by line: a screen reader reads the line it is on.
    const int lineStart = browser->textCursor().position();
    QTest::keyClick(browser, Qt::Key_Down);
    EXPECT_GT(browser->textCursor().position(), lineStart);
    // Back to the start, so that the scrolling checked below comes from following the link and not
    // from the caret.
    browser->moveCursor(QTextCursor::Start);

    // The links of the contents page lead into the file, and the game still takes its clicks.
    browser->setSource(QUrl(QStringLiteral("#hiz")));
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    QTest::mouseClick(form->VersusHumanBtn, Qt::LeftButton);
    EXPECT_FALSE(form->ComputerMode);

    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(viewer->isVisible()) << "Esc closes the help";
    EXPECT_TRUE(form->isVisible()) << "and only the help";

    form->HelpBtnClick();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(form->findChildren<QTextBrowser*>().size(), 1) << "one viewer, shown again";
    // The view was scrolled to a link's target before it was closed, so a value of 0 shows that
    // opening the help again returns to the contents page.
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
}

TEST_F(AboutHelpTest, AHelpFileThatCannotBeReadIsNamedAndTheGameGoesOn) {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("Zelvotav.hlp"));
    const QString directory = folder.filePath(QStringLiteral("folder.hlp"));
    // A path that exists but is a folder: a check for existence alone would accept it, though
    // there is no text to read from it.
    QDir().mkpath(directory);
    for (const QString& path : {missing, directory}) {
        shown.clear();
        Platform::SetHelpFile(path);
        form->HelpBtnClick();
        ASSERT_EQ(shown.size(), 1u) << path.toStdString();
        EXPECT_EQ(shown[0].Kind, QStringLiteral("message"));
        EXPECT_TRUE(shown[0].Text.contains(path)) << shown[0].Text.toStdString();
        // A failed reading must not leave a viewer behind among the form's children, not even a
        // hidden one.
        EXPECT_EQ(HelpWindow(*form), nullptr);
    }
    SetDice({3, 1});
    EXPECT_TRUE(form->CanMove()) << "the game goes on";
}

// The halves are cut toward zero. For 635 in 1024, 389 / 2 gives 194 on the left and leaves 195 on
// the right; for 361 in 300, -61 / 2 gives -30, so the box sticks out 30 on the left and 31 on the
// right.
TEST(WindowPlace, CentredInAnArea) {
    struct Case {
        const char* what;
        QRect area;
        QSize size;
        QPoint expected;
    };
    const Case cases[] = {
        {"even in even", {0, 0, 1024, 768}, {600, 560}, {212, 104}},
        {"odd in odd", {0, 0, 1023, 767}, {635, 457}, {194, 155}},
        {"odd in even: the odd pixel to the right and below",
         {0, 0, 1024, 768},
         {635, 457},
         {194, 155}},
        {"even in odd", {0, 0, 1023, 767}, {364, 108}, {329, 329}},
        {"an area away from the origin", {1920, 24, 1280, 1000}, {361, 255}, {2379, 396}},
        {"larger than the area", {0, 0, 300, 200}, {361, 255}, {-30, -27}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::CentredIn(c.area, c.size), c.expected) << c.what;
}

// The game, the About box and the end-of-game box open in the middle of the primary screen's
// free area: as much room left as right and above as below, or one pixel more right and below.
TEST_F(AboutHelpTest, TheWindowsOpenInTheMiddleOfTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const TAboutBox about;
    const TWinner winner;
    const QWidget* windows[] = {form.get(), &about, &winner};
    for (const QWidget* window : windows) {
        const QRect place = window->geometry();
        const std::string name = window->objectName().toStdString();
        // Both right edges are last columns inside their rectangles, so the missing one cancels
        // out and this is the free room itself.
        const int left = place.left() - screen.left(), right = screen.right() - place.right();
        const int above = place.top() - screen.top(), below = screen.bottom() - place.bottom();
        EXPECT_GE(right - left, 0) << name;
        EXPECT_LE(right - left, 1) << name;
        EXPECT_GE(below - above, 0) << name;
        EXPECT_LE(below - above, 1) << name;
    }
}

// The game's right edge plus the help's width decides: 685 + 635 + 600 = 1920 just fits a screen
// 1920 wide, while a game at 686 needs 1921 and the help is centred at (660, 260). Beside the game
// the top is the game's own, raised if need be to 1080 - 560 = 520. On a screen only 480 high
// centring would give -40, and the top is held at 0.
TEST(HelpWindowPlace, BesideTheGameWhereTheScreenHasRoomElseInItsMiddle) {
    struct Case {
        const char* what;
        QRect owner, screen;
        QPoint expected;
    };
    const QSize help(600, 560);
    const QRect wide(0, 0, 1920, 1080), narrow(0, 0, 1024, 768);
    const Case cases[] = {
        {"room on the right", {100, 50, 635, 457}, wide, {735, 50}},
        {"flush with the screen's right edge", {685, 50, 635, 457}, wide, {1320, 50}},
        {"one pixel short", {686, 50, 635, 457}, wide, {660, 260}},
        {"no room on a small screen", {194, 155, 635, 457}, narrow, {212, 104}},
        {"low on the screen: raised to fit", {100, 700, 635, 457}, wide, {735, 520}},
        {"a second screen to the right", {1950, 100, 635, 457}, {1920, 0, 1280, 1024}, {2585, 100}},
        {"centred on the second screen", {2400, 100, 635, 457}, {1920, 0, 1280, 1024}, {2260, 232}},
        {"a screen lower than the help", {0, 0, 635, 457}, {0, 0, 640, 480}, {20, 0}},
        {"a screen with a panel at its top", {200, 24, 635, 457}, {0, 24, 1024, 744}, {212, 116}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::HelpWindowPlace(c.owner, help, c.screen), c.expected) << c.what;
}

// On a scaled screen the help's first device column is the first one right of the game's last
// that a point of the screen falls on; never one of the game's. The system rounds a window's
// place and size from the screen's corner.
TEST(HelpWindowPlace, BesideTheGamesDevicePixelsOnAScaledScreen) {
    const QSize game(635, 457), help(600, 560);
    // With the corner at 1537 each of these ratios gives a fractional device position, so rounding
    // from the desktop's origin instead of the screen's corner would show up as a difference.
    for (const qreal ratio : {1.25, 1.5, 1.75, 2.5})
        for (const QPoint origin : {QPoint(0, 0), QPoint(1537, 0)})
            for (int x = 0; x < 40; ++x) {
                const QRect owner(origin + QPoint(100 + x, 50), game);
                // Wide enough for every start: the rightmost game ends at 139 + 635 = 774 from the
                // corner, so the help is never centred here.
                const QRect screen(origin, QSize(3000, 1600));
                const QPoint place = Platform::HelpWindowPlace(owner, help, screen, ratio, origin);
                // The first device column after the game. At ratio 1.25 a game at 102 starts at
                // 127.5, rounded to 128, and is 794 wide, which gives 922. Point 737, the game's
                // logical edge, falls on 921 and would overlap, so the help belongs at 738, on
                // column 923.
                const int gameEnd =
                    qRound((owner.left() - origin.x()) * ratio) + qRound(game.width() * ratio);
                const int helpStart = qRound((place.x() - origin.x()) * ratio);
                EXPECT_GE(helpStart, gameEnd) << "ratio " << ratio << ", game at " << owner.x();
                // One point further left would already lie on the game, so the place is the
                // nearest one possible.
                EXPECT_LT(qRound((place.x() - 1 - origin.x()) * ratio), gameEnd)
                    << "ratio " << ratio << ", game at " << owner.x() << ": a gap";
                EXPECT_EQ(place.y(), owner.y());
            }
}

TEST_F(AboutHelpTest, TheHelpWindowOpensBesideTheGameOrInTheMiddleOfTheScreen) {
    Platform::SetHelpFile(QStringLiteral(ZELVOTAVLA_HELP_FILE));
    form->show();
    const QRect screen = form->screen()->availableGeometry();
    const QSize margins = form->frameGeometry().size() - form->size();
    // Places are compared with window frames included; the help is expected to have margins as
    // large as the game's.
    const QSize game = form->frameGeometry().size(), help = QSize(600, 560) + margins;
    ASSERT_LT(screen.width(), game.width() + help.width()) << "no room beside a centred game";
    struct Case {
        const char* what;
        QPoint game;
        QPoint expected;
    };
    // The left edge at which game and help together end flush with the screen. The assertion above
    // makes it lie left of the screen: without margins, a 635 wide game on an 800 wide screen goes
    // to -435, and the help fills 200 to 800.
    const int flushLeft = screen.left() + screen.width() - game.width() - help.width();
    const Case cases[] = {
        {"the game in the middle: the help too",
         {screen.left() + (screen.width() - game.width()) / 2,
          screen.top() + (screen.height() - game.height()) / 2},
         {screen.left() + (screen.width() - help.width()) / 2,
          screen.top() + (screen.height() - help.height()) / 2}},
        {"room for it right of the game", {flushLeft, 30}, {flushLeft + game.width(), 30}},
        {"a pixel short of it",
         {flushLeft + 1, 30},
         {screen.left() + (screen.width() - help.width()) / 2,
          screen.top() + (screen.height() - help.height()) / 2}},
    };
    for (const Case& c : cases) {
        form->move(c.game);
        form->HelpBtnClick();
        QWidget* viewer = HelpWindow(*form);
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->frameGeometry(), QRect(c.expected, help)) << c.what;
        // Each case starts with the help closed, so the next click has to open and place it anew
        // for the moved game.
        viewer->close();
    }
}
