// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

// Reads, replaces and creates whole files through POSIX calls. Reading inspects the path first and
// checks again once the file is open. Both writers create a file under an unused name, fill it
// with WriteAll, finish it with SyncAndClose and unlink it on error; ReplaceFile then renames it
// into place.
QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Loops because write may accept fewer bytes than it was offered.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // Zero bytes written sets no errno, and trying again could loop forever, so it is reported
        // as a full disk.
        if (written == 0) return ENOSPC;
        bytes.remove_prefix(size_t(written));
    }
    return 0;
}

// Some file systems cannot sync; that costs no data.
int SyncAndClose(int fd) {
    int error = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
    // Closes even after a failed sync, so the descriptor is not leaked, and keeps the first error.
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    return error;
}

// The file the save replaces: a link's target, so the link stays a link.
QByteArray FinalName(const QByteArray& path) {
    struct stat node {};
    if (::lstat(path.constData(), &node) != 0 || !S_ISLNK(node.st_mode)) return path;
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

} // namespace

TNode InspectNode(const QString& path) {
    const QByteArray name = Native(path);
    struct stat node {};
    if (::lstat(name.constData(), &node) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TNode::Missing : TNode::Other;
    // The second call overwrites node with the link's target, which the last line then judges; it
    // fails for a dangling link.
    if (S_ISLNK(node.st_mode) && ::stat(name.constData(), &node) != 0) return TNode::Other;
    return S_ISREG(node.st_mode) ? TNode::Regular : TNode::Other;
}

TFileRead ReadRegularFile(const QString& path) {
    TFileRead result;
    // Looked at before it is opened: opening a device can have effects of its own.
    result.Node = InspectNode(path);
    if (result.Node != TNode::Regular) return result;
    // O_NONBLOCK keeps the open from hanging if a FIFO has taken the file's place.
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.Error = errno;
        if (errno == ENOENT) result.Node = TNode::Missing;
        return result;
    }
    struct stat node {};
    // Asks the open descriptor, which a change of the name can no longer affect.
    if (::fstat(fd, &node) != 0 || !S_ISREG(node.st_mode)) {
        result.Node = TNode::Other; // swapped for something else since it was looked at
        ::close(fd);
        return result;
    }
    // Only a size hint; the loop reads until the end even if the file has grown.
    result.Bytes.reserve(size_t(node.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.Error = errno;
            // Part of a file is never returned: an error comes with empty Bytes.
            result.Bytes.clear();
            break;
        }
        if (n == 0) break;
        result.Bytes.append(buffer, size_t(n));
    }
    ::close(fd);
    return result;
}

int ReplaceFile(const QString& path, std::string_view bytes) {
    const QByteArray final = FinalName(Native(path));
    struct stat old {};
    const bool exists = ::stat(final.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return EEXIST;

    const qsizetype slash = final.lastIndexOf('/');
    // The temporary file shares the folder because rename works only within one file system.
    // Without a slash the index is -1, so folder is empty and base is the whole name.
    const QByteArray folder = final.left(slash + 1);
    const QByteArray base = final.mid(slash + 1);
    QByteArray temporary;
    int fd = -1;
    // A name of our own beside the file; the mode 0666 lets the umask decide for a new file.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        // For "/a/b.ini" and process 42 the first try is "/a/.b.ini.42.0"; a name already taken
        // leads to the next number.
        temporary = folder + '.' + base + '.' + QByteArray::number(qint64(::getpid())) + '.' +
                    QByteArray::number(attempt);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;

    int error = WriteAll(fd, bytes);
    // Set explicitly, since the umask may have removed bits when the file was created.
    if (error == 0 && exists && ::fchmod(fd, old.st_mode & 0777) != 0) error = errno;
    if (error == 0) {
        error = SyncAndClose(fd);
    } else {
        ::close(fd);
    }
    // Comes only after the bytes are written, synced and closed, so the old file stays in place
    // until the new one is complete.
    if (error == 0 && ::rename(temporary.constData(), final.constData()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.constData());
    return error;
}

int CreateNewFile(const QString& path, std::string_view bytes, unsigned permissions) {
    const QByteArray name = Native(path);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               permissions);
    if (fd < 0) return errno;
    int error = WriteAll(fd, bytes);
    if (error == 0) {
        error = SyncAndClose(fd);
    } else {
        ::close(fd);
    }
    // O_EXCL ensures that this call made the file, so removing it cannot hit an older one.
    if (error != 0) ::unlink(name.constData());
    return error;
}

// Climbs until it meets an existing folder, then creates the missing ones on the way back down.
int MakeFolders(const QString& path) {
    const QByteArray name = Native(QFileInfo(path).absoluteFilePath());
    struct stat node {};
    if (::stat(name.constData(), &node) == 0) return S_ISDIR(node.st_mode) ? 0 : ENOTDIR;
    const qsizetype slash = name.lastIndexOf('/');
    if (slash > 0) {
        if (const int error = MakeFolders(QFile::decodeName(name.left(slash)))) return error;
    }
    // EEXIST is accepted because another process may have made the folder since the check above.
    if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST) return errno;
    return 0;
}

unsigned PermissionsOf(const QString& path) {
    struct stat node {};
    if (::stat(Native(path).constData(), &node) != 0 || !S_ISREG(node.st_mode)) return 0666;
    return node.st_mode & 0777;
}

QString ErrorText(int error) {
    // Created once and kept; strerror steps in if it could not be made.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    return QString::fromLocal8Bit(english ? ::strerror_l(error, english) : ::strerror(error));
}

} // namespace Platform
