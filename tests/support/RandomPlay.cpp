// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RandomPlay.h"

#include <cstdlib>

std::string BrokenInvariant(const TMainForm& game) {
    // Indexed by colour, so the range check in the loop has to come before the count is added.
    int16_t stones[3] = {};
    for (int16_t P = RedTray; P <= BlueTray; ++P) {
        const TPointInfo& place = game.Points[P];
        if (place.Count < 0) return "negative count on " + std::to_string(P);
        // Colour and count must be empty together: a coloured place without stones is as wrong as
        // stones without a colour.
        if ((place.Color == NoColor) != (place.Count == 0))
            return "colour and count disagree on " + std::to_string(P);
        if (place.Color > Blue) return "bad colour on " + std::to_string(P);
        stones[place.Color] += place.Count;
    }
    for (int16_t P : {RedTray, RedBar})
        if (game.Points[P].Color == Blue)
            return "Blue stone on Red's side place " + std::to_string(P);
    for (int16_t P : {BlueTray, BlueBar})
        if (game.Points[P].Color == Red)
            return "Red stone on Blue's side place " + std::to_string(P);
    if (stones[Red] != 15 || stones[Blue] != 15)
        return "stones " + std::to_string(stones[Red]) + " red, " + std::to_string(stones[Blue]) +
               " blue";
    // Dice are compared only while moves remain; with MovesLeft 0, unused dice are accepted.
    // Otherwise two unused dice require MovesLeft 2.
    if (game.MovesLeft != 0) {
        int16_t unused = 0;
        for (int i = 1; i <= 4; ++i) unused += game.Dice[i].Used ? 0 : 1;
        if (unused != game.MovesLeft) return "MovesLeft disagrees with the unused dice";
    }
    return {};
}

void PlayRandomMove(TMainForm& game, std::mt19937& choose) {
    const std::vector<SingleMove> moves = LegalMoves(game);
    // Leaving early also keeps the modulo below from dividing by zero.
    if (moves.empty()) return;
    // The draw is over list entries, so a move that several equal dice allow is proportionally
    // more likely to be picked.
    const SingleMove m = moves[choose() % moves.size()];
    game.ApplyMove(m.from, m.to, m.die, game.BlueTurn ? Blue : Red);
    game.UpdateMoves();
    game.CkWinner();
    // CkWinner has to run first, since GameOver decides whether CanMove is asked. After a win the
    // turn is not carried on.
    if (!game.GameOver) game.CanMove();
}

void ShrinkBoard(TMainForm& game) {
    game.Board->SetSize(1, 1);
}

int TestScale() {
    const char* text = std::getenv("ZELVOTAVLA_TEST_SCALE");
    // atoi yields 0 for text that is not a number, so that, zero and negative values all fall back
    // to 1, while "20" gives 20.
    const int scale = text ? std::atoi(text) : 1;
    return scale > 0 ? scale : 1;
}
