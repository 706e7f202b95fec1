// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <SimpleIni.h>
#include <algorithm>
#include <string>
#include <unistd.h>
#include <utility>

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
// writes a temporary file beside it) and an existing file is a plain file we may read and write.
bool CanWriteInPlace(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !Allowed(folder.absoluteFilePath(), W_OK | X_OK)) return false;
    if (!file.exists() && !file.isSymLink()) return true;
    return file.isFile() && Allowed(path, R_OK | W_OK);
}

// Binary data is no INI text: its bytes would be parsed as nonsense and lost in a rewrite.
bool LooksLikeText(const QByteArray& data) {
    return std::none_of(data.begin(), data.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
               byte != '\v';
    });
}

// The lines that carry meaning, spelled the way the INI writer spells them: blank lines
// dropped, blanks around the line and around the first equals sign of a key line removed.
QList<QByteArray> MeaningfulLines(const QByteArray& text) {
    QList<QByteArray> lines;
    for (const QByteArray& raw : text.split('\n')) {
        QByteArray line = raw.trimmed();
        if (line.isEmpty()) continue;
        const int equals = line.indexOf('=');
        if (equals > 0 && line[0] != ';' && line[0] != '#' && line[0] != '[')
            line = line.left(equals).trimmed() + '=' + line.mid(equals + 1).trimmed();
        lines << line;
    }
    return lines;
}

std::string Serialize(const CSimpleIniA& ini) {
    std::string text;
    ini.Save(text);
    // The writer puts a blank line between sections; the file keeps one line per entry.
    std::string compact;
    compact.reserve(text.size());
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) compact.append(text, start, end - start).push_back('\n');
        start = end + 1;
    }
    return compact;
}

QString FreeBackupName(const QString& path) {
    for (int n = 0; n < 100; ++n) {
        const QString name =
            path + (n == 0 ? QStringLiteral(".bak") : QStringLiteral(".bak%1").arg(n));
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
    }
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
    CSimpleIniA Ini;
    QString Path;
    bool ReadFromPath = false; // the contents came from the file that UpdateFile replaces
    bool KeepOldFile = false;  // the rewrite would lose something of the old file
    QString Backup;
};

TIniFile::TIniFile(const TSettingsFile& file) : State(std::make_unique<TState>()) {
    State->Path = file.Path;
    State->Ini.SetSpaces(false);
    const bool pathExists = QFileInfo::exists(file.Path) || QFileInfo(file.Path).isSymLink();
    const QString source = pathExists || file.StartFrom.isEmpty() ? file.Path : file.StartFrom;
    State->ReadFromPath = source == file.Path;

    const QFileInfo info(source);
    if (!info.exists()) return;
    QFile input(source);
    if (!info.isFile() || !input.open(QIODevice::ReadOnly)) {
        State->KeepOldFile = true;
        return;
    }
    const QByteArray data = input.readAll();
    input.close();
    if (!LooksLikeText(data) || State->Ini.LoadData(data.constData(), data.size()) < 0) {
        State->Ini.Reset();
        State->KeepOldFile = true;
        return;
    }
    State->KeepOldFile =
        MeaningfulLines(data) != MeaningfulLines(QByteArray::fromStdString(Serialize(State->Ini)));
}

TIniFile::~TIniFile() = default;

int16_t TIniFile::ReadInteger(const char* section, const char* key, int16_t fallback) const {
    const long value = State->Ini.GetLongValue(section, key, fallback);
    return static_cast<int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

bool TIniFile::ReadBool(const char* section, const char* key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TIniFile::WriteInteger(const char* section, const char* key, int16_t value) {
    State->Ini.SetLongValue(section, key, value);
}

void TIniFile::WriteBool(const char* section, const char* key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}

bool TIniFile::UpdateFile(QString& error) {
    const QString& path = State->Path;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        error =
            QStringLiteral("the folder %1 cannot be created").arg(QFileInfo(path).absolutePath());
        return false;
    }
    if (QFileInfo(path).isDir()) {
        error = QStringLiteral("a folder of that name is in the way");
        return false;
    }
    if (State->ReadFromPath && State->KeepOldFile && QFileInfo::exists(path)) {
        State->Backup = FreeBackupName(path);
        if (State->Backup.isEmpty() || !QFile::copy(path, State->Backup)) {
            error = QStringLiteral("no copy of the old file could be kept beside it");
            State->Backup.clear();
            return false;
        }
    }
    const std::string text = Serialize(State->Ini);
    QSaveFile output(path);
    // A failure of the buffered write shows only in flush(); commit() would not notice it and
    // would put a cut-short file in place of the old one.
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(text.data(), qint64(text.size())) != qint64(text.size()) || !output.flush() ||
        !output.commit()) {
        error = output.errorString();
        return false;
    }
    return true;
}

QString TIniFile::BackupPath() const {
    return State->Backup;
}

} // namespace Platform
