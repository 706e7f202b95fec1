// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// Whole-file reads and writes that touch regular files only (a link to one is followed) and
// never block on anything else: a FIFO, a device, a socket, a folder, a dangling link or a link
// to one of those is never opened, replaced or written. A link is followed only when it belongs
// to the user running the program or to root: one that another user planted in a folder both
// may write counts as something other than a file. Paths are the system's bytes, kept as
// they are; errors are errno values.

enum class TNode { Missing, Regular, Other };

// Which file a name stood for: a file written anew is another file, even with the same bytes.
struct TFileIdentity {
    uint64_t Device = 0, Inode = 0;
    bool Known() const { return Inode != 0; }
    bool operator==(const TFileIdentity&) const = default;
};

// What lies at path, links followed; a dangling link is Other, a path through a file Missing.
TNode InspectNode(const QByteArray& path);

// True for a link at path that belongs to neither the user running the program nor root.
bool IsForeignLink(const QByteArray& path);

// A file read whole. Missing and Other come back without a read; a regular file that cannot be
// read gives its error, one larger than the limit EFBIG (read no further than just past it).
struct TFileRead {
    TNode Node = TNode::Missing;
    int Error = 0;
    std::string Bytes;
    TFileIdentity Identity; // of the file read
};
TFileRead ReadRegularFile(const QByteArray& path, size_t limit);

// The folder and the name of the file a path stands for.
struct TFileName {
    QByteArray Folder, Name;
};
// As written: "name" is in ".", "/name" in "/".
TFileName SplitPath(const QByteArray& path);
// A final link resolved once. False for a link that leads nowhere or is another user's.
bool ResolveFile(const QByteArray& path, TFileName& file);

// True when the file at path can be replaced in place: its folder takes new files (the atomic
// write puts a temporary file beside it) and what is there is a regular file that may be read
// whole, within limit, and written.
bool CanReplaceInPlace(const QByteArray& path, size_t limit);

// A folder held open: every step of a save works in this folder, whatever happens to its path
// meanwhile, and never follows a link at a name in it.
class TFolder {
  public:
    TFolder() = default;
    explicit TFolder(const QByteArray& path);
    ~TFolder();
    TFolder(TFolder&& other) noexcept;
    TFolder& operator=(TFolder&& other) noexcept;
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;

    bool IsOpen() const { return Fd >= 0; }
    int Error() const { return OpenError; }

    TNode Inspect(const QByteArray& name) const;
    TFileRead Read(const QByteArray& name, size_t limit) const;

    // Replaces (or creates) the file atomically: a new file beside it, written whole and synced,
    // renamed over it, and the folder synced. What is replaced keeps its permissions and, where
    // the system allows it (as root), its owner and group. Returns 0 or the error; an error
    // before the rename leaves the old file untouched. Temporary files that killed saves of the
    // same file left behind are removed first.
    int Replace(const QByteArray& name, std::string_view bytes, TFileIdentity* made = nullptr);

    // Puts a new file at a name nothing held before, written as Replace writes, with the
    // permissions and owner of the file likeName; EEXIST when the name is taken.
    int CreateNew(const QByteArray& name, std::string_view bytes, const QByteArray& likeName);

    // Removes a regular file, and syncs the folder; no file there is no error, and anything
    // else at the name is left alone (EEXIST).
    int Remove(const QByteArray& name);
    // Removes the file only while the name still stands for that file: what another program
    // put there since stays.
    int RemoveIfSame(const QByteArray& name, const TFileIdentity& file);
    // Gives a regular file another name, replacing what held it, and syncs the folder.
    int Rename(const QByteArray& name, const QByteArray& newName);
    // The same to a name nothing holds; EEXIST when it is taken.
    int RenameNew(const QByteArray& name, const QByteArray& newName);

  private:
    int WriteTemporary(const QByteArray& base, std::string_view bytes, QByteArray& temporary,
                       TFileIdentity* made = nullptr);
    void BeginWriting(const QByteArray& base);

    int Fd = -1;
    int OpenError = EBADF;
    bool Writing = false;
};

// The names of the copies kept beside a file: name.bak, then name.bak1, name.bak2, ...
QByteArray BackupName(const QByteArray& name, int n);

// Creates the folder and those above it as needed, readable by their owner only.
int MakeFolders(const QByteArray& path);

// The English text of an error, whatever the locale.
QString ErrorText(int error);

} // namespace Platform
