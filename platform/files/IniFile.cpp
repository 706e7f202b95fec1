// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/IniFile.h"

#include "platform/files/Folder.h"
#include "platform/files/IniText.h"
#include "platform/system/ProgramName.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace Platform {
namespace {

// Holds the text of one INI file as it was read at construction, answers reads from that text and
// queues writes beside it until UpdateFile merges the two. The constructor picks the source of the
// text and notes what stood at the path. UpdateFile relies on those notes to refuse a save before
// it touches the disk, to skip one that changes nothing and to decide whether a copy is due.
// Queued writes do not show in later reads, because the held text stays as constructed. Errors
// travel as errno values and become a TFileProblem on their way to the caller.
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

// Kept apart from SaveProblemOf because the same EACCES or EPERM means a different thing to the
// user here. EFBIG is what the reader gives for a file past the limit.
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

// The failure carries the path it was called with, so a failed startFrom file is reported under
// its own name.
TFileFailure ReadFailureOf(const QByteArray& path, int error, size_t limit) {
    QString detail = error == EFBIG ? QStringLiteral("larger than %1 bytes").arg(limit)
                                    : QStringLiteral("cannot be read: ") + ErrorText(error);
    return {ReadProblemOf(error), detail, path};
}

// Returns false so that a caller can fill in the failure and leave in one statement. Path is not
// set here: UpdateFile sets it before its first check.
bool Fail(TFileFailure& failure, TFileProblem problem, const QString& detail) {
    failure.Problem = problem;
    failure.Detail = detail;
    return false;
}

bool Fail(TFileFailure& failure, int error, const QString& what = {}) {
    return Fail(failure, SaveProblemOf(error), what + ErrorText(error));
}

} // namespace

struct TIniFile::TState {
    QByteArray Path;
    size_t Limit = 0;
    TFileName File; // Path's folder and name, its link resolved when it was read
    TFolder Folder; // open when it was there to read from
    std::string Text;
    bool ReadFromPath = false; // Text is what the file that UpdateFile replaces holds
    bool PathUnusable = false; // something other than a regular file is at Path
    int PathError = 0;         // Path is a regular file that could not be read whole
    std::optional<TFileFailure> ReadFailure;
    // Names and Values run in parallel: the value of Names[i] is Values[i], so both must grow
    // together.
    std::vector<std::pair<std::string, std::string>> Names; // section and key of each write
    std::vector<std::string> Values;

    void KeepCopy();
};

TIniFile::TIniFile(const QByteArray& path, const QByteArray& startFrom, size_t limit)
    : State(std::make_unique<TState>()) {
    State->Path = path;
    State->Limit = limit;
    TFileRead read;
    if (path.isEmpty()) {
        read.Node = TNode::Missing;
    } else if (!ResolveFile(path, State->File)) {
        read.Node = TNode::Other;
    } else {
        State->Folder = TFolder(State->File.Folder);
        // A missing folder (ENOENT, ENOTDIR) leaves read at its default, Missing, so a save may
        // create it. Another error, such as EACCES, may hide an existing file; it is recorded as a
        // regular file that could not be read, which makes UpdateFile refuse.
        const int error = State->Folder.Error();
        if (State->Folder.IsOpen())
            read = State->Folder.Read(State->File.Name, limit);
        else if (error != ENOENT && error != ENOTDIR)
            read = {TNode::Regular, error, {}, {}};
    }
    // These notes must be taken before read is reused for startFrom below, since they describe the
    // path alone. At most one of them is set; none is set when nothing is there.
    State->PathUnusable = read.Node == TNode::Other;
    State->PathError = read.Node == TNode::Regular ? read.Error : 0;
    State->ReadFromPath = read.Node == TNode::Regular && read.Error == 0;
    if (State->PathError != 0) State->ReadFailure = ReadFailureOf(path, State->PathError, limit);
    // An unusable file is read as no file: the values come from where the file would start.
    if (!State->ReadFromPath && !startFrom.isEmpty()) {
        read = ReadRegularFile(startFrom, limit);
        // A failure at the path itself takes precedence over one at startFrom.
        if (read.Node == TNode::Regular && read.Error != 0 && !State->ReadFailure)
            State->ReadFailure = ReadFailureOf(startFrom, read.Error, limit);
    }
    if (read.Node == TNode::Regular && read.Error == 0) State->Text = std::move(read.Bytes);
}

