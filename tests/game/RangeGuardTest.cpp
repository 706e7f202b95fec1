// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

// Debug builds stop on an index outside a fixed array instead of reading past it.
using RangeGuardDeathTest = FormFixture;

TEST_F(RangeGuardDeathTest, PlacesAndDiceOutsideTheirRangeStopTheProgram) {
#ifdef NDEBUG
    GTEST_SKIP() << "range guards are on in debug builds";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(form->BlueBlot(NoPlace), "range");
    EXPECT_DEATH(form->RedPoint(-2), "range");
    EXPECT_DEATH(form->Dice[5].Value = 1, "range");
    EXPECT_DEATH(form->Dice[0].Used = true, "range");
    EXPECT_DEATH(form->Targets[NoTarget].Die = 1, "range");
    EXPECT_DEATH(form->ApplyMove(3, NoPlace, 1, Red), "range");
}
