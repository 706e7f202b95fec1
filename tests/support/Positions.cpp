// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Positions.h"

#include <map>

void ClearBoard(TMainForm& game) {
    for (int16_t P = RedTray; P <= BlueTray; ++P) game.Points[P] = {NoColor, 0};
}

void Put(TMainForm& game, const Stones& stack) {
    // An empty place must have NoColor, whatever colour the stack names; BrokenInvariant reports a
    // colour without stones.
    game.Points[stack.place] = {stack.count > 0 ? stack.color : NoColor, stack.count};
}

void SetPosition(TMainForm& game, const std::vector<Stones>& stacks) {
    ClearBoard(game);
    for (const Stones& stack : stacks) Put(game, stack);
}

std::vector<Stones> Changed(std::span<const Stones> base, std::initializer_list<Stones> changes) {
    // Keyed by place, so a later stack replaces an earlier one and the result is ordered by place.
    // A change such as {6, Red, 0} stays in the list and empties place 6 when it is put.
    std::map<int16_t, Stones> byPlace;
    for (const Stones& stack : base) byPlace[stack.place] = stack;
    for (const Stones& stack : changes) byPlace[stack.place] = stack;
    std::vector<Stones> position;
    for (const auto& [place, stack] : byPlace) position.push_back(stack);
    return position;
}
