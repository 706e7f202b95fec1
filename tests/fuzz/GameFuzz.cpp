// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as the file of the game in progress.
//
// Every input is read in memory. Whatever it holds, the reader answers without a fault; a game
// it takes up obeys the rules the window relies on, and is a fixed point of the round trip:
// its text reads back as the same game, and that game writes the same text.
#include "game/GameInProgress.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Broken(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
    std::abort();
}

void CheckRules(const TGameInProgress& game, const std::string& text) {
    int stones[3] = {};
    for (int16_t P = RedTray; P <= BlueTray; ++P) {
        const TPointInfo& place = game.Points[P];
        if (place.Count < 0 || place.Count > 15 || place.Color > Blue ||
            (place.Count == 0) != (place.Color == NoColor))
            Broken("a place the window cannot show", text);
        stones[place.Color] += place.Count;
    }
    if (stones[Red] != 15 || stones[Blue] != 15) Broken("not 15 stones each", text);
    int toPlay = 0;
    for (int i = 1; i <= 4; ++i) {
        if (game.Dice[i].Value < 0 || game.Dice[i].Value > 6) Broken("a die out of range", text);
        if (!game.Dice[i].Used) ++toPlay;
    }
    if (game.MovesLeft != 0 && game.MovesLeft != toPlay) Broken("moves left unlike dice", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const TGameInProgressRead read = ReadGameInProgress(input);
    if (!read.Game) {
        if (read.Problem.empty()) Broken("refused without a reason", std::string(input));
        return 0;
    }
    const std::string text = GameInProgressText(*read.Game);
    CheckRules(*read.Game, text);
    const TGameInProgressRead again = ReadGameInProgress(text);
    if (!again.Game || !(*again.Game == *read.Game)) Broken("the text reads back otherwise", text);
    if (GameInProgressText(*again.Game) != text) Broken("the text is no fixed point", text);
    return 0;
}
