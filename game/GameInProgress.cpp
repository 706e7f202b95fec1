// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameInProgress.h"

#include "game/OpeningPosition.h"

#include <charconv>
#include <vector>

namespace {

// Turns a game in progress into lines of text and back. GameInProgressText writes a version line,
// four lines for the turn, four dice and the occupied places in rising order. ReadGameInProgress
// finds the same lines by their position, so the two must change together. It first parses line by
// line, then hands the whole position to Inconsistency; the first failure ends the read with a
// reason and no game.
constexpr std::string_view VersionLine = "ZelvoTavla game in progress, version 1";

// Anything but Red comes out as blue, so it is asked only about places that hold stones.
const char* ColorWord(uint8_t color) {
    return color == Red ? "red" : "blue";
}

// The parts are views into text and last no longer than it does. Two separators in a row give an
// empty part, and an empty text gives one empty part, so the result has at least one element.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

// The whole word must be a number that fits an int: "12x", "+5" and an empty word give nothing. A
// minus sign is accepted, as Red's tray is place -1.
std::optional<int> Number(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || word.empty()) return {};
    return value;
}

// The words of a line that starts with key and has count words after it.
std::optional<std::vector<std::string_view>> Fields(std::string_view line, std::string_view key,
                                                    size_t count) {
    std::vector<std::string_view> words = Split(line, ' ');
    // The word count must match exactly: "die 3 used" passes with a count of 2, while a doubled
    // space adds an empty word and is refused.
    if (words.size() != count + 1 || words[0] != key) return {};
    words.erase(words.begin());
    return words;
}

std::optional<bool> Choice(std::string_view line, std::string_view key, std::string_view yes,
                           std::string_view no) {
    const auto words = Fields(line, key, 1);
    if (!words) return {};
    if ((*words)[0] == yes) return true;
    if ((*words)[0] == no) return false;
    // A third word gives no value rather than false, so callers can tell a bad line from a "no".
    return {};
}

// Who may stand where: each side on the points, its own bar and its own tray.
bool MayStand(int16_t place, uint8_t color) {
    if (place == RedTray || place == RedBar) return color == Red;
    if (place == BlueTray || place == BlueBar) return color == Blue;
    return place > BlueBar && place < RedBar;
}

TGameInProgressRead Refused(const char* problem) {
    return {std::nullopt, problem};
}

// The computer's opening move takes Blue's stones from where a new game put them; before it,
// Blue has not moved and Red cannot have hit a stone of Blue's.
bool BlueWhereTheNewGamePutThem(const TPoints& points) {
    TPoints start{};
    for (const TStartStack& stack : OpeningPosition)
        if (stack.Color == Blue) start[stack.Place] = {Blue, stack.Count};
    // Blue must stand on its opening places and nowhere else, in the same numbers: one stone gone
    // from place 12 leaves 4 against 5 and fails. Red's stones are not compared.
    for (int16_t P = RedTray; P <= BlueTray; ++P) {
        const bool blueThere = points[P].Color == Blue;
        if (blueThere != (start[P].Count > 0) || (blueThere && points[P].Count != start[P].Count))
            return false;
    }
    return true;
}

// The rules of a position the window could show, over what the lines said.
const char* Inconsistency(const TGameInProgress& game) {
    int red = 0, blue = 0;
    for (int16_t P = RedTray; P <= BlueTray; ++P) {
        if (game.Points[P].Color == Red) red += game.Points[P].Count;
        if (game.Points[P].Color == Blue) blue += game.Points[P].Count;
    }
    if (red != 15 || blue != 15) return "not 15 stones of each colour";
    if (game.Points[RedTray].Count == 15 || game.Points[BlueTray].Count == 15)
        return "a game already won";
    int toPlay = 0;
    for (int i = 1; i <= 4; ++i) {
        const TDie& die = game.Dice[i];
        if (die.Value < 0 || die.Value > 6) return "a die out of range";
        if (!die.Used && die.Value == 0) return "a die to play that was never rolled";
        if (!die.Used) ++toPlay;
    }
    // Dice 3 and 4 keep old values after a roll that is no double, so they are checked only while
    // free. After 3 and 5 a free third die is refused; after 4 and 4 it must be a 4.
    const bool doubleRolled = game.Dice[1].Value == game.Dice[2].Value;
    for (int i = 3; i <= 4; ++i)
        if (!game.Dice[i].Used && (!doubleRolled || game.Dice[i].Value != game.Dice[1].Value))
            return "a third or fourth die that is no double";
    if (game.MovesLeft < 0 || game.MovesLeft > 4) return "moves left out of range";
    // No moves left is accepted with free dice: NoMoves sets MovesLeft to 0 without marking the
    // dice used, and the game is kept in that state.
    if (game.MovesLeft > 0 && game.MovesLeft != toPlay) return "moves left unlike the dice";
    // Siradaki rolls for the computer before the game is kept, and ResumeTurn goes straight to
    // Makine, which needs that roll.
    if (game.ComputerMode && game.BlueTurn && game.MovesLeft == 0)
        return "the computer's turn before its roll";
    if (game.ComputerMode && game.FirstMove && !BlueWhereTheNewGamePutThem(game.Points))
        return "the computer's first move with its stones moved";
    return nullptr;
}

} // namespace

