// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ScreensFixture.h"

#include <functional>
#include <vector>

// DrawBoard puts down the empty board made for the screen's ratio and draws the stones on it;
// DrawBoardFromScratch draws every place whole. Both must leave the same picture, whatever
// the bitmap showed before.
namespace {
constexpr QRgb Unpainted = 0xFF123456; // no colour of the board

struct Scene {
    const char* name;
    std::vector<Stones> stacks;
};

const std::vector<Scene> Scenes = {
    {"empty board", {}},
    {"opening",
     {{24, Red, 2},
      {13, Red, 5},
      {8, Red, 3},
      {6, Red, 5},
      {1, Blue, 2},
      {12, Blue, 5},
      {17, Blue, 3},
      {19, Blue, 5}}},
    {"crowded: three layers above and below", {{13, Red, 15}, {12, Blue, 15}}},
    {"trays full", {{RedTray, Red, 15}, {BlueTray, Blue, 15}}},
    {"both bars", {{RedBar, Red, 5}, {BlueBar, Blue, 4}, {6, Red, 10}, {19, Blue, 11}}},
    {"bars and trays part full",
     {{RedTray, Red, 7},
      {RedBar, Red, 3},
      {24, Red, 5},
      {BlueTray, Blue, 9},
      {BlueBar, Blue, 2},
      {1, Blue, 4}}},
    {"a stone on every point",
     {{1, Red, 1},   {3, Red, 1},   {5, Red, 1},   {7, Red, 1},   {9, Red, 1},   {11, Red, 1},
      {13, Red, 1},  {15, Red, 1},  {17, Red, 1},  {19, Red, 1},  {21, Red, 1},  {23, Red, 3},
      {2, Blue, 1},  {4, Blue, 1},  {6, Blue, 1},  {8, Blue, 1},  {10, Blue, 1}, {12, Blue, 1},
      {14, Blue, 1}, {16, Blue, 1}, {18, Blue, 1}, {20, Blue, 1}, {22, Blue, 1}, {24, Blue, 3}}},
    {"upper stacks of six and eleven", {{18, Red, 6}, {7, Red, 9}, {24, Blue, 11}, {12, Blue, 4}}},
};

testing::AssertionResult SamePicture(const QImage& cached, const QImage& scratch) {
    if (cached == scratch) return testing::AssertionSuccess();
    if (cached.size() != scratch.size()) return testing::AssertionFailure() << "sizes differ";
    int differing = 0;
    QPoint first;
    for (int y = 0; y < cached.height(); ++y)
        for (int x = 0; x < cached.width(); ++x)
            if (cached.pixel(x, y) != scratch.pixel(x, y) && differing++ == 0) first = {x, y};
    return testing::AssertionFailure()
           << differing << " device pixels differ, the first at (" << first.x() << ", " << first.y()
           << "): " << std::hex << cached.pixel(first) << " from the empty board, "
           << scratch.pixel(first) << " from scratch";
}
} // namespace

class EmptyBoardTest : public ScreensFixture {
  protected:
    void Show(const Scene& scene) {
        ClearBoard();
        for (const Stones& s : scene.stacks) Put(s.place, s.color, s.count);
    }
    // The picture a drawing of the whole board leaves over what `before` put on the bitmap.
    QImage BoardAfter(const std::function<void()>& before, void (TMainForm::*drawBoard)()) {
        before();
        (form.get()->*drawBoard)();
        return form->Board->Picture.copy();
    }
    testing::AssertionResult SameAsFromScratch(const std::function<void()>& before) {
        return SamePicture(BoardAfter(before, &TMainForm::DrawBoard),
                           BoardAfter(before, &TMainForm::DrawBoardFromScratch));
    }
    // What stands on the board when the window changes screens, so that a stone, a die or a
    // highlight taken into the empty board shows in every scene after.
    void BusyBoard() {
        SetPosition({{13, Red, 15}, {12, Blue, 15}, {RedTray, Red, 1}, {BlueBar, Blue, 1}});
        SetDice({3, 5});
        form->DrawBoard();
        form->Highlight = true;
        form->DrawPoint(20);
        form->Highlight = false;
        form->DrawDice();
    }
    void ExpectEveryScene() {
        const auto over = [&](const Scene& scene) {
            return [&] {
                Show(scene);
                form->Board->Picture.fill(Unpainted);
            };
        };
        for (const Scene& scene : Scenes)
            EXPECT_TRUE(SameAsFromScratch(over(scene)))
                << "ratio " << Ratio() << ", " << scene.name << ", over a bitmap of no colour";

        // The board as a computer's move leaves it: a place lit, the dice shown.
        Show(Scenes[1]);
        SetDice({3, 5});
        for (int16_t P = RedTray; P <= BlueTray; ++P) {
            const auto lit = [&] {
                form->DrawBoard();
                form->Highlight = true;
                form->DrawPoint(P);
                form->Highlight = false;
                form->DrawDice();
            };
            EXPECT_TRUE(SameAsFromScratch(lit)) << "ratio " << Ratio() << ", place " << P << " lit";
        }
        // Drawn while lit, the whole board takes its highlight, which the empty board has not.
        EXPECT_TRUE(SameAsFromScratch([&] { form->Highlight = true; }))
            << "ratio " << Ratio() << ", the whole board lit";
        form->Highlight = false;
    }
};

TEST_F(EmptyBoardTest, GivesThePictureOfDrawingFromScratchAtEveryRatio) {
    ASSERT_EQ(Ratio(), 1.0);
    ExpectEveryScene();
    for (const double ratio : {2.0, 1.5, 1.25, 1.75, 1.0}) {
        BusyBoard();
        ASSERT_TRUE(MoveToScreen(ratio));
        ExpectEveryScene();
    }
}
