// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"
#include "support/SeededGames.h"

#include <cstdio>
#include <string>

namespace {

std::string Hex(uint64_t value) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The computer's play over the seeded games, as planner_bench also prints it. A change that is
// meant to make the computer play differently puts the new number here and says why in its
// commit; any other change must leave it alone.
constexpr uint64_t ExpectedSignature = 0xfdcbac83fc28f8cc;

} // namespace

using PlaySignatureTest = FormFixture;

TEST_F(PlaySignatureTest, TheComputerPlaysTheSeededGamesAsBefore) {
    PlaySignature signature;
    PlaySeededGames(*form, signature);
    EXPECT_EQ(Hex(signature.Value()), Hex(ExpectedSignature))
        << "the computer's play has changed (" << signature.Plans() << " plans, "
        << signature.Moves() << " moves)";
}
