// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ScreensFixture.h"

#include "app/About.h"
#include "platform/raster/Pictures.h"
#include "platform/widgets/Image.h"
#include "support/MouseDrag.h"
#include "view/DiePicture.h"

#include <QToolButton>
#include <set>

// On a screen at ratio 1.5 every picture of the window is the one drawn for 1.5, pixel for
// pixel: none is a picture of another ratio enlarged or shrunk.
namespace {
// Checks pictures on screens of high pixel ratio by comparing exact images. Drawn reads a resource
// and Shown takes a pixmap off a widget or cursor. Both end in premultiplied ARGB, because images
// of different formats never compare equal. The fixture first brings the window to ratio 1.5; the
// last test then moves on to 2.5, where the dice are compared with DrawDiePicture instead of a
// resource.
QImage Drawn(const QString& path) {
    return Platform::ReadPicture(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
QImage Shown(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

class ScaledPicturesTest : public ScreensFixture {
  protected:
    // The base set-up comes first, since MoveToScreen works on the form. A fatal failure here
    // keeps the test body from running, so no test goes on at the wrong ratio.
    void SetUp() override {
        ScreensFixture::SetUp();
        ASSERT_TRUE(MoveToScreen(1.5));
    }
};

TEST_F(ScaledPicturesTest, ButtonGlyphsAreDrawnForTheRatio) {
    const struct {
        QToolButton* button;
        const char* glyph;
    } buttons[] = {{form->NewBtn, "New"},           {form->AboutBtn, "About"},
                   {form->HelpBtn, "Help"},         {form->SpeedButton1, "Exit"},
                   {form->ClearBtn, "Clear"},       {form->SpeedButton2, "Roll"},
                   {form->VersusPCBtn, "VersusPC"}, {form->VersusHumanBtn, "VersusHuman"}};
    for (const auto& b : buttons) {
        const QPixmap shown = b.button->icon().pixmap(b.button->iconSize(), 1.5);
        const QImage drawn = Drawn(QStringLiteral(":/glyphs/%1@1.5x.png").arg(b.glyph));
        // Two null images compare equal, so a glyph missing on both sides would pass the
        // comparison below without this check.
        ASSERT_FALSE(drawn.isNull()) << b.glyph;
        EXPECT_EQ(Shown(shown), drawn) << b.glyph;
        const QPixmap greyed = b.button->icon().pixmap(b.button->iconSize(), 1.5, QIcon::Disabled);
        EXPECT_EQ(Shown(greyed),
                  Drawn(QStringLiteral(":/glyphs/%1-disabled@1.5x.png").arg(b.glyph)))
            << b.glyph << ", disabled";
    }
}

TEST_F(ScaledPicturesTest, DiceAndHandsAreDrawnForTheRatio) {
    for (int value = 1; value <= 6; ++value) {
        const auto* die = form->findChild<Platform::TImage*>(QStringLiteral("Dice%1").arg(value));
        ASSERT_NE(die, nullptr);
        EXPECT_EQ(die->Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  Drawn(QStringLiteral(":/Dice%1@1.5x.png").arg(value)))
            << "die " << value;
        // The widget's size stays in logical pixels: 40 a side covers 60 device pixels at 1.5.
        EXPECT_EQ(die->size(), QSize(40, 40)) << "die " << value;
    }
    // Going from 13 to 10 is a move of 3, which the first die allows.
    SetDice({3, 5});
    const MouseDrag::TDragCursors shown = MouseDrag::CursorsOfADrag(*form, 13, 10);
    EXPECT_EQ(Shown(shown.OverTarget.pixmap()), Drawn(QStringLiteral(":/OPENHAND@1.5x.png")));
    EXPECT_EQ(Shown(shown.Elsewhere.pixmap()), Drawn(QStringLiteral(":/GRABHAND@1.5x.png")));
}

// Over the game's window where it opens, and on another screen where it is moved.
TEST_F(ScaledPicturesTest, TheAboutBoxShowsItsPicturesDrawnForItsScreensRatio) {
    TAboutBox about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (const double ratio : {1.5, 2.0}) {
        QScreen* screen = ScreenAt(ratio);
        about.move(screen->geometry().topLeft() + QPoint(40, 40));
        // The move takes effect through events, so wait for the box's own ratio. Exact comparison
        // works because 1.5 and 2.0 have exact binary values.
        ASSERT_TRUE(QTest::qWaitFor([&] { return about.devicePixelRatioF() == ratio; }, 2000));
        QCoreApplication::processEvents();
        // A double is written without trailing zeros: 1.5 gives "@1.5x.png" and 2.0 gives
        // "@2x.png".
        const QString suffix = QStringLiteral("@%1x.png").arg(ratio);
        EXPECT_EQ(Shown(about.Image1->pixmap()),
                  Drawn(QStringLiteral(":/glyphs/AboutDice") + suffix))
            << "ratio " << ratio;
        EXPECT_EQ(Shown(about.ProgramIcon->pixmap()),
                  Drawn(QStringLiteral(":/icons/AboutBoard") + suffix))
            << "ratio " << ratio;
        // A label that scales its contents could stretch the right pixmap while painting, which
        // comparing the pixmap alone would not show.
        EXPECT_FALSE(about.Image1->hasScaledContents()) << "ratio " << ratio;
    }
}

// At a ratio no picture is shipped for, the dice are drawn for it: the die's few colours, not
// the half-tones of a finer picture brought to size, and so on the board.
TEST_F(ScaledPicturesTest, DiceAreDrawnForARatioWithoutPictures) {
    ASSERT_TRUE(MoveToScreen(2.5));
    SetDice({6, 3});
    form->DrawBoard();
    form->DrawDice();
    for (int value = 1; value <= 6; ++value) {
        const Platform::TImage* die = form->DieFace(int16_t(value));
        EXPECT_EQ(die->Picture.size(), QSize(100, 100)) << "die " << value;
        EXPECT_EQ(die->size(), QSize(40, 40)) << "die " << value;
        // The set keeps each colour once; blended edge pixels would raise its size above five.
        std::set<QRgb> colours;
        for (int y = 0; y < die->Picture.height(); ++y)
            for (int x = 0; x < die->Picture.width(); ++x) colours.insert(die->Picture.pixel(x, y));
        EXPECT_EQ(colours.size(), 5u) << "die " << value;
        EXPECT_EQ(die->Picture, DrawDiePicture(value, 2.5)) << "die " << value;
    }
    const QImage& board = form->Board->Picture;
    // At 2.5 the corner (400, 206) falls on device pixel (1000, 515): 206 * 2.5 + 0.5 is 515.5,
    // rounded down. The die there spans 40 * 2.5 = 100 pixels.
    EXPECT_EQ(board.copy(Edge(400), Edge(206), 100, 100), form->Dice6->Picture.copy())
        << "Red's first die on the board";
}
