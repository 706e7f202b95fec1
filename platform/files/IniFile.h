// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace Platform {

// Why a file could not be read or saved: the common causes, which a user can be told in words
// of their own.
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
    ForeignLink,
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
    // The file at path, or while there is none the one at startFrom (if not empty); neither is
    // read past limit bytes, and a file larger than that counts as unreadable. An empty path
    // is no place to write to.
    TIniFile(const QByteArray& path, const QByteArray& startFrom, size_t limit);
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

    // Writes the file atomically unless it holds the new text already, never larger than the
    // limit; on failure returns false
    // and why, and the old file is untouched. When the update drops text of the old file (a
    // value that was no number), the old file is first copied beside itself, unless a copy
    // with the same bytes is there already; a copy that cannot be made fails no save.
    bool UpdateFile(TFileFailure& failure);

  private:
    struct TState;
    std::unique_ptr<TState> State;
};

} // namespace Platform
