// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ScreensFixture.h"

#include "app/About.h"
#include "view/BoardGeometry.h"

#include <string>
#include <vector>

// The window's own lines, as it shows them at every ratio: the frame around the board, the
// keyboard's mark, the panel's boxes and the About box's bevel. Each line is one width on all
// four sides, and nothing of the window shows between the frame and the board.
namespace {
constexpr QRgb Black = 0x000000, Yellow = 0xFFD700, Grey = 0x808080, White = 0xFFFFFF;
const double Ratios[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

// The colours met along a line of device pixels from a point, as runs: colour and length.
struct TRun {
    QRgb color;
    int length;
};
std::vector<TRun> Runs(const QImage& image, QPoint from, QPoint step, int count) {
    std::vector<TRun> runs;
    for (QPoint at = from; count-- > 0 && image.rect().contains(at); at += step) {
        const QRgb color = image.pixel(at) & 0xFFFFFF;
        if (runs.empty() || runs.back().color != color)
            runs.push_back({color, 1});
        else
            ++runs.back().length;
    }
    return runs;
}
std::string Describe(const std::vector<TRun>& runs) {
    std::string text;
    for (const TRun& run : runs)
        text += QString::asprintf("%06x x%d ", run.color, run.length).toStdString();
    return text;
}
// The first run of a colour and what follows it.
const TRun* Find(const std::vector<TRun>& runs, QRgb color) {
    for (const TRun& run : runs)
        if (run.color == color) return &run;
    return nullptr;
}
} // namespace

class WindowLinesTest : public ScreensFixture {
  protected:
    QRgb WindowColor() const { return form->palette().color(QPalette::Window).rgb() & 0xFFFFFF; }
    // Device pixels of window point (x, y), as the window places it.
    QPoint At(int x, int y) const { return {Edge(x), Edge(y)}; }
    QImage Window() const { return form->grab().toImage(); }
    // The board's origin in the window.
    QPoint Board() const { return form->Board->mapTo(form.get(), QPoint(0, 0)); }
};

// From outside the frame inwards across each side: window, the frame's line, then the board.
TEST_F(WindowLinesTest, TheFrameMeetsTheBoardOnEverySide) {
    for (const double ratio : Ratios) {
        ASSERT_TRUE(MoveToScreen(ratio));
        ClearBoard();
        form->DrawBoard();
        const QImage window = Window();
        const QPoint board = Board();
        const QRect frame = form->Panel2->geometry();
        const int row = Edge(board.y() + 100), column = Edge(board.x() + 300);
        const struct {
            QPoint from, step;
            const char* side;
        } sides[] = {
            {{Edge(frame.left()) - 1, row}, {1, 0}, "left"},
            {{Edge(frame.right() + 1), row}, {-1, 0}, "right"},
            {{column, 0}, {0, 1}, "top"},
            {{column, Edge(frame.bottom() + 1)}, {0, -1}, "bottom"},
        };
        for (const auto& side : sides) {
            const std::vector<TRun> runs = Runs(window, side.from, side.step, 12);
            const char* at = side.side;
            ASSERT_GE(runs.size(), 2u) << ratio << " " << at;
            std::size_t i = runs[0].color == WindowColor() ? 1 : 0;
            ASSERT_LT(i + 1, runs.size()) << ratio << " " << at << ": " << Describe(runs);
            EXPECT_EQ(runs[i].color, Black) << ratio << " " << at << ": " << Describe(runs);
            EXPECT_EQ(runs[i].length, LineWidth()) << ratio << " " << at << ": " << Describe(runs);
            EXPECT_NE(runs[i + 1].color, WindowColor())
                << "ratio " << ratio << ", " << at << ": a seam, " << Describe(runs);
        }
        // No seam anywhere along the top row inside the frame.
        const int top = Edge(board.y());
        for (int x = Edge(board.x()); x < Edge(board.x() + 561); ++x)
            ASSERT_NE(window.pixel(x, top) & 0xFFFFFF, WindowColor()) << ratio << ": " << x;
    }
}

// The mark on places at the board's corners: each band as wide as on any other side.
TEST_F(WindowLinesTest, TheFocusMarksBandsAreWholeAtTheBoardsEdges) {
    for (const double ratio : Ratios) {
        ASSERT_TRUE(MoveToScreen(ratio));
        ClearBoard();
        form->DrawBoard();
        for (const int16_t P : {int16_t(RedTray), int16_t(BlueTray), int16_t(12), int16_t(13)}) {
            const QRect area = PlaceArea(P);
            form->Board->ShowFocusMark(area);
            const QImage window = Window();
            const QPoint board = Board();
            const int middleX = Edge(board.x() + area.center().x());
            const int middleY = Edge(board.y() + area.center().y());
            const int left = Edge(board.x() + area.left()) - 2;
            const int right = Edge(board.x() + area.right() + 1) + 1;
            const int top = std::max(0, Edge(board.y() + area.top()) - 2);
            const int bottom = Edge(board.y() + area.bottom() + 1) + 1;
            using namespace BoardGeometry;
            const struct {
                QPoint from, step;
                const char* side;
                bool atFrame; // the side lies along the board's edge
            } sides[] = {{{left, middleY}, {1, 0}, "left", area.left() == 0},
                         {{right, middleY}, {-1, 0}, "right", area.right() == BoardWidth - 1},
                         {{middleX, top}, {0, 1}, "top", area.top() == 0},
                         {{middleX, bottom}, {0, -1}, "bottom", area.bottom() == BottomEdge}};
            for (const auto& side : sides) {
                const std::vector<TRun> runs = Runs(window, side.from, side.step, 16);
                const TRun* band = Find(runs, Yellow);
                ASSERT_NE(band, nullptr) << ratio << " place " << P << " " << side.side;
                EXPECT_EQ(band->length, 3 * LineWidth())
                    << "ratio " << ratio << ", place " << P << ", " << side.side << ": "
                    << Describe(runs);
                ASSERT_LT(band + 1, runs.data() + runs.size());
                EXPECT_EQ(band[1].color, Black) << ratio << " place " << P << " " << side.side;
                EXPECT_EQ(band[1].length, LineWidth())
                    << ratio << " place " << P << " " << side.side << ": " << Describe(runs);
                if (side.atFrame) {
                    ASSERT_NE(band, runs.data());
                    EXPECT_EQ(band[-1].color, Black)
                        << "ratio " << ratio << ", place " << P << ", " << side.side
                        << ": board between the mark and the frame, " << Describe(runs);
                }
            }
        }
        form->Board->HideFocusMark();
    }
}

// Each box's etched frame: from outside inwards, grey then white on the left and top, white
// then grey on the right and bottom, each line one width.
TEST_F(WindowLinesTest, ThePanelsBoxesHaveLinesOfOneWidthOnEverySide) {
    for (const double ratio : Ratios) {
        ASSERT_TRUE(MoveToScreen(ratio));
        const QImage window = Window();
        for (const QGroupBox* box :
             {static_cast<QGroupBox*>(form->Scores), static_cast<QGroupBox*>(form->Moves)}) {
            const QRect place(box->mapTo(form.get(), QPoint(0, 0)), box->size());
            const int middleY = Edge(place.bottom() - 12), middleX = Edge(place.right() - 6);
            const struct {
                QPoint from, step;
                QRgb outer, inner;
                const char* side;
            } sides[] = {
                {{Edge(place.left()) - 1, middleY}, {1, 0}, Grey, White, "left"},
                {{Edge(place.right() + 1), middleY}, {-1, 0}, White, Grey, "right"},
                {{middleX, Edge(place.bottom() + 1)}, {0, -1}, White, Grey, "bottom"},
            };
            for (const auto& side : sides) {
                const std::vector<TRun> runs = Runs(window, side.from, side.step, 12);
                const std::string where = "ratio " + std::to_string(ratio) + ", " +
                                          box->objectName().toStdString() + ", " + side.side +
                                          ": " + Describe(runs);
                ASSERT_GE(runs.size(), 3u) << where;
                EXPECT_EQ(runs[0].color, WindowColor()) << where;
                EXPECT_EQ(runs[1].color, side.outer) << where;
                EXPECT_EQ(runs[1].length, LineWidth()) << where;
                EXPECT_EQ(runs[2].color, side.inner) << where;
                EXPECT_EQ(runs[2].length, LineWidth()) << where;
            }
        }
    }
}

// The About box's panel: a lowered bevel around a raised one, every line one width.
TEST_F(WindowLinesTest, TheAboutBoxsBevelHasLinesOfOneWidthOnEverySide) {
    TAboutBox about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QRgb dark = about.palette().color(QPalette::Dark).rgb() & 0xFFFFFF;
    const QRgb light = about.palette().color(QPalette::Light).rgb() & 0xFFFFFF;
    ASSERT_NE(dark, light);
    for (const double ratio : Ratios) {
        QScreen* screen = ScreenAt(ratio);
        ASSERT_NE(screen, nullptr);
        about.move(screen->geometry().topLeft() + QPoint(40, 40));
        ASSERT_TRUE(QTest::qWaitFor([&] { return about.devicePixelRatioF() == ratio; }, 2000));
        const QImage window = about.grab().toImage();
        const QRect panel = about.Panel1->geometry();
        const auto edge = [ratio](int x) { return int(std::floor(x * ratio + 0.5)); };
        const int line = std::max(1, int(std::floor(ratio)));
        const int middleY = edge(panel.top() + 150), middleX = edge(panel.left() + 20);
        const struct {
            QPoint from, step;
            QRgb outer, inner;
            const char* side;
        } sides[] = {
            {{edge(panel.left()), middleY}, {1, 0}, dark, light, "left"},
            {{edge(panel.right() + 1) - 1, middleY}, {-1, 0}, light, dark, "right"},
            {{middleX, edge(panel.top())}, {0, 1}, dark, light, "top"},
            {{middleX, edge(panel.bottom() + 1) - 1}, {0, -1}, light, dark, "bottom"},
        };
        for (const auto& side : sides) {
            const std::vector<TRun> runs = Runs(window, side.from, side.step, 12);
            const std::string where =
                "ratio " + std::to_string(ratio) + ", " + side.side + ": " + Describe(runs);
            ASSERT_GE(runs.size(), 3u) << where;
            EXPECT_EQ(runs[0].color, side.outer) << where;
            EXPECT_EQ(runs[0].length, line) << where;
            EXPECT_EQ(runs[1].color, side.inner) << where;
            EXPECT_EQ(runs[1].length, line) << where;
        }
    }
}
