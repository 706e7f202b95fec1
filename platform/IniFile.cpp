// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "platform/IniText.h"
#include "platform/ProgramName.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Platform {
namespace {

TSettingsCandidates& Candidates() {
    static TSettingsCandidates candidates;
    return candidates;
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray NameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// The running program's file as the system names it, byte for byte.
QByteArray ProgramFile() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n > 0 && size_t(n) < sizeof buffer) return QByteArray(buffer, n);
    // Without /proc: the name the program was started by.
    char* resolved = ::realpath(program_invocation_name, nullptr);
    QByteArray file = resolved ? QByteArray(resolved) : QByteArray(program_invocation_name);
    std::free(resolved);
    return file;
}

QByteArray BesideProgram() {
    if (!Candidates().BesideProgram.isEmpty()) return QFile::encodeName(Candidates().BesideProgram);
    const QByteArray program = ProgramFile();
    QByteArray base = NameOf(program);
    if (const qsizetype dot = base.lastIndexOf('.'); dot >= 0) base.truncate(dot);
    return FolderOf(program) + '/' + base + ".INI";
}

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// The XDG base directory rules: a relative value counts as none, and without HOME the home
// folder is the one the password database names.
QByteArray ConfigHome() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); IsAbsolute(config)) return config;
    if (const char* home = std::getenv("HOME"); IsAbsolute(home))
        return QByteArray(home) + "/.config";
    passwd entry{}, *found = nullptr;
    char buffer[16384];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found ||
        !IsAbsolute(found->pw_dir))
        return {};
    return QByteArray(found->pw_dir) + "/.config";
}

// Empty when there is none.
QByteArray UserFolder() {
    if (!Candidates().UserFolder.isEmpty()) return QFile::encodeName(Candidates().UserFolder);
    const QByteArray config = ConfigHome();
    if (config.isEmpty()) return {};
    return config + '/' + QFile::encodeName(QCoreApplication::applicationName());
}

// access() rather than the permission bits: it also sees read-only mounts.
bool Allowed(const QByteArray& path, int mode) {
    return ::access(path.constData(), mode) == 0;
}

// True when the file can be replaced in place: its folder takes new files (the atomic save
// writes a temporary file beside it) and what is there is a regular file we may read whole and
// write.
bool CanWriteInPlace(const QByteArray& path) {
    const QByteArray folder = FolderOf(path);
    struct stat node {};
    if (::stat(folder.constData(), &node) != 0 || !S_ISDIR(node.st_mode) ||
        !Allowed(folder, W_OK | X_OK))
        return false;
    switch (InspectNode(path)) {
    case TNode::Missing:
        return true;
    case TNode::Regular:
        return Allowed(path, R_OK | W_OK) && ReadRegularFile(path, MaxSettingsFile).Error == 0;
    case TNode::Other:
        return false;
    }
    return false;
}

TFileProblem SaveProblemOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return TFileProblem::NoPermission;
    case ENOSPC:
    case EDQUOT:
        return TFileProblem::DiskFull;
    case EROFS:
        return TFileProblem::ReadOnlyFileSystem;
    default:
        return TFileProblem::Other;
    }
}

TFileProblem ReadProblemOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return TFileProblem::NoReadPermission;
    case EFBIG:
        return TFileProblem::TooLarge;
    default:
        return TFileProblem::Unreadable;
    }
}

TFileFailure ReadFailureOf(const QByteArray& path, int error) {
    QString detail = error == EFBIG ? QStringLiteral("larger than %1 bytes").arg(MaxSettingsFile)
                                    : QStringLiteral("cannot be read: ") + ErrorText(error);
    return {ReadProblemOf(error), detail, path};
}

bool Fail(TFileFailure& failure, TFileProblem problem, const QString& detail) {
    failure.Problem = problem;
    failure.Detail = detail;
    return false;
}

bool Fail(TFileFailure& failure, int error, const QString& what = {}) {
    return Fail(failure, SaveProblemOf(error), what + ErrorText(error));
}

QByteArray BackupName(const QByteArray& name, int n) {
    return name + (n == 0 ? QByteArray(".bak") : ".bak" + QByteArray::number(n));
}

} // namespace

TSettingsFile ChooseSettingsFile() {
    const QByteArray beside = BesideProgram();
    if (CanWriteInPlace(beside)) return {beside, {}};
    const QByteArray folder = UserFolder();
    return {folder.isEmpty() ? QByteArray() : folder + '/' + NameOf(beside), beside};
}

TSettingsCandidates SetSettingsCandidates(const TSettingsCandidates& candidates) {
    return std::exchange(Candidates(), candidates);
}

struct TIniFile::TState {
    QByteArray Path;
    TFileName File; // Path's folder and name, its link resolved when it was read
    TFolder Folder; // open when it was there to read from
    std::string Text;
    bool ReadFromPath = false; // Text is what the file that UpdateFile replaces holds
    bool PathUnusable = false; // something other than a regular file is at Path
    int PathError = 0;         // Path is a regular file that could not be read whole
    std::optional<TFileFailure> ReadFailure;
    std::vector<std::pair<std::string, std::string>> Names; // section and key of each write
    std::vector<std::string> Values;

    void KeepCopy();
};

