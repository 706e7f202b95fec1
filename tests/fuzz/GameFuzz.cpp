// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as the file of the game in progress.
//
// Every input is read in memory. Whatever it holds, the reader answers without a fault; a game
// it takes up obeys the rules the window relies on, and is a fixed point of the round trip:
// its text reads back as the same game, and that game writes the same text. A game taken up is
// then played on in the window for a few turns, by the computer and by random legal moves of
// the players: the board keeps 15 stones a side, and every state it passes through is one the
// reader would take up again.
#include "app/FilePlaces.h"
#include "app/Main.h"
#include "game/GameInProgress.h"
#include "platform/files/BackgroundFile.h"
#include "platform/system/Random.h"
#include "platform/widgets/ModalBoxes.h"
#include "support/RandomPlay.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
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

QTemporaryDir* Folder;
TMainForm* Form;

uint32_t Hash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) hash = (hash ^ uint8_t(c)) * 16777619u;
    return hash;
}

// The window's own state, as it would be kept now, must be one the reader takes up; on the
// computer's turn the window keeps its start, so its playback is checked by the stones only.
void CheckWindow(const std::string& start) {
    if (const std::string broken = BrokenInvariant(*Form); !broken.empty())
        Broken(("played on: " + broken).c_str(), start);
    if (Form->GameOver || Form->ComputerPlaying) return;
    const std::string now = GameInProgressText(Form->GameInProgress());
    const TGameInProgressRead read = ReadGameInProgress(now);
    if (!read.Game)
        Broken(("played on into a state refused: " + read.Problem).c_str(), start + "\n->\n" + now);
}

void PlayOn(const TGameInProgress& game, const std::string& text) {
    Platform::SeedRandom(Hash(text));
    std::mt19937 choose(Hash(text));
    Form->ContinueGame(game);
    Form->ResumeSoon.stop();
    Form->ResumeTurn();
    int turns = 0;
    for (int step = 0; step < 400 && turns < 4 && !Form->GameOver; ++step) {
        const bool blueBefore = Form->BlueTurn;
        if (Form->ComputerPlaying)
            Form->Timer1Timer();
        else if (Form->MovesLeft == 0)
            Form->SpeedButton2Click();
        else
            PlayRandomMove(*Form, choose);
        CheckWindow(text);
        turns += Form->BlueTurn != blueBefore;
    }
    Form->Timer1->stop();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    // A won game writes the settings: in memory where the system has a folder for that.
    const QString inMemory = QStringLiteral("/dev/shm");
    Folder = new QTemporaryDir((QFileInfo(inMemory).isWritable() ? inMemory : QDir::tempPath()) +
                               QStringLiteral("/zelvotavla-game-fuzz-XXXXXX"));
    std::atexit([] { delete Folder; });
    SetSettingsCandidates({Folder->filePath(QStringLiteral("zelvotavla.INI")),
                           Folder->filePath(QStringLiteral("user"))});
    Platform::SetModalRunner([](QDialog&) { return 0; });
    Form = new TMainForm;
    Form->GameFile.reset(); // played in memory only
    ShrinkBoard(*Form);
    return 0;
}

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
    PlayOn(*read.Game, text);
    return 0;
}
