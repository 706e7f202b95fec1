// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "platform/BackgroundFile.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cstdio>

namespace {

// Beside the settings file, with its name: zelvotavla.INI keeps zelvotavla.game company.
QString GameFilePath(const QString& settingsPath) {
    const QFileInfo settings(settingsPath);
    return settings.absolutePath() + QLatin1Char('/') + settings.completeBaseName() +
           QStringLiteral(".game");
}

QByteArray ProgramName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
}

// A file that is no game the window could show is kept once, beside it, for whoever wants to
// see what went wrong; the next start is a new game.
void SetAside(const QString& path, const std::string& problem) {
    const QString backup = path + QStringLiteral(".bak");
    const bool kept = std::rename(QFile::encodeName(path).constData(),
                                  QFile::encodeName(backup).constData()) == 0;
    std::fprintf(stderr, "%s: the game kept in %s was not taken up (%s)%s\n",
                 ProgramName().constData(), qUtf8Printable(QDir::toNativeSeparators(path)),
                 problem.c_str(),
                 kept ? qUtf8Printable(QStringLiteral("; it is now %1").arg(backup)) : "");
}

// Told once a run: a game that cannot be kept costs nothing else.
void ReportKeepFailure(const QString& path, int error) {
    static std::atomic<bool> told = false;
    if (told.exchange(true)) return;
    std::fprintf(stderr, "%s: the game in progress cannot be kept in %s: %s\n",
                 ProgramName().constData(), qUtf8Printable(QDir::toNativeSeparators(path)),
                 qUtf8Printable(Platform::ErrorText(error)));
}

} // namespace

// At start, after the new game: the game that was in progress when the program last ended
// without the player leaving comes back; from then on the game is kept as it goes.
void TMainForm::BringBackKeptGame() {
    const QString path = GameFilePath(SettingsFile.Path);
    const Platform::TFileRead read = Platform::ReadRegularFile(path);
    if (read.Node == Platform::TNode::Regular && read.Error == 0) {
        const TGameInProgressRead kept = ReadGameInProgress(read.Bytes);
        if (kept.Game)
            ContinueGame(*kept.Game);
        else
            SetAside(path, kept.Problem);
    }
    GameFile = std::make_unique<Platform::TBackgroundFile>(path, ReportKeepFailure);
}
