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
    QByteArray Path;      // the file read at start and written at the end; empty: no place
    QByteArray StartFrom; // read instead of Path as long as Path does not exist
};

// The file beside the program when it can be read and written there, otherwise the same file
// name in the per-user configuration folder, started from the one beside the program.
TSettingsFile ChooseSettingsFile();

// Test seam: the places ChooseSettingsFile picks from instead of the program's own (empty
// strings stand for those). Returns the candidates set before.
struct TSettingsCandidates {
    QString BesideProgram;
    QString UserFolder;
};
TSettingsCandidates SetSettingsCandidates(const TSettingsCandidates& candidates);

// The game in progress is kept beside the settings file, with its name: zelvotavla.INI keeps
// zelvotavla.game company.
struct TGamePlace {
    QByteArray Folder, Name;
};
TGamePlace GamePlace(const QByteArray& settingsPath);
