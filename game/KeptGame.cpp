// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress between two runs: brought back at start, kept as it goes, forgotten
// when it ends. Its file's format is game/GameInProgress.cpp; where it lives, app/FilePlaces.cpp.
#include "app/Main.h"

#include "platform/access/Announcer.h"
#include "platform/files/BackgroundFile.h"
#include "platform/files/Folder.h"
#include "platform/system/ProgramName.h"
#include "platform/widgets/ModalBoxes.h"
#include "view/Texts.h"

#include <QFile>
#include <atomic>

namespace {

// A file that is no game the window could show is kept beside it, for whoever wants to see
// what went wrong; the next start is a new game. Copies set aside before stay: past the last
// free name the file is left as it is, for the first keep to replace.
constexpr int SetAsideCopies = 10; // .bak, .bak1 ... .bak9

void SetAside(Platform::TFolder& folder, const TGamePlace& place, const std::string& problem) {
    int error = EEXIST;
    QByteArray backup;
    for (int n = 0; n < SetAsideCopies && error == EEXIST; ++n)
        error = folder.RenameNew(place.Name, backup = Platform::BackupName(place.Name, n));
    Platform::PrintError("the game kept in %s/%s was not taken up (%s); %s",
                         place.Folder.constData(), place.Name.constData(), problem.c_str(),
                         error == 0 ? ("it is now " + backup).constData()
                                    : qUtf8Printable(Platform::ErrorText(error)));
}

// Told once a run: a game that cannot be kept costs nothing else.
void ReportKeepFailure(const QByteArray& path, int error) {
    static std::atomic<bool> told = false;
    if (told.exchange(true)) return;
    Platform::PrintError("the game in progress cannot be kept in %s: %s", path.constData(),
                         qUtf8Printable(Platform::ErrorText(error)));
}

// A game kept in the configuration folder by an earlier version moves to the state folder, once:
// copied whole, and removed from the old place only when the copy is there.
void TakeOverOldGame(const TGamePlace& place) {
    if (place.OldFolder.isEmpty()) return;
    Platform::TFolder old(place.OldFolder);
    if (old.Inspect(place.Name) != Platform::TNode::Regular) return;
    Platform::TFolder folder(place.Folder);
    if (!folder.IsOpen() && folder.Error() == ENOENT && Platform::MakeFolders(place.Folder) == 0)
        folder = Platform::TFolder(place.Folder);
    if (folder.Inspect(place.Name) != Platform::TNode::Missing) return;
    const Platform::TFileRead read = old.Read(place.Name, MaxSettingsFile);
    if (read.Node != Platform::TNode::Regular || read.Error != 0) return;
    if (folder.Replace(place.Name, read.Bytes) == 0) old.Remove(place.Name);
}

// Why a place was refused, for standard error and for the player.
struct TProblemWords {
    const char* English;
    const QString& Turkish;
};

TProblemWords WordsOf(TGamePlaceProblem problem) {
    switch (problem) {
    case TGamePlaceProblem::NoReadPermission:
        return {"the player may not read it", Texts::NoReadPermission};
    case TGamePlaceProblem::NoWritePermission:
        return {"the player may not write it", Texts::NoWritePermission};
    case TGamePlaceProblem::NotRegularFile:
    case TGamePlaceProblem::None:
        break;
    }
    return {"not a regular file", Texts::NotRegularFile};
}

} // namespace

// Told once the window is up, over it, as a settings file that cannot be read is.
void TMainForm::TellGamePlaceRefused(const TGamePlaceChoice& choice) {
    const QByteArray& other = choice.Place.Folder;
    Platform::PrintError("the game in progress is not kept in %s (%s), which is left as it is; %s",
                         choice.Refused.constData(), WordsOf(choice.Problem).English,
                         other.isEmpty()
                             ? "it is not kept in this run"
                             : ("it is kept in " + other + '/' + choice.Place.Name).constData());
    QString text = Texts::KeptGameNotUsed + QLatin1Char('\n') + QFile::decodeName(choice.Refused) +
                   QStringLiteral("\n(") + WordsOf(choice.Problem).Turkish + QStringLiteral(")\n");
    text += other.isEmpty()
                ? Texts::KeptGameNotKept
                : Texts::KeptGameGoesTo.arg(QFile::decodeName(other + '/' + choice.Place.Name));
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            if (!EndingWithoutAsking) Platform::ShowInformation(this, text);
        },
        Qt::QueuedConnection);
}

