// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "computer/PlaybackSpeed.h"
#include "platform/ModalBoxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>

namespace {

// What the player is told about the settings file, and why.
namespace SettingsTexts {

const QString NotSaved = QStringLiteral("Ayarlar Kaydedilemedi!");
const QString NotRead = QStringLiteral("Ayarlar Okunamadı!");
const QString DefaultsUsed =
    QStringLiteral("Oyun varsayılan ayarlarla başladı; dosya olduğu gibi kalacak.");

QString Reason(Platform::TFileProblem problem) {
    using Platform::TFileProblem;
    switch (problem) {
    case TFileProblem::NoPermission:
        return QStringLiteral("Yazma izni yok.");
    case TFileProblem::NoReadPermission:
        return QStringLiteral("Okuma izni yok.");
    case TFileProblem::DiskFull:
        return QStringLiteral("Diskte yer kalmadı.");
    case TFileProblem::ReadOnlyFileSystem:
        return QStringLiteral("Dosya sistemi salt okunur.");
    case TFileProblem::NotRegularFile:
        return QStringLiteral("Bu, normal bir dosya değil.");
    case TFileProblem::TooLarge:
        return QStringLiteral("Dosya 1 MB sınırını aşıyor.");
    case TFileProblem::Unreadable:
        return QStringLiteral("Dosya okunamadı.");
    case TFileProblem::FileInFolderPath:
        return QStringLiteral("Klasörün yerinde bir dosya var.");
    case TFileProblem::NoUserFolder:
        return QStringLiteral("Kullanıcının ev klasörü bulunamadı.");
    case TFileProblem::Other:
        break;
    }
    return QStringLiteral("Dosya yazılamadı.");
}

// The headline, the file (when there is one) and the reason in brackets.
QString Message(const QString& headline, const Platform::TFileFailure& failure) {
    QString text = headline + QLatin1Char('\n');
    if (!failure.Path.isEmpty()) text += QFile::decodeName(failure.Path) + QLatin1Char('\n');
    return text + QLatin1Char('(') + Reason(failure.Problem) + QLatin1Char(')');
}

} // namespace SettingsTexts

bool SameFailure(const Platform::TFileFailure& a, const Platform::TFileFailure& b) {
    return a.Path == b.Path && a.Problem == b.Problem;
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

    SettingsReadFailure = ini.ReadFailure();
    SettingsReadFailureTold = false;
    if (!SettingsReadFailure) return;
    std::fprintf(stderr, "%s: settings not read from %s: %s\n", program_invocation_short_name,
                 SettingsReadFailure->Path.constData(),
                 qUtf8Printable(SettingsReadFailure->Detail));
    // Told once the window is up, over it; a run that ends before never shows the box.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!SettingsReadFailure || EndingWithoutAsking) return;
            SettingsReadFailureTold = true;
            Platform::ShowInformation(
                this, SettingsTexts::Message(SettingsTexts::NotRead, *SettingsReadFailure) +
                          QLatin1Char('\n') + SettingsTexts::DefaultsUsed);
        },
        Qt::QueuedConnection);
}

void TMainForm::WriteSettings() {
    Platform::TIniFile ini(SettingsFile);
    ini.WriteBool("Options", "Computer Mode", ComputerMode);
    ini.WriteInteger("Options", "Speed", static_cast<int16_t>(ScrollBar1->value()));
    ini.WriteInteger("Wins", "Blue", BlueWins);
    ini.WriteInteger("Wins", "Red", RedWins);
    Platform::TFileFailure failure;
    if (ini.UpdateFile(failure)) return;

    if (failure.Path.isEmpty())
        std::fprintf(stderr, "%s: settings not saved: %s\n", program_invocation_short_name,
                     qUtf8Printable(failure.Detail));
    else
        std::fprintf(stderr, "%s: settings not saved to %s: %s\n", program_invocation_short_name,
                     failure.Path.constData(), qUtf8Printable(failure.Detail));
    // When the system ends the game nobody may be there to answer a box.
    if (EndingWithoutAsking || (qGuiApp && qGuiApp->isSavingSession())) return;
    // The player heard of it at the start already.
    if (SettingsReadFailureTold && SettingsReadFailure &&
        SameFailure(failure, *SettingsReadFailure))
        return;
    Platform::ShowInformation(nullptr, SettingsTexts::Message(SettingsTexts::NotSaved, failure));
}
