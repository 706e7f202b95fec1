// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "platform/IniText.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Platform {
namespace {

TSettingsCandidates& Candidates() {
    static TSettingsCandidates candidates;
    return candidates;
}

QString BesideProgram() {
    if (!Candidates().BesideProgram.isEmpty()) return Candidates().BesideProgram;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.absolutePath() + QLatin1Char('/') + program.completeBaseName() +
           QStringLiteral(".INI");
}

QString UserFolder() {
    if (!Candidates().UserFolder.isEmpty()) return Candidates().UserFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// access() rather than the permission bits: it also sees read-only mounts.
bool Allowed(const QString& path, int mode) {
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

// True when the file can be replaced in place: its folder takes new files (the atomic save
// writes a temporary file beside it) and what is there is a regular file we may read and write.
bool CanWriteInPlace(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir() || !Allowed(folder.absoluteFilePath(), W_OK | X_OK)) return false;
    switch (InspectNode(path)) {
    case TNode::Missing:
        return true;
    case TNode::Regular:
        return Allowed(path, R_OK | W_OK);
    case TNode::Other:
        return false;
    }
    return false;
}

TSaveProblem ProblemOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return TSaveProblem::NoPermission;
    case ENOSPC:
    case EDQUOT:
        return TSaveProblem::DiskFull;
    case EROFS:
        return TSaveProblem::ReadOnlyFileSystem;
    default:
        return TSaveProblem::Other;
    }
}

bool Fail(TSaveFailure& failure, int error, const QString& what = {}) {
    failure = {ProblemOf(error), what.isEmpty() ? ErrorText(error) : what + ErrorText(error)};
    return false;
}

QString BackupName(const QString& path, int n) {
    return path + (n == 0 ? QStringLiteral(".bak") : QStringLiteral(".bak%1").arg(n));
}

// One copy per distinct content: a copy already holding these bytes is kept instead.
QString KeepCopy(const QString& path, const std::string& bytes) {
    constexpr int Copies = 100;
    QString free;
    for (int n = 0; n < Copies; ++n) {
        QString name = BackupName(path, n);
        const TFileRead copy = ReadRegularFile(name);
        if (copy.Node == TNode::Regular && copy.Error == 0 && copy.Bytes == bytes) return name;
        if (copy.Node == TNode::Missing && free.isEmpty()) free = name;
    }
    const int error = free.isEmpty() ? EEXIST : CreateNewFile(free, bytes, PermissionsOf(path));
    if (error == 0) return free;
    std::fprintf(stderr, "%s: no copy of the old settings kept beside %s: %s\n",
                 qUtf8Printable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()),
                 qUtf8Printable(path), qUtf8Printable(ErrorText(error)));
    return {};
}

} // namespace

TSettingsFile ChooseSettingsFile() {
    const QString beside = BesideProgram();
    if (CanWriteInPlace(beside)) return {beside, {}};
    return {UserFolder() + QLatin1Char('/') + QFileInfo(beside).fileName(), beside};
}

TSettingsCandidates SetSettingsCandidates(const TSettingsCandidates& candidates) {
    return std::exchange(Candidates(), candidates);
}

struct TIniFile::TState {
    QString Path;
    std::string Text;
    bool ReadFromPath = false; // Text is what the file that UpdateFile replaces holds
    bool PathUnusable = false; // something other than a regular file is at Path
    int PathError = 0;         // Path is a regular file that could not be read
    std::vector<std::pair<std::string, std::string>> Names; // section and key of each write
    std::vector<std::string> Values;
    QString Backup;
};

TIniFile::TIniFile(const TSettingsFile& file) : State(std::make_unique<TState>()) {
    State->Path = file.Path;
    TFileRead read = ReadRegularFile(file.Path);
    State->PathUnusable = read.Node == TNode::Other;
    State->PathError = read.Node == TNode::Regular ? read.Error : 0;
    State->ReadFromPath = read.Node == TNode::Regular && read.Error == 0;
    // An unusable file is read as no file: the values come from where the file would start.
    if (!State->ReadFromPath && !file.StartFrom.isEmpty()) read = ReadRegularFile(file.StartFrom);
    if (read.Node == TNode::Regular && read.Error == 0) State->Text = std::move(read.Bytes);
}

TIniFile::~TIniFile() = default;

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

bool TIniFile::UpdateFile(TSaveFailure& failure) {
    const QString& path = State->Path;
    if (State->PathUnusable) {
        failure = {TSaveProblem::NotRegularFile, QStringLiteral("not a regular file")};
        return false;
    }
    // What could not be read could not be kept either.
    if (State->PathError != 0) return Fail(failure, State->PathError);

    std::vector<TIniSetting> settings;
    for (size_t i = 0; i < State->Values.size(); ++i)
        settings.push_back({State->Names[i].first, State->Names[i].second, State->Values[i]});
    const TIniUpdate update = UpdateIniText(State->Text, settings);
    if (State->ReadFromPath && update.Text == State->Text) return true;

    const QString folder = QFileInfo(path).absolutePath();
    if (const int error = MakeFolders(folder))
        return Fail(failure, error, QStringLiteral("cannot create the folder %1: ").arg(folder));
    if (State->ReadFromPath && update.LosesText) State->Backup = KeepCopy(path, State->Text);
    if (InspectNode(path) == TNode::Other) {
        failure = {TSaveProblem::NotRegularFile, QStringLiteral("not a regular file")};
        return false;
    }
    if (const int error = ReplaceFile(path, update.Text)) return Fail(failure, error);
    return true;
}

QString TIniFile::BackupPath() const {
    return State->Backup;
}

} // namespace Platform
