// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

// The board's last pixel column, x = 560, belongs to the column of points 12 and 13.
TEST(XYToPoint, MapsPixelsToPlaces) {
    struct Case {
        int x, y;
        int16_t place;
    };
    // The edges are what matters here: x = 279 is still point 6 and x = 280 the bar. Rows 201 to
    // 251 belong to no place, but row 200 already counts as the lower point, so (45, 199) is 24
    // and (45, 200) is 1.
    const Case cases[] = {
        {10, 300, RedTray}, {10, 100, BlueTray}, {300, 300, BlueBar}, {300, 100, RedBar},
        {45, 400, 1},       {45, 50, 24},        {325, 400, 7},       {325, 50, 18},
        {559, 300, 12},     {559, 100, 13},      {279, 452, 6},       {280, 0, RedBar},
        {0, 201, NoPlace},  {300, 226, NoPlace}, {559, 251, NoPlace}, {45, 200, 1},
        {45, 199, 24},      {45, 252, 1},        {-10, 300, RedTray}, {560, 300, 12},
        {560, 100, 13},     {560, 200, 12},      {560, 240, NoPlace},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMainForm::XYToPoint(c.x, c.y), c.place) << "(" << c.x << ", " << c.y << ")";
}

using StoneToXYTest = FormFixture;

TEST_F(StoneToXYTest, PlacesStonesInLayersFromTheRim) {
    struct Case {
        int16_t place, count, stone, x, y;
    };
    // Stones in a layer are 39 rows apart, so the fifth on point 6 is at 413 - 4 * 39 = 257. Each
    // later layer lies 7 rows higher. On upper points the newest layer touches the rim and pushes
    // the first down: 1, 8, then 15.
    const Case cases[] = {
        {6, 5, 1, 241, 413},    {6, 5, 5, 241, 257},       {6, 6, 6, 241, 406},
        {6, 15, 11, 241, 399},  {19, 5, 1, 241, 1},        {19, 6, 1, 241, 8},
        {19, 6, 6, 241, 1},     {19, 15, 1, 241, 15},      {19, 15, 11, 241, 1},
        {RedBar, 1, 1, 281, 1}, {BlueBar, 1, 1, 281, 413}, {7, 1, 1, 321, 413},
        {12, 1, 1, 521, 413},   {13, 1, 1, 521, 1},        {18, 1, 1, 321, 1},
        {1, 1, 1, 41, 413},     {24, 2, 2, 41, 40},
    };
    for (const bool atRim : {true, false}) {
        form->StackAtRim = atRim;
        for (const Case& c : cases) {
            // The stones go down first because StoneToXY is given no count, yet the corner depends
            // on it.
            Put(c.place, Red, c.count);
            const TSmallPoint corner = form->StoneToXY(c.place, c.stone);
            EXPECT_EQ(corner.X, c.x) << "place " << c.place << " stone " << c.stone;
            EXPECT_EQ(corner.Y, c.y + (atRim ? 0 : 7))
                << "place " << c.place << " stone " << c.stone << " at rim " << atRim;
        }
    }
}
