#include "support/FormFixture.h"

#include "platform/ModalBoxes.h"
#include "platform/Random.h"

#include <QDialog>
#include <random>
#include <vector>

namespace {

struct SingleMove {
    int16_t from, to, die;
};

// Every single-die move the side to move may make, by the same target rule the mouse uses;
// stones on the bar must enter first.
std::vector<SingleMove> LegalMoves(const TMainForm& game) {
    std::vector<SingleMove> moves;
    const uint8_t C = game.BlueTurn ? Blue : Red;
    const int16_t bar = C == Red ? RedBar : BlueBar;
    for (int16_t P = BlueBar; P <= RedBar; ++P) {
        if (game.Points[P].Color != C) continue;
        if (game.Points[bar].Count > 0 && P != bar) continue;
        for (int16_t j = 1; j <= 4; ++j) {
            if (game.Dice[j].Used) continue;
            const int16_t T = game.MoveTarget(P, game.Dice[j].Value, C);
            if (T != NoTarget) moves.push_back({P, T, j});
        }
    }
    return moves;
}

// Returns a description of the first broken rule, or an empty string.
std::string BrokenInvariant(const TMainForm& game) {
    int16_t stones[3] = {};
    for (int16_t P = RedTray; P <= BlueTray; ++P) {
        const TPointInfo& place = game.Points[P];
        if (place.Count < 0) return "negative count on " + std::to_string(P);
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
    if (game.MovesLeft != 0) {
        int16_t unused = 0;
        for (int i = 1; i <= 4; ++i) unused += game.Dice[i].Used ? 0 : 1;
        if (unused != game.MovesLeft) return "MovesLeft disagrees with the unused dice";
    }
    return {};
}

} // namespace

// Both sides play random legal moves through the turn cycle until someone wins.
TEST(RandomGames, StonesAreKeptAndEveryGameEndsWithOneScoredWinner) {
    int winnerDialogs = 0;
    Platform::SetModalRunner([&](QDialog& dialog) {
        if (dialog.objectName() == QStringLiteral("Winner")) ++winnerDialogs;
        return int(QDialog::Accepted);
    });
    TMainForm game;
    // Pixels are the drawing tests' business; a one-pixel board makes every redraw nearly free.
    game.Board->SetSize(1, 1);
    game.ComputerMode = false;
    Platform::SeedRandom(20261222);
    std::mt19937 choose(42);

    constexpr int Games = 10000;
    for (int g = 0; g < Games; ++g) {
        game.NewGame();
        const int16_t blueBefore = game.BlueWins, redBefore = game.RedWins;
        const int dialogsBefore = winnerDialogs;
        for (int turn = 0; !game.GameOver; ++turn) {
            ASSERT_LT(turn, 5000) << "game " << g << " does not end";
            game.SpeedButton2Click();
            while (game.MovesLeft > 0 && !game.GameOver) {
                const std::vector<SingleMove> moves = LegalMoves(game);
                ASSERT_FALSE(moves.empty()) << "CanMove left a turn without a move, game " << g;
                const SingleMove m = moves[choose() % moves.size()];
                const uint8_t mover = game.BlueTurn ? Blue : Red;
                game.ApplyMove(m.from, m.to, m.die, mover);
                game.UpdateMoves();
                game.CkWinner();
                if (!game.GameOver) game.CanMove();
                const std::string broken = BrokenInvariant(game);
                ASSERT_TRUE(broken.empty()) << broken << ", game " << g;
            }
        }
        const bool redWon = game.Points[RedTray].Count == 15;
        const bool blueWon = game.Points[BlueTray].Count == 15;
        ASSERT_NE(redWon, blueWon) << "game " << g;
        const int gained = (game.BlueWins - blueBefore) + (game.RedWins - redBefore);
        ASSERT_TRUE(gained >= 1 && gained <= 3) << "game " << g;
        ASSERT_EQ(redWon ? game.BlueWins : game.RedWins, redWon ? blueBefore : redBefore);
        ASSERT_EQ(winnerDialogs, dialogsBefore + 1);
        if (game.RedWins > 30000 || game.BlueWins > 30000) game.ClearBtnClick();
    }
    Platform::SetModalRunner(nullptr);
}
