// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/Folder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Platform {
namespace {

constexpr std::string_view TemporaryMark = ".tmp.";
constexpr int RandomLetters = 10;

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return ENOSPC;
        bytes.remove_prefix(size_t(written));
    }
    return 0;
}

// Some file systems cannot sync, and a folder opened only as a path cannot either; that costs
// no data.
int Sync(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EBADF ? 0 : errno;
}

QByteArray RandomName() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[RandomLetters] = {};
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != ssize_t(sizeof bytes)) {
        // No entropy yet: the clock and the process still differ from one save to the next.
        auto seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                    uint64_t(::getpid()) << 32;
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>((seed = seed * 6364136223846793005u + 1) >> 56);
    }
    QByteArray name;
    for (const unsigned char byte : bytes) name += letters[byte % (sizeof letters - 1)];
    return name;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool AllOf(const QByteArray& text, bool (*test)(char)) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), test);
}

// Ours: ".NAME.tmp.RANDOM" and, from before, ".NAME.PID.N".
bool IsTemporaryOf(const QByteArray& entry, const QByteArray& base) {
    const QByteArray prefix = '.' + base;
    if (!entry.startsWith(prefix)) return false;
    const QByteArray rest = entry.mid(prefix.size());
    if (rest.startsWith(TemporaryMark.data())) {
        const QByteArray random = rest.mid(qsizetype(TemporaryMark.size()));
        return random.size() == RandomLetters && AllOf(random, IsLetterOrDigit);
    }
    const qsizetype dot = rest.indexOf('.', 1);
    return rest.startsWith('.') && dot > 0 && AllOf(rest.mid(1, dot - 1), IsDigit) &&
           AllOf(rest.mid(dot + 1), IsDigit);
}

