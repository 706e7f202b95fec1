// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ScreensFixture.h"

#include "support/MouseDrag.h"
#include "view/BoardGeometry.h"

#include <QToolButton>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

using namespace MouseDrag;

// The window moved between screens of different pixel ratios.
namespace {
// QImage equality also compares the pixel format, so a picture loaded from a resource is brought
// to the format the bitmaps are compared in.
QImage Rgb(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}
// Keeps the alpha channel, so cursors and glyphs are compared with their transparent parts
// included.
QImage Argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}
} // namespace

// Adds a count of whole-board drawings to the screens fixture, because a finished picture can't
// show whether it was drawn once or twice.
class ScreenChangeTest : public ScreensFixture {
  protected:
    // Counts the drawings of the whole board: each begins with the only change that spans the
    // board's whole height from its top-left corner, the empty board put down (or, drawn from
    // scratch, the tray column's frame).
    int framesDrawn = 0;
    // Takes the place of the canvas's change handler, so it has to pass each touched area on to
    // update itself. The areas are in board pixels, which is why 453 holds at every ratio. The
    // count starts when this is called, after any drawing a test does to set up, and is not reset
    // between screens.
    void CountFrames() {
        form->Board->Canvas.OnChange = [this](const QRect& touched) {
            if (touched.topLeft() == QPoint(0, 0) && touched.height() >= 453) ++framesDrawn;
            form->Board->update(touched);
        };
    }
};

TEST_F(ScreenChangeTest, EveryPictureIsMadeAgainAtTheNewRatioAndTheBoardDrawnOnce) {
    SetDice({3, 5});
    form->DrawBoard();
    form->DrawDice();
    const QImage atOne = form->Board->Picture.copy();
    CountFrames();

    ASSERT_TRUE(MoveToScreen(2));
    EXPECT_EQ(framesDrawn, 1);
    EXPECT_EQ(Ratio(), 2.0);
    EXPECT_EQ(form->Board->Picture.size(), QSize(1122, 906));
    EXPECT_EQ(form->Board->Picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(form->Board->size(), QSize(561, 453)) << "the window keeps its size";
    EXPECT_EQ(form->windowHandle()->size(), QSize(635, 457)) << "in the new device pixels";
    for (const Platform::TImage* picture :
         {form->SaveImage, form->RedStone, form->BlueStone, form->MaskImage}) {
        EXPECT_EQ(picture->Picture.size(), QSize(76, 76)) << picture->objectName().toStdString();
        EXPECT_EQ(picture->size(), QSize(38, 38)) << picture->objectName().toStdString();
    }
    EXPECT_EQ(form->RedStone->Picture.pixel(38, 30) & 0xFFFFFF, 0xFF00FFu) << "a red face";
    EXPECT_EQ(form->Dice3->Picture, Rgb(QStringLiteral(":/Dice3@2x.png")));
    EXPECT_EQ(form->Dice3->size(), QSize(40, 40));
    EXPECT_EQ(form->Board->Picture.copy(Edge(400), Edge(206), 80, 80), form->Dice3->Picture)
        << "Red's first die is on the board at the new ratio";
    EXPECT_EQ(form->Board->Picture.copy(Edge(480), Edge(206), 80, 80), form->Dice5->Picture);
    const TDragCursors atTwo = CursorsOfADrag(*form, 13, 10);
    EXPECT_EQ(atTwo.OverTarget.pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(Argb(atTwo.OverTarget.pixmap().toImage()),
              Argb(QImage(QStringLiteral(":/OPENHAND@2x.png"))));
    EXPECT_EQ(atTwo.OverTarget.hotSpot(), QPoint(0, 0));
    EXPECT_EQ(Argb(atTwo.Elsewhere.pixmap().toImage()),
              Argb(QImage(QStringLiteral(":/GRABHAND@2x.png"))));

    framesDrawn = 0; // the drag's end drew the board too
    ASSERT_TRUE(MoveToScreen(1.5));
    EXPECT_EQ(framesDrawn, 1);
    EXPECT_EQ(form->windowHandle()->size(), QSize(635, 457));
    EXPECT_EQ(form->Board->Picture.size(), QSize(842, 680));
    EXPECT_EQ(form->Dice3->Picture.size(), QSize(60, 60)) << "the 2x die brought to size";
    EXPECT_EQ(CursorsOfADrag(*form, 13, 10).OverTarget.pixmap().size(), QSize(48, 48));

    framesDrawn = 0;
    ASSERT_TRUE(MoveToScreen(1));
    EXPECT_EQ(framesDrawn, 1);
    EXPECT_EQ(form->windowHandle()->size(), QSize(635, 457));
    EXPECT_EQ(form->Board->Picture, atOne) << "back at ratio 1, every pixel as before";
    EXPECT_EQ(form->Dice3->Picture, Rgb(QStringLiteral(":/Dice3.png")));
    EXPECT_EQ(Argb(CursorsOfADrag(*form, 13, 10).OverTarget.pixmap().toImage()),
              Argb(QImage(QStringLiteral(":/OPENHAND.png"))));
}

// Moved by the system (a player dragging it without a window manager, or the window manager),
// the window comes to the other screen with its old size in device pixels, which there is
// another size to the window; it asks for its own again, and the board is drawn for the ratio.
TEST_F(ScreenChangeTest, AWindowTheSystemMovesKeepsItsOwnSize) {
    for (const double ratio : {2.0, 1.25, 3.0, 1.0}) {
        QScreen* screen = ScreenAt(ratio, form->screen());
        ASSERT_NE(screen, nullptr) << "run with screens.json";
        QPlatformWindow* native = form->windowHandle()->handle();
        const QRect before = native->geometry();
        native->setGeometry(
            QRect(screen->handle()->geometry().topLeft() + QPoint(40, 40), before.size()));
        // As the X11 platform tells a window that the system moved to another monitor.
        QWindowSystemInterface::handleWindowScreenChanged<
            QWindowSystemInterface::SynchronousDelivery>(form->windowHandle(), screen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->screen() == screen; }, 2000)) << ratio;
        QCoreApplication::processEvents();
        EXPECT_EQ(Ratio(), ratio);
        EXPECT_EQ(native->geometry().size(), QSize(635, 457) * ratio) << "ratio " << ratio;
        EXPECT_EQ(form->windowHandle()->size(), QSize(635, 457)) << "ratio " << ratio;
        EXPECT_EQ(form->size(), QSize(635, 457)) << "ratio " << ratio;
        EXPECT_EQ(form->minimumSize(), QSize(635, 457)) << "still of fixed size";
        EXPECT_EQ(form->maximumSize(), QSize(635, 457)) << "still of fixed size";
    }
}