// Defined here because destroying the unique_ptr needs the complete TState, which the header only
// declares.
TIniFile::~TIniFile() = default;

const std::optional<TFileFailure>& TIniFile::ReadFailure() const {
    return State->ReadFailure;
}

int16_t TIniFile::ReadInteger(const char* section, const char* key, int16_t fallback) const {
    return IniInteger(FindIniValue(State->Text, section, key), fallback);
}

// A nonzero number counts as true, so "2" is true, while a word such as "yes" is no number and
// gives the fallback.
bool TIniFile::ReadBool(const char* section, const char* key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TIniFile::WriteInteger(const char* section, const char* key, int16_t value) {
    const std::pair<std::string, std::string> name(section, key);
    const auto known = std::find(State->Names.begin(), State->Names.end(), name);
    // A second write of the same name replaces the queued value and keeps its place, so the order
    // of first writes decides the order of keys added to the file.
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
        // Reading under the same limit means a larger file at a copy's name fails with EFBIG; it
        // then counts as neither equal nor free.
        const TFileRead copy = Folder.Read(name, Limit);
        if (copy.Node == TNode::Regular && copy.Error == 0 && copy.Bytes == Text) return;
        // The first free name is remembered but the search goes on, because a copy with the same
        // bytes may sit at a later number.
        if (copy.Node == TNode::Missing && free.isEmpty()) free = name;
    }
    // The copy is made from the text in memory, which is what the update was computed from. With
    // no free name among the hundred, EEXIST is reported instead.
    const int error = free.isEmpty() ? EEXIST : Folder.CreateNew(free, Text, File.Name);
    if (error == 0) return;
    PrintError("no copy of the old settings kept beside %s: %s", Path.constData(),
               qUtf8Printable(ErrorText(error)));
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
        // A failure at startFrom alone does not stop the save, as PathError is then 0: the file is
        // built from an empty text and the queued settings.
        failure = *state.ReadFailure;
        return false;
    }

    std::vector<TIniSetting> settings;
    for (size_t i = 0; i < state.Values.size(); ++i)
        settings.push_back({state.Names[i].first, state.Names[i].second, state.Values[i]});
    const TIniUpdate update = UpdateIniText(state.Text, settings);
    // Equal text is a reason to skip only if it came from the path. Text taken from startFrom
    // still has to be written there, even unchanged.
    if (state.ReadFromPath && update.Text == state.Text) return true;
    // A file the next start would not read is no save.
    if (update.Text.size() > state.Limit)
        return Fail(failure, TFileProblem::TooLarge,
                    QStringLiteral("the new text would be larger than %1 bytes").arg(state.Limit));

    // A closed folder here was absent at construction, since other errors opening it have returned
    // above. It is created this late so that merely reading settings makes no folders.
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
    // Text from startFrom needs no copy, because that file is not the one replaced. The copy must
    // come before Replace and after the checks that can still refuse the save.
    if (state.ReadFromPath && update.LosesText) state.KeepCopy();
    // Looks again, because something other than a regular file may have taken the name since
    // construction.
    if (state.Folder.Inspect(state.File.Name) == TNode::Other)
        return Fail(failure, TFileProblem::NotRegularFile, QStringLiteral("not a regular file"));
    if (const int error = state.Folder.Replace(state.File.Name, update.Text))
        return Fail(failure, error);
    return true;
}

} // namespace Platform
