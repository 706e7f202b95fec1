// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Moves.h"

bool SameMove(const TMove& a, const TMove& b) {
    return a.From == b.From && a.Die == b.Die && a.To == b.To;
}

std::string Describe(const TMove& move) {
    return "(" + std::to_string(move.From) + ", " + std::to_string(move.Die) + ", " +
           std::to_string(move.To) + ")";
}

bool AllStonesHome(const TMainForm& game, uint8_t C) {
    // The scan covers the places outside the home board, bar included: up to 18 for Blue, from 7
    // for Red. A Red stone on 7 gives false, while one on 6 or in the tray is not looked at.
    const int16_t first = C == Blue ? BlueBar : 7;
    const int16_t last = C == Blue ? 18 : RedBar;
    for (int16_t P = first; P <= last; ++P)
        if (game.Points[P].Color == C && game.Points[P].Count > 0) return false;
    return true;
}

std::vector<SingleMove> MovesTheMouseTakes(const TMainForm& game) {
    std::vector<SingleMove> moves;
    const uint8_t C = game.BlueTurn ? Blue : Red;
    const int16_t bar = C == Red ? RedBar : BlueBar;
    for (int16_t P = BlueBar; P <= RedBar; ++P) {
        if (game.Points[P].Color != C) continue;
        // While the side has a stone on its bar, every other place is skipped.
        if (game.Points[bar].Count > 0 && P != bar) continue;
        for (int16_t j = 1; j <= 4; ++j) {
            if (game.Dice[j].Used) continue;
            const int16_t T = game.MoveTarget(P, game.Dice[j].Value, C);
            // The die is stored as its slot, not its value, because ApplyMove takes it that way.
            // Equal dice therefore give separate entries: a fresh double can list the same from
            // and to four times.
            if (T != NoTarget) moves.push_back({P, T, j});
        }
    }
    return moves;
}

std::vector<SingleMove> LegalMoves(TMainForm& game) {
    const bool savedAllHome = game.AllHome;
    // The flag is replaced only for the query and put back afterwards, so asking for the legal
    // moves leaves the game's state as it was.
    game.AllHome = AllStonesHome(game, game.BlueTurn ? Blue : Red);
    std::vector<SingleMove> moves = MovesTheMouseTakes(game);
    game.AllHome = savedAllHome;
    return moves;
}

bool IsLegal(TMainForm& game, int16_t from, int16_t to, int16_t die) {
    // The die must be the slot number 1 to 4 here too, not the number rolled.
    for (const SingleMove& m : LegalMoves(game))
        if (m.from == from && m.to == to && m.die == die) return true;
    return false;
}
