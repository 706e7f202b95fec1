// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FilePlaces.h"

#include "platform/files/Folder.h"
#include "platform/system/ProgramName.h"
#include "platform/system/UserFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Built on first use and handed out by reference, so a change made by SetSettingsCandidates is
// seen by the next call of the functions below.
TSettingsCandidates& Candidates() {
    static TSettingsCandidates candidates;
    return candidates;
}

// The name follows the program file's own, with its last suffix replaced: "tavla" and "tavla.bin"
// both give "tavla.INI".
QByteArray BesideProgram() {
    if (!Candidates().BesideProgram.isEmpty()) return QFile::encodeName(Candidates().BesideProgram);
    const Platform::TFileName program = Platform::SplitPath(Platform::ProgramFile());
    QByteArray base = program.Name;
    if (const qsizetype dot = base.lastIndexOf('.'); dot >= 0) base.truncate(dot);
    return program.Folder + '/' + base + ".INI";
}

// The game's folder under an XDG base folder; empty when there is none.
QByteArray GameFolderIn(const QByteArray& base) {
    // Without this, an empty base would yield a folder directly under the root.
    if (base.isEmpty()) return {};
    return base + '/' + QFile::encodeName(QCoreApplication::applicationName());
}

// A candidate is used as it is; only the system's own base folder gets the application's name
// added.
QByteArray UserFolder() {
    if (!Candidates().UserFolder.isEmpty()) return QFile::encodeName(Candidates().UserFolder);
    return GameFolderIn(Platform::ConfigHome());
}

QByteArray StateFolder() {
    if (!Candidates().StateFolder.isEmpty()) return QFile::encodeName(Candidates().StateFolder);
    if (!Candidates().UserFolder.isEmpty()) return UserFolder();
    return GameFolderIn(Platform::StateHome());
}

// What keeps the game from using the file at path; links are never followed.
TGamePlaceProblem GamePlaceProblem(const QByteArray& path) {
    // lstat describes a link itself, not its target, so a link fails the regular-file test. That
    // test must come before access, which does follow links.
    struct stat node {};
    // Nothing there, or a folder that cannot be reached: there is nothing to spoil, and a save
    // that fails there says so.
    if (::lstat(path.constData(), &node) != 0) return TGamePlaceProblem::None;
    if (!S_ISREG(node.st_mode)) return TGamePlaceProblem::NotRegularFile;
    if (::access(path.constData(), R_OK) != 0) return TGamePlaceProblem::NoReadPermission;
    if (::access(path.constData(), W_OK) != 0) return TGamePlaceProblem::NoWritePermission;
    return TGamePlaceProblem::None;
}

} // namespace

// The file name comes from the path beside the program even when the folder is the per-user one.
// With no per-user folder, Path stays empty.
TSettingsFile ChooseSettingsFile(bool installed) {
    const QByteArray beside = BesideProgram();
    if (!installed && Platform::CanReplaceInPlace(beside, MaxSettingsFile)) return {beside, {}, {}};
    const QByteArray folder = UserFolder();
    return {folder.isEmpty() ? QByteArray() : folder + '/' + Platform::SplitPath(beside).Name,
            installed ? QByteArray() : beside,
            !installed && Platform::IsForeignLink(beside) ? beside : QByteArray()};
}

// Handing the returned value back in restores the earlier state.
TSettingsCandidates SetSettingsCandidates(const TSettingsCandidates& candidates) {
    return std::exchange(Candidates(), candidates);
}

TGamePlace GamePlace(const QByteArray& settingsPath) {
    const Platform::TFileName settings = Platform::SplitPath(settingsPath);
    QByteArray name = settings.Name;
    // A dot in first place is no suffix: ".INI" becomes ".INI.game", not ".game".
    if (const qsizetype dot = name.lastIndexOf('.'); dot > 0) name.truncate(dot);
    name += ".game";
    // Folders are compared byte for byte, so two spellings of one folder count as different.
    if (settings.Folder != UserFolder()) return {settings.Folder, name, {}};
    const QByteArray state = StateFolder();
    if (state.isEmpty()) return {settings.Folder, name, {}};
    return {state, name, state == settings.Folder ? QByteArray() : settings.Folder};
}

// Problem and Refused describe the first place, even when the second one is taken.
TGamePlaceChoice ChooseGamePlace(const QByteArray& settingsPath) {
    const TGamePlace place = GamePlace(settingsPath);
    const QByteArray path = place.Folder + '/' + place.Name;
    const TGamePlaceProblem problem = GamePlaceProblem(path);
    if (problem == TGamePlaceProblem::None) return {place, {}, problem};
    const QByteArray state = StateFolder();
    if (state.isEmpty() || state == place.Folder ||
        GamePlaceProblem(state + '/' + place.Name) != TGamePlaceProblem::None)
        return {{}, path, problem};
    // Reached only when the settings lie outside the per-user configuration folder, as GamePlace
    // otherwise picks the state folder itself whenever there is one.
    return {{state, place.Name, {}}, path, problem};
}
