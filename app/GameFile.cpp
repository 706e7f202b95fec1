// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "platform/BackgroundFile.h"
#include "platform/IniFile.h"
#include "platform/ProgramName.h"
#include "platform/RegularFile.h"

#include <atomic>
#include <cstdio>

namespace {

// Beside the settings file, with its name: zelvotavla.INI keeps zelvotavla.game company.
struct TGamePlace {
    QByteArray Folder, Name;
};
TGamePlace GamePlace(const QByteArray& settingsPath) {
    const qsizetype slash = settingsPath.lastIndexOf('/');
    QByteArray name = settingsPath.mid(slash + 1);
    if (const qsizetype dot = name.lastIndexOf('.'); dot > 0) name.truncate(dot);
    return {slash > 0 ? settingsPath.left(slash) : QByteArray(slash == 0 ? "/" : "."),
            name + ".game"};
}

// A file that is no game the window could show is kept once, beside it, for whoever wants to
// see what went wrong; the next start is a new game.
void SetAside(Platform::TFolder& folder, const TGamePlace& place, const std::string& problem) {
    const QByteArray backup = place.Name + ".bak";
    const int error = folder.Rename(place.Name, backup);
    std::fprintf(stderr, "%s: the game kept in %s/%s was not taken up (%s); %s\n",
                 Platform::ProgramName(), place.Folder.constData(), place.Name.constData(),
                 problem.c_str(),
                 error == 0 ? ("it is now " + backup).constData()
                            : qUtf8Printable(Platform::ErrorText(error)));
}

// Told once a run: a game that cannot be kept costs nothing else.
void ReportKeepFailure(const QByteArray& path, int error) {
    static std::atomic<bool> told = false;
    if (told.exchange(true)) return;
    std::fprintf(stderr, "%s: the game in progress cannot be kept in %s: %s\n",
                 Platform::ProgramName(), path.constData(),
                 qUtf8Printable(Platform::ErrorText(error)));
}

} // namespace

// At start, after the new game: the game that was in progress when the program last ended
// without the player leaving comes back; from then on the game is kept as it goes. It is read
// as the settings are: a regular file only, no larger than a settings file may be.
void TMainForm::BringBackKeptGame() {
    if (SettingsFile.Path.isEmpty()) return; // no place for the settings, none for the game
    const TGamePlace place = GamePlace(SettingsFile.Path);
    Platform::TFolder folder(place.Folder);
    const Platform::TFileRead read = folder.Read(place.Name, Platform::MaxSettingsFile);
    if (read.Node == Platform::TNode::Regular) {
        const TGameInProgressRead kept =
            read.Error == 0 ? ReadGameInProgress(read.Bytes)
                            : TGameInProgressRead{{}, qPrintable(Platform::ErrorText(read.Error))};
        if (kept.Game)
            ContinueGame(*kept.Game);
        else
            SetAside(folder, place, kept.Problem);
    }
    GameFile =
        std::make_unique<Platform::TBackgroundFile>(place.Folder, place.Name, ReportKeepFailure);
}