TIniFile::TIniFile(const TSettingsFile& file) : State(std::make_unique<TState>()) {
    State->Path = file.Path;
    TFileRead read;
    if (file.Path.isEmpty()) {
        read.Node = TNode::Missing;
    } else if (!ResolveFile(file.Path, State->File)) {
        read.Node = TNode::Other;
    } else {
        State->Folder = TFolder(State->File.Folder);
        const int error = State->Folder.Error();
        if (State->Folder.IsOpen())
            read = State->Folder.Read(State->File.Name, MaxSettingsFile);
        else if (error != ENOENT && error != ENOTDIR)
            read = {TNode::Regular, error, {}};
    }
    State->PathUnusable = read.Node == TNode::Other;
    State->PathError = read.Node == TNode::Regular ? read.Error : 0;
    State->ReadFromPath = read.Node == TNode::Regular && read.Error == 0;
    if (State->PathError != 0) State->ReadFailure = ReadFailureOf(file.Path, State->PathError);
    // An unusable file is read as no file: the values come from where the file would start.
    if (!State->ReadFromPath && !file.StartFrom.isEmpty()) {
        read = ReadRegularFile(file.StartFrom, MaxSettingsFile);
        if (read.Node == TNode::Regular && read.Error != 0 && !State->ReadFailure)
            State->ReadFailure = ReadFailureOf(file.StartFrom, read.Error);
    }
    if (read.Node == TNode::Regular && read.Error == 0) State->Text = std::move(read.Bytes);
}

TIniFile::~TIniFile() = default;

const std::optional<TFileFailure>& TIniFile::ReadFailure() const {
    return State->ReadFailure;
}

int16_t TIniFile::ReadInteger(const char* section, const char* key, int16_t fallback) const {
    return IniInteger(FindIniValue(State->Text, section, key), fallback);
}

bool TIniFile::ReadBool(const char* section, const char* key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TIniFile::WriteInteger(const char* section, const char* key, int16_t value) {
    const std::pair<std::string, std::string> name(section, key);
    const auto known = std::find(State->Names.begin(), State->Names.end(), name);
    if (known != State->Names.end()) {
        State->Values[size_t(known - State->Names.begin())] = std::to_string(value);
        return;
    }
    State->Names.push_back(name);
    State->Values.push_back(std::to_string(value));
}

void TIniFile::WriteBool(const char* section, const char* key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}

// One copy per distinct content: a copy already holding these bytes is kept instead.
void TIniFile::TState::KeepCopy() {
    constexpr int Copies = 100;
    QByteArray free;
    for (int n = 0; n < Copies; ++n) {
        const QByteArray name = BackupName(File.Name, n);
        const TFileRead copy = Folder.Read(name, MaxSettingsFile);
        if (copy.Node == TNode::Regular && copy.Error == 0 && copy.Bytes == Text) return;
        if (copy.Node == TNode::Missing && free.isEmpty()) free = name;
    }
    const int error = free.isEmpty() ? EEXIST : Folder.CreateNew(free, Text, File.Name);
    if (error == 0) return;
    std::fprintf(stderr, "%s: no copy of the old settings kept beside %s: %s\n", ProgramName(),
                 Path.constData(), qUtf8Printable(ErrorText(error)));
}

bool TIniFile::UpdateFile(TFileFailure& failure) {
    TState& state = *State;
    failure.Path = state.Path;
    if (state.Path.isEmpty())
        return Fail(failure, TFileProblem::NoUserFolder,
                    QStringLiteral("no per-user folder: neither XDG_CONFIG_HOME nor HOME is set, "
                                   "and the password database names no home folder"));
    if (state.PathUnusable)
        return Fail(failure, TFileProblem::NotRegularFile, QStringLiteral("not a regular file"));
    // What could not be read could not be kept either.
    if (state.ReadFailure && state.PathError != 0) {
        failure = *state.ReadFailure;
        return false;
    }

    std::vector<TIniSetting> settings;
    for (size_t i = 0; i < state.Values.size(); ++i)
        settings.push_back({state.Names[i].first, state.Names[i].second, state.Values[i]});
    const TIniUpdate update = UpdateIniText(state.Text, settings);
    if (state.ReadFromPath && update.Text == state.Text) return true;
    // A file the next start would not read is no save.
    if (update.Text.size() > MaxSettingsFile)
        return Fail(
            failure, TFileProblem::TooLarge,
            QStringLiteral("the new text would be larger than %1 bytes").arg(MaxSettingsFile));

    if (!state.Folder.IsOpen()) {
        const QByteArray& folder = state.File.Folder;
        const QString what =
            QStringLiteral("cannot create the folder %1: ").arg(QFile::decodeName(folder));
        if (const int error = MakeFolders(folder)) {
            if (error == ENOTDIR)
                return Fail(failure, TFileProblem::FileInFolderPath, what + ErrorText(error));
            return Fail(failure, error, what);
        }
        state.Folder = TFolder(folder);
        if (!state.Folder.IsOpen()) return Fail(failure, state.Folder.Error());
    }
    if (state.ReadFromPath && update.LosesText) state.KeepCopy();
    if (state.Folder.Inspect(state.File.Name) == TNode::Other)
        return Fail(failure, TFileProblem::NotRegularFile, QStringLiteral("not a regular file"));
    if (const int error = state.Folder.Replace(state.File.Name, update.Text))
        return Fail(failure, error);
    return true;
}

} // namespace Platform