// At start, after the new game: the game that was in progress when the program last ended
// without the player leaving comes back; from then on the game is kept as it goes. It is read
// as the settings are: a regular file only, no larger than a settings file may be.
void TMainForm::BringBackKeptGame() {
    if (SettingsFile.Path.isEmpty()) return; // no place for the settings, none for the game
    const TGamePlaceChoice choice = ChooseGamePlace(SettingsFile.Path);
    if (choice.Problem != TGamePlaceProblem::None) TellGamePlaceRefused(choice);
    const TGamePlace& place = choice.Place;
    if (place.Folder.isEmpty()) return;
    TakeOverOldGame(place);
    Platform::TFolder folder(place.Folder);
    const Platform::TFileRead read = folder.Read(place.Name, MaxSettingsFile);
    TGameInProgressRead kept;
    if (read.Node == Platform::TNode::Regular) {
        kept = read.Error == 0
                   ? ReadGameInProgress(read.Bytes)
                   : TGameInProgressRead{{}, qPrintable(Platform::ErrorText(read.Error))};
        if (kept.Game)
            ContinueGame(*kept.Game); // before the file is kept: its new game forgets nothing
        else
            SetAside(folder, place, kept.Problem);
    }
    GameFile =
        std::make_unique<Platform::TBackgroundFile>(place.Folder, place.Name, ReportKeepFailure);
    if (kept.Game) GameFile->Adopt(read.Identity); // taken up here: a new game here may forget it
}

TGameInProgress TMainForm::GameInProgress() const {
    TGameInProgress game;
    game.ComputerMode = ComputerMode;
    game.BlueTurn = BlueTurn;
    game.FirstMove = FirstMove;
    game.MovesLeft = MovesLeft;
    game.Dice = Dice;
    game.Points = Points;
    return game;
}

// The window as it was when the game was kept: a new game in the game's mode, then its
// position, dice and turn. What the side to move does next waits until the window is shown.
void TMainForm::ContinueGame(const TGameInProgress& game) {
    ComputerMode = game.ComputerMode;
    (ComputerMode ? VersusPCBtn : VersusHumanBtn)->setChecked(true);
    NewGame();
    Points = game.Points;
    Dice = game.Dice;
    MovesLeft = game.MovesLeft;
    BlueTurn = game.BlueTurn;
    FirstMove = game.FirstMove;
    ComputerPlaying = ComputerMode && BlueTurn;
    CkAllHome();
    DrawBoard();
    if (MovesLeft > 0) DrawDice();
    UpdatePlayer();
    UpdateMoves();
    ResumeSoon.start();
}

// The computer plays its turn again from its start, as its plan is the same for the same
// position and dice; a player's roll with nothing left to play is refused as it was then.
void TMainForm::ResumeTurn() {
    if (GameOver) return;
    if (Platform::ScreenReaderListening()) Tell(Texts::GameBroughtBack.arg(DiceSentence()));
    if (ComputerPlaying) {
        Makine();
        TellPlan();
    } else if (MovesLeft > 0) {
        CanMove();
    }
}

// After each roll, each stone a player plays and each change of turn. The computer's turn is
// kept as it began: its moves are played again from there.
void TMainForm::KeepGame() {
    if (GameFile && !GameOver) GameFile->Write(GameInProgressText(GameInProgress()));
}

// A new game, a won game or the player's leaving: the next start is a new game, unless another
// copy of the game has kept its own game since.
void TMainForm::ForgetGame() {
    if (GameFile) GameFile->Remove();
}

// The points are on the disk before the box opens, whatever ends the run then. The game is
// gone first: a kill between the two loses the points of one game rather than bringing back a
// game already counted.
void TMainForm::KeepTheWin() {
    ForgetGame();
    if (GameFile) GameFile->Flush();
    WriteSettings();
}