bool operator==(const TGameInProgress& a, const TGameInProgress& b) {
    if (a.ComputerMode != b.ComputerMode || a.BlueTurn != b.BlueTurn ||
        a.FirstMove != b.FirstMove || a.MovesLeft != b.MovesLeft)
        return false;
    // The value of a used die counts too, so two games that play on alike can still differ here.
    for (int i = 1; i <= 4; ++i)
        if (a.Dice[i].Value != b.Dice[i].Value || a.Dice[i].Used != b.Dice[i].Used) return false;
    for (int16_t P = RedTray; P <= BlueTray; ++P)
        if (a.Points[P].Color != b.Points[P].Color || a.Points[P].Count != b.Points[P].Count)
            return false;
    return true;
}

std::string GameInProgressText(const TGameInProgress& game) {
    std::string text(VersionLine);
    text += '\n';
    text += game.ComputerMode ? "mode computer\n" : "mode two-players\n";
    text += game.BlueTurn ? "turn blue\n" : "turn red\n";
    text += game.FirstMove ? "first-move yes\n" : "first-move no\n";
    text += "moves-left " + std::to_string(game.MovesLeft) + '\n';
    for (int i = 1; i <= 4; ++i)
        text += "die " + std::to_string(game.Dice[i].Value) +
                (game.Dice[i].Used ? " used\n" : " free\n");
    // Empty places are left out; the reader starts from an empty board, so they come back as
    // NoColor with no stones.
    for (int16_t P = RedTray; P <= BlueTray; ++P)
        if (game.Points[P].Count > 0)
            text += "place " + std::to_string(P) + ' ' + ColorWord(game.Points[P].Color) + ' ' +
                    std::to_string(game.Points[P].Count) + '\n';
    return text;
}

TGameInProgressRead ReadGameInProgress(std::string_view text) {
    // The last line break shows that the last line is whole: a count of 12 cut down to 1 would
    // still parse. It is then removed, or Split would add an empty line.
    if (!text.ends_with('\n')) return Refused("no end of line at the end");
    text.remove_suffix(1);
    const std::vector<std::string_view> lines = Split(text, '\n');
    if (lines[0] != VersionLine) return Refused("not a game of this version");
    // The version, four lines for the turn and four dice make nine; lines of places may follow.
    if (lines.size() < 9) return Refused("too short");

    TGameInProgress game;
    const auto mode = Choice(lines[1], "mode", "computer", "two-players");
    const auto turn = Choice(lines[2], "turn", "blue", "red");
    const auto first = Choice(lines[3], "first-move", "yes", "no");
    const auto movesLeft = Fields(lines[4], "moves-left", 1);
    // This tests whether each line could be read, not whether its answer is true.
    if (!mode || !turn || !first || !movesLeft) return Refused("a line of the turn unreadable");
    game.ComputerMode = *mode;
    game.BlueTurn = *turn;
    game.FirstMove = *first;
    const auto moves = Number((*movesLeft)[0]);
    if (!moves) return Refused("moves left unreadable");
    game.MovesLeft = static_cast<int16_t>(*moves);

    for (int i = 1; i <= 4; ++i) {
        const auto die = Fields(lines[size_t(4 + i)], "die", 2);
        // Without a readable die line value stays empty, and the test below stops at it before
        // looking into die.
        const auto value = die ? Number((*die)[0]) : std::nullopt;
        if (!value || ((*die)[1] != "used" && (*die)[1] != "free"))
            return Refused("a die unreadable");
        if (*value < 0 || *value > 6) return Refused("a die out of range");
        game.Dice[i] = {static_cast<int16_t>(*value), (*die)[1] == "used"};
    }

    // One below the lowest place, so that Red's tray at -1 can come first.
    int16_t lastPlace = RedTray - 1;
    for (size_t n = 9; n < lines.size(); ++n) {
        const auto place = Fields(lines[n], "place", 3);
        const auto where = place ? Number((*place)[0]) : std::nullopt;
        const auto count = place ? Number((*place)[2]) : std::nullopt;
        if (!where || !count) return Refused("a place unreadable");
        // An unknown colour word becomes NoColor, which is refused below together with a stone on
        // the wrong side's bar or tray.
        const uint8_t color = (*place)[1] == "red" ? Red : (*place)[1] == "blue" ? Blue : NoColor;
        // In the order the game writes them, each place once.
        if (*where <= lastPlace || *where > BlueTray) return Refused("a place out of order");
        // The place is now known to lie within -1 to 26, so it fits the type and is a valid index
        // into Points.
        const auto P = static_cast<int16_t>(*where);
        if (color == NoColor || !MayStand(P, color)) return Refused("stones where they cannot be");
        if (*count < 1 || *count > 15) return Refused("a count out of range");
        game.Points[P] = {color, static_cast<int16_t>(*count)};
        lastPlace = P;
    }
    // Totals and the match between dice and moves can be judged only once every line is in.
    if (const char* problem = Inconsistency(game)) return Refused(problem);
    return {game, {}};
}