// The user's own links and root's are followed; another user's may lead anywhere.
bool TrustedLink(const struct stat& link) {
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

TFileIdentity IdentityOf(const struct stat& node) {
    return {uint64_t(node.st_dev), uint64_t(node.st_ino)};
}

TNode NodeOf(int folder, const char* name, struct stat& node) {
    if (::fstatat(folder, name, &node, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TNode::Missing : TNode::Other;
    return S_ISREG(node.st_mode) ? TNode::Regular : TNode::Other;
}

} // namespace

bool IsForeignLink(const QByteArray& path) {
    struct stat node {};
    return ::lstat(path.constData(), &node) == 0 && S_ISLNK(node.st_mode) && !TrustedLink(node);
}

TNode InspectNode(const QByteArray& path) {
    struct stat node {};
    if (::lstat(path.constData(), &node) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TNode::Missing : TNode::Other;
    if (S_ISLNK(node.st_mode) && !TrustedLink(node)) return TNode::Other;
    if (S_ISLNK(node.st_mode) && ::stat(path.constData(), &node) != 0) return TNode::Other;
    return S_ISREG(node.st_mode) ? TNode::Regular : TNode::Other;
}

TFileRead ReadRegularFile(const QByteArray& path, size_t limit) {
    TFileName file;
    if (!ResolveFile(path, file)) return {TNode::Other, 0, {}, {}};
    const TFolder folder(file.Folder);
    if (folder.IsOpen()) return folder.Read(file.Name, limit);
    if (folder.Error() == ENOENT || folder.Error() == ENOTDIR) return {};
    return {TNode::Regular, folder.Error(), {}, {}};
}

bool ResolveFile(const QByteArray& path, TFileName& file) {
    QByteArray resolved = path;
    struct stat node {};
    if (::lstat(path.constData(), &node) == 0 && S_ISLNK(node.st_mode)) {
        if (!TrustedLink(node)) return false;
        char* target = ::realpath(path.constData(), nullptr);
        if (!target) return false;
        resolved = target;
        std::free(target);
    }
    file = SplitPath(resolved);
    return true;
}

TFileName SplitPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return {slash < 0    ? QByteArray(".")
            : slash == 0 ? QByteArray("/")
                         : path.left(slash),
            path.mid(slash + 1)};
}

// access() rather than the permission bits: it also sees read-only mounts.
bool CanReplaceInPlace(const QByteArray& path, size_t limit) {
    const QByteArray folder = SplitPath(path).Folder;
    struct stat node {};
    if (::stat(folder.constData(), &node) != 0 || !S_ISDIR(node.st_mode) ||
        ::access(folder.constData(), W_OK | X_OK) != 0)
        return false;
    switch (InspectNode(path)) {
    case TNode::Missing:
        return true;
    case TNode::Regular:
        return ::access(path.constData(), R_OK | W_OK) == 0 &&
               ReadRegularFile(path, limit).Error == 0;
    case TNode::Other:
        return false;
    }
    return false;
}

TFolder::TFolder(const QByteArray& path) {
    Fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be searched but not listed still takes the save, unsynced.
    if (Fd < 0 && errno == EACCES) Fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    OpenError = Fd < 0 ? errno : 0;
}

TFolder::~TFolder() {
    if (Fd >= 0) ::close(Fd);
}

TFolder::TFolder(TFolder&& other) noexcept
    : Fd(std::exchange(other.Fd, -1)), OpenError(other.OpenError), Writing(other.Writing) {}

TFolder& TFolder::operator=(TFolder&& other) noexcept {
    if (this != &other) {
        if (Fd >= 0) ::close(Fd);
        Fd = std::exchange(other.Fd, -1);
        OpenError = other.OpenError;
        Writing = other.Writing;
    }
    return *this;
}

TNode TFolder::Inspect(const QByteArray& name) const {
    struct stat node {};
    return NodeOf(Fd, name.constData(), node);
}

TFileRead TFolder::Read(const QByteArray& name, size_t limit) const {
    TFileRead result;
    struct stat node {};
    // Looked at before it is opened: opening a device can have effects of its own.
    result.Node = NodeOf(Fd, name.constData(), node);
    if (result.Node != TNode::Regular) return result;
    if (size_t(node.st_size) > limit) {
        result.Error = EFBIG;
        return result;
    }
    const int fd =
        ::openat(Fd, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        result.Error = errno;
        if (errno == ENOENT) result.Node = TNode::Missing;
        if (errno == ELOOP) result = {TNode::Other, 0, {}, {}}; // a link put there since
        return result;
    }
    if (::fstat(fd, &node) != 0 || !S_ISREG(node.st_mode)) {
        result.Node = TNode::Other; // swapped for something else since it was looked at
        ::close(fd);
        return result;
    }
    result.Identity = IdentityOf(node);
    // A file may say it is small and never end (some files of /proc do, and take only reads
    // of whole blocks).
    char buffer[65536];
    while (result.Bytes.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result.Error = errno;
        if (n <= 0) break;
        result.Bytes.append(buffer, size_t(n));
    }
    ::close(fd);
    if (result.Error == 0 && result.Bytes.size() > limit) result.Error = EFBIG;
    if (result.Error != 0) std::string().swap(result.Bytes);
    return result;
}

// While a folder is written, its writers hold a shared lock on it; whoever gets it alone knows
// that no save is under way there, so any temporary file of ours is a killed save's leftover.
// Where the system cannot lock a folder, nothing is swept.
void TFolder::BeginWriting(const QByteArray& base) {
    if (Writing) return;
    Writing = true;
    if (::flock(Fd, LOCK_EX | LOCK_NB) == 0) {
        if (DIR* entries = ::fdopendir(::dup(Fd))) {
            while (const dirent* entry = ::readdir(entries)) {
                struct stat node {};
                if (IsTemporaryOf(entry->d_name, base) &&
                    NodeOf(Fd, entry->d_name, node) == TNode::Regular)
                    ::unlinkat(Fd, entry->d_name, 0);
            }
            ::closedir(entries);
        }
    }
    // Another save that is sweeping holds the folder for a moment only; one that never lets go
    // costs this save no more than the safety of its temporary file.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::flock(Fd, LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A new file beside base, written whole and synced, with the permissions and owner of base
// when base is there.
int TFolder::WriteTemporary(const QByteArray& base, std::string_view bytes, QByteArray& temporary,
                            TFileIdentity* made) {
    if (Fd < 0) return OpenError;
    BeginWriting(base);
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 10; ++attempt) {
        temporary = '.' + base + TemporaryMark.data() + RandomName();
        // The mode 0666 lets the umask decide for a new file.
        fd = ::openat(Fd, temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;

    struct stat old {
    }, now{};
    const bool keep = NodeOf(Fd, base.constData(), old) == TNode::Regular;
    int error = WriteAll(fd, bytes);
    if (error == 0 && keep && ::fstat(fd, &now) == 0 &&
        (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
        // Only root may give a file away; for anyone else the new file stays theirs, as before.
        [[maybe_unused]] const int given = ::fchown(fd, old.st_uid, old.st_gid);
    }
    if (error == 0 && keep && ::fchmod(fd, old.st_mode & 0777) != 0) error = errno;
    if (error == 0) error = Sync(fd);
    if (error == 0 && made && ::fstat(fd, &now) == 0) *made = IdentityOf(now);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) ::unlinkat(Fd, temporary.constData(), 0);
    return error;
}

int TFolder::Replace(const QByteArray& name, std::string_view bytes, TFileIdentity* made) {
    if (Fd < 0) return OpenError; // not "something else is there"
    if (Inspect(name) == TNode::Other) return EEXIST;
    QByteArray temporary;
    TFileIdentity written;
    if (const int error = WriteTemporary(name, bytes, temporary, &written)) return error;
    if (::renameat(Fd, temporary.constData(), Fd, name.constData()) != 0) {
        const int error = errno;
        ::unlinkat(Fd, temporary.constData(), 0);
        return error;
    }
    if (made) *made = written;
    return Sync(Fd);
}

int TFolder::CreateNew(const QByteArray& name, std::string_view bytes, const QByteArray& likeName) {
    QByteArray temporary;
    if (const int error = WriteTemporary(likeName, bytes, temporary)) return error;
    const bool renamed =
        ::renameat2(Fd, temporary.constData(), Fd, name.constData(), RENAME_NOREPLACE) == 0;
    int error = renamed ? 0 : errno;
    // Where the file system cannot rename without replacing, a second link never replaces.
    if (error == EINVAL || error == ENOSYS)
        error = ::linkat(Fd, temporary.constData(), Fd, name.constData(), 0) == 0 ? 0 : errno;
    if (!renamed) ::unlinkat(Fd, temporary.constData(), 0);
    return error == 0 ? Sync(Fd) : error;
}

int TFolder::Remove(const QByteArray& name) {
    if (Fd < 0) return OpenError;
    switch (Inspect(name)) {
    case TNode::Missing:
        return 0;
    case TNode::Other:
        return EEXIST;
    case TNode::Regular:
        break;
    }
    if (::unlinkat(Fd, name.constData(), 0) != 0 && errno != ENOENT) return errno;
    return Sync(Fd);
}

int TFolder::RemoveIfSame(const QByteArray& name, const TFileIdentity& file) {
    if (Fd < 0) return OpenError;
    struct stat node {};
    if (NodeOf(Fd, name.constData(), node) != TNode::Regular || IdentityOf(node) != file) return 0;
    if (::unlinkat(Fd, name.constData(), 0) != 0 && errno != ENOENT) return errno;
    return Sync(Fd);
}

int TFolder::Rename(const QByteArray& name, const QByteArray& newName) {
    if (Fd < 0) return OpenError;
    if (Inspect(name) != TNode::Regular) return EEXIST;
    if (::renameat(Fd, name.constData(), Fd, newName.constData()) != 0) return errno;
    return Sync(Fd);
}

int TFolder::RenameNew(const QByteArray& name, const QByteArray& newName) {
    if (Fd < 0) return OpenError;
    if (Inspect(name) != TNode::Regular) return EEXIST;
    if (::renameat2(Fd, name.constData(), Fd, newName.constData(), RENAME_NOREPLACE) == 0)
        return Sync(Fd);
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // Where the file system cannot rename without replacing, a second link never replaces.
    if (::linkat(Fd, name.constData(), Fd, newName.constData(), 0) != 0) return errno;
    ::unlinkat(Fd, name.constData(), 0);
    return Sync(Fd);
}

QByteArray BackupName(const QByteArray& name, int n) {
    return name + (n == 0 ? QByteArray(".bak") : ".bak" + QByteArray::number(n));
}

int MakeFolders(const QByteArray& path) {
    struct stat node {};
    if (::stat(path.constData(), &node) == 0) return S_ISDIR(node.st_mode) ? 0 : ENOTDIR;
    const qsizetype slash = path.lastIndexOf('/');
    if (slash > 0) {
        if (const int error = MakeFolders(path.left(slash))) return error;
    }
    // Private, as the XDG rules ask of the folders they name and of those made under them.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return errno;
    return 0;
}

QString ErrorText(int error) {
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    return QString::fromLocal8Bit(english ? ::strerror_l(error, english) : ::strerror(error));
}

} // namespace Platform
