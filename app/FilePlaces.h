// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

// Where the game keeps its files: the settings and the game in progress. Paths are the
// system's bytes.

// The game writes some 70 bytes; a file kept by hand with notes stays within kilobytes. Past a
// mebibyte a file is no settings file of ours: it is not read (nor past this many bytes), never
// rewritten and never copied, so that a huge or never-ending file costs neither time nor
// memory nor disk. The kept game is read within the same limit.
inline constexpr size_t MaxSettingsFile = 1 << 20;

// Where the settings live, decided once at start and used for reading and writing.
struct TSettingsFile {
    QByteArray Path;        // the file read at start and written at the end; empty: no place
    QByteArray StartFrom;   // read instead of Path as long as Path does not exist
    QByteArray ForeignLink; // another user's link beside the program, neither read nor followed
};

// True in a build made for installing (a package): such a game never writes beside itself,
// whoever runs it, so that nothing of one user's seeds another's and removing it leaves nothing.
#ifdef ZELVOTAVLA_INSTALLED
inline constexpr bool InstalledBuild = true;
#else
inline constexpr bool InstalledBuild = false;
#endif

// Run from a build folder or a folder it was copied to: the file beside the program when it
// can be read and written there, otherwise the same file name in the per-user configuration
// folder, started from the one beside the program. Installed: the per-user file only.
TSettingsFile ChooseSettingsFile(bool installed = InstalledBuild);

// Test seam: the places ChooseSettingsFile and GamePlace pick from instead of the program's own
// (empty strings stand for those; an empty StateFolder beside a given UserFolder stands for
// that folder). Returns the candidates set before.
struct TSettingsCandidates {
    QString BesideProgram;
    QString UserFolder;
    QString StateFolder;
};
TSettingsCandidates SetSettingsCandidates(const TSettingsCandidates& candidates);

// The game in progress has the settings file's name: zelvotavla.INI, zelvotavla.game. It is
// kept beside the settings file when that is beside the program, else in the per-user state
// folder; OldFolder is the configuration folder, where earlier versions kept it (empty when
// that is the same place).
struct TGamePlace {
    QByteArray Folder, Name, OldFolder;
};
TGamePlace GamePlace(const QByteArray& settingsPath);

// Where the game is kept: GamePlace's place, unless what lies at that name may not be used (a
// link, anything but a regular file, a file the user may not read and write); then the same
// name in the per-user state folder, and what was refused is told once. The refused file stays
// as it is. Place.Folder is empty when the refused place is the per-user one already.
enum class TGamePlaceProblem { None, NotRegularFile, NoReadPermission, NoWritePermission };
struct TGamePlaceChoice {
    TGamePlace Place;
    QByteArray Refused; // the path not used
    TGamePlaceProblem Problem = TGamePlaceProblem::None;
};
TGamePlaceChoice ChooseGamePlace(const QByteArray& settingsPath);