// Every button's glyph, enabled and greyed, has a picture of its own at twice the size.
TEST_F(ScreenChangeTest, ButtonGlyphsHaveTheirOwnPicturesAtRatio2) {
    ASSERT_TRUE(MoveToScreen(2));
    const QList<QToolButton*> buttons = form->findChildren<QToolButton*>();
    // Guards the loop: with no buttons found it would check nothing and still pass.
    ASSERT_GE(buttons.size(), 8);
    for (const QToolButton* button : buttons) {
        const QSize size = button->iconSize();
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            // The size given is logical, so the same request yields twice the pixels each way at
            // ratio 2.
            const QPixmap once = button->icon().pixmap(size, 1.0, mode);
            const QPixmap twice = button->icon().pixmap(size, 2.0, mode);
            EXPECT_EQ(twice.size(), size * 2) << button->objectName().toStdString();
            EXPECT_EQ(twice.devicePixelRatio(), 2.0) << button->objectName().toStdString();
            // Enlarging the ratio 1 picture to the same size must give something else; equal
            // pixels would mean the glyph was only scaled up.
            EXPECT_NE(Argb(twice.toImage()),
                      Argb(once.toImage().scaled(size * 2, Qt::IgnoreAspectRatio)))
                << button->objectName().toStdString() << ": an enlarged picture";
        }
    }
}

TEST_F(ScreenChangeTest, AnotherScreenOfTheSameRatioDrawsNothing) {
    ASSERT_TRUE(MoveToScreen(2));
    // A mark written straight into the bitmap, past the canvas. Any redrawing or new bitmap would
    // wipe it out, even one that the frame count doesn't notice.
    form->Board->Picture.setPixel(100, 100, 0xFF123456);
    CountFrames();
    // ScreenAt passes over the window's present screen, so this needs a second screen at ratio 2.
    ASSERT_TRUE(MoveToScreen(2));
    EXPECT_EQ(framesDrawn, 0);
    EXPECT_EQ(form->Board->Picture.pixel(100, 100), 0xFF123456u);
}

// A stone carried while the window changes screens goes on at the new ratio: the board
// outside its block is the board without it, and it lands where it is dropped.
TEST_F(ScreenChangeTest, ACarriedStoneGoesOnAtTheNewRatio) {
    SetPosition({{8, Red, 2}, {5, Blue, 2}, {19, Blue, 2}});
    SetDice({3, 1});
    form->DrawBoard();
    form->DrawDice();
    Press(form->Board, TopStone(*form, 8));
    MoveTo(form->Board, Over(10));
    ASSERT_TRUE(form->Board->Dragging());

    ASSERT_TRUE(MoveToScreen(2));
    ASSERT_TRUE(form->Board->Dragging());
    MoveTo(form->Board, Over(11));
    // Copied while the stone is over 11, because the next move and the drop go on changing the
    // live bitmap.
    const QImage carried = form->Board->Picture.copy();
    // StonePos is in board pixels, so Edge turns it into device pixels; the block is 38 * 2 = 76
    // wide. It must be read before the stone moves on to 7.
    const QRect block(Edge(form->StonePos.X), Edge(form->StonePos.Y), 76, 76);
    // From 8 to 7 is one step, which the die showing 1 allows.
    MoveTo(form->Board, Over(7));
    Release(form->Board, Over(7));
    EXPECT_EQ(form->Points[7].Color, Red);
    EXPECT_EQ(form->Points[8].Count, 1);
    const QPoint face = TopStone(*form, 7);
    EXPECT_EQ(DevicePixel(Edge(face.x()), Edge(face.y() - 3)), 0xFF00FFu) << "the stone on 7";

    // The board as it stood while the stone was carried.
    form->Points[7] = {NoColor, 0};
    // Undoes the drop in the points alone: 7 is empty again and 8 has both its stones, as they
    // were before the landing.
    form->Points[8].Count = 2;
    form->DrawBoard();
    // Drawn over the full board, this takes away the carried stone at 8, so the result is the
    // background that should surround the block.
    form->DrawLifted(8);
    form->DrawDice();
    const QImage& lifted = form->Board->Picture;
    for (int y = 0; y < lifted.height(); ++y)
        for (int x = 0; x < lifted.width(); ++x)
            if (!block.contains(x, y)) {
                // An assertion rather than an expectation, so the first wrong pixel ends the test
                // instead of thousands being reported.
                ASSERT_EQ(carried.pixel(x, y), lifted.pixel(x, y)) << x << "," << y;
            }
}
