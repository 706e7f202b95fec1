#include "support/Positions.h"

void ClearBoard(TMainForm& game) {
    for (int16_t P = RedTray; P <= BlueTray; ++P) game.Points[P] = {NoColor, 0};
}

void Put(TMainForm& game, const Stones& stack) {
    game.Points[stack.place] = {stack.count > 0 ? stack.color : NoColor, stack.count};
}

void SetPosition(TMainForm& game, const std::vector<Stones>& stacks) {
    ClearBoard(game);
    for (const Stones& stack : stacks) Put(game, stack);
}
