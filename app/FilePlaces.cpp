// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FilePlaces.h"

#include "platform/files/Folder.h"
#include "platform/system/ProgramName.h"
#include "platform/system/UserFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <utility>

namespace {

TSettingsCandidates& Candidates() {
    static TSettingsCandidates candidates;
    return candidates;
}

QByteArray BesideProgram() {
    if (!Candidates().BesideProgram.isEmpty()) return QFile::encodeName(Candidates().BesideProgram);
    const Platform::TFileName program = Platform::SplitPath(Platform::ProgramFile());
    QByteArray base = program.Name;
    if (const qsizetype dot = base.lastIndexOf('.'); dot >= 0) base.truncate(dot);
    return program.Folder + '/' + base + ".INI";
}

// Empty when there is none.
QByteArray UserFolder() {
    if (!Candidates().UserFolder.isEmpty()) return QFile::encodeName(Candidates().UserFolder);
    const QByteArray config = Platform::ConfigHome();
    if (config.isEmpty()) return {};
    return config + '/' + QFile::encodeName(QCoreApplication::applicationName());
}

} // namespace

TSettingsFile ChooseSettingsFile() {
    const QByteArray beside = BesideProgram();
    if (Platform::CanReplaceInPlace(beside, MaxSettingsFile)) return {beside, {}};
    const QByteArray folder = UserFolder();
    return {folder.isEmpty() ? QByteArray() : folder + '/' + Platform::SplitPath(beside).Name,
            beside};
}

TSettingsCandidates SetSettingsCandidates(const TSettingsCandidates& candidates) {
    return std::exchange(Candidates(), candidates);
}

TGamePlace GamePlace(const QByteArray& settingsPath) {
    const Platform::TFileName settings = Platform::SplitPath(settingsPath);
    QByteArray name = settings.Name;
    if (const qsizetype dot = name.lastIndexOf('.'); dot > 0) name.truncate(dot);
    return {settings.Folder, name + ".game"};
}
