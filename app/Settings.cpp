// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "computer/PlaybackSpeed.h"
#include "platform/ModalBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

QString ReasonText(Platform::TSaveProblem problem) {
    switch (problem) {
    case Platform::TSaveProblem::NoPermission:
        return QStringLiteral("Yazma izni yok.");
    case Platform::TSaveProblem::DiskFull:
        return QStringLiteral("Diskte yer kalmadı.");
    case Platform::TSaveProblem::ReadOnlyFileSystem:
        return QStringLiteral("Dosya sistemi salt okunur.");
    case Platform::TSaveProblem::NotRegularFile:
        return QStringLiteral("Bu, normal bir dosya değil.");
    case Platform::TSaveProblem::Other:
        break;
    }
    return QStringLiteral("Dosya yazılamadı.");
}

} // namespace

void TMainForm::ReadSettings() {
    SettingsFile = Platform::ChooseSettingsFile();
    const Platform::TIniFile ini(SettingsFile);
    ComputerMode = ini.ReadBool("Options", "Computer Mode", true);
    // The scroll bar brings the speed into its range and sets the timer through its change event.
    ScrollBar1->setValue(ini.ReadInteger("Options", "Speed", PlaybackSpeed::Default));
    BlueWins = ini.ReadInteger("Wins", "Blue", 0);
    RedWins = ini.ReadInteger("Wins", "Red", 0);
}

void TMainForm::WriteSettings() {
    Platform::TIniFile ini(SettingsFile);
    ini.WriteBool("Options", "Computer Mode", ComputerMode);
    ini.WriteInteger("Options", "Speed", static_cast<int16_t>(ScrollBar1->value()));
    ini.WriteInteger("Wins", "Blue", BlueWins);
    ini.WriteInteger("Wins", "Red", RedWins);
    Platform::TSaveFailure failure;
    if (ini.UpdateFile(failure)) return;

    const QString file = QDir::toNativeSeparators(SettingsFile.Path);
    std::fprintf(stderr, "%s: settings not saved to %s: %s\n",
                 qUtf8Printable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()),
                 qUtf8Printable(file), qUtf8Printable(failure.Detail));
    // When the system ends the game nobody may be there to answer a box.
    if (EndingWithoutAsking || (qGuiApp && qGuiApp->isSavingSession())) return;
    Platform::ShowInformation(
        nullptr,
        QStringLiteral("Ayarlar Kaydedilemedi!\n%1\n(%2)").arg(file, ReasonText(failure.Problem)));
}
