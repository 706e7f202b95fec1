// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace Platform {

// The game writes some 70 bytes; a file kept by hand with notes stays within kilobytes. Past a
// mebibyte a file is no settings file of ours: it is not read (nor past this many bytes), never
// rewritten and never copied, so that a huge or never-ending file costs neither time nor
// memory nor disk.
inline constexpr size_t MaxSettingsFile = 1 << 20;

// Where the settings live, decided once at start and used for reading and writing. Paths are
// the system's bytes.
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

// Why the settings file could not be read or saved: the common causes, each told to the player
// in words of its own.
enum class TFileProblem {
    NoPermission,
    NoReadPermission,
    DiskFull,
    ReadOnlyFileSystem,
    NotRegularFile,
    TooLarge,
    Unreadable,
    FileInFolderPath,
    NoUserFolder,
    Other
};
struct TFileFailure {
    TFileProblem Problem = TFileProblem::Other;
    QString Detail;  // in English, for standard error
    QByteArray Path; // the file it is about
};

// An INI file read whole when constructed and changed in place by UpdateFile: only the lines
// of the keys written change, and every other byte stays as it was. Only a regular file (or a
// link to one, resolved once when it is read) is read or written; anything else at its place
// counts as no file for reading and fails the save.
class TIniFile {
  public:
    explicit TIniFile(const TSettingsFile& file);
    ~TIniFile();

    // The file the values would come from is there but could not be read, or is too large:
    // they are the defaults, and the file stays as it is.
    const std::optional<TFileFailure>& ReadFailure() const;

    // A missing key or a text that is no integer gives the fallback; "0x" reads hexadecimal;
    // a value past the signed 16-bit range reads as the nearer end of it.
    int16_t ReadInteger(const char* section, const char* key, int16_t fallback) const;
    bool ReadBool(const char* section, const char* key, bool fallback) const;
    void WriteInteger(const char* section, const char* key, int16_t value);
    void WriteBool(const char* section, const char* key, bool value);

    // Writes the file atomically unless it holds the new text already; on failure returns false
    // and why, and the old file is untouched. When the update drops text of the old file (a
    // value that was no number), the old file is first copied beside itself, unless a copy
    // with the same bytes is there already; a copy that cannot be made fails no save.
    bool UpdateFile(TFileFailure& failure);

  private:
    struct TState;
    std::unique_ptr<TState> State;
};

} // namespace Platform
