// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "computer/PlaybackSpeed.h"
#include "platform/system/ProgramName.h"
#include "platform/widgets/ModalBoxes.h"
#include "view/Texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

namespace {

// Why, in the player's words.
QString Reason(Platform::TFileProblem problem) {
    using Platform::TFileProblem;
    switch (problem) {
    case TFileProblem::NoPermission:
        return Texts::NoWritePermission;
    case TFileProblem::NoReadPermission:
        return Texts::NoReadPermission;
    case TFileProblem::DiskFull:
        return Texts::DiskFull;
    case TFileProblem::ReadOnlyFileSystem:
        return Texts::ReadOnlyFileSystem;
    case TFileProblem::NotRegularFile:
        return Texts::NotRegularFile;
    case TFileProblem::TooLarge:
        return Texts::FileTooLarge;
    case TFileProblem::Unreadable:
        return Texts::FileUnreadable;
    case TFileProblem::FileInFolderPath:
        return Texts::FileInFolderPath;
    case TFileProblem::NoUserFolder:
        return Texts::NoHomeFolder;
    case TFileProblem::ForeignLink:
        return Texts::ForeignLink;
    case TFileProblem::Other:
        break;
    }
    return Texts::FileNotWritten;
}

// The headline, the file (when there is one) and the reason in brackets.
QString Message(const QString& headline, const Platform::TFileFailure& failure) {
    QString text = headline + QLatin1Char('\n');
    if (!failure.Path.isEmpty()) text += QFile::decodeName(failure.Path) + QLatin1Char('\n');
    return text + QLatin1Char('(') + Reason(failure.Problem) + QLatin1Char(')');
}

bool SameFailure(const Platform::TFileFailure& a, const Platform::TFileFailure& b) {
    return a.Path == b.Path && a.Problem == b.Problem;
}

} // namespace

void TMainForm::ReadSettings() {
    SettingsFile = ChooseSettingsFile();
    const Platform::TIniFile ini(SettingsFile.Path, SettingsFile.StartFrom, MaxSettingsFile);
    ComputerMode = ini.ReadBool("Options", "Computer Mode", true);
    // The scroll bar brings the speed into its range and sets the timer through its change event.
    ScrollBar1->setValue(ini.ReadInteger("Options", "Speed", PlaybackSpeed::Default));
    BlueWins = ini.ReadInteger("Wins", "Blue", 0);
    RedWins = ini.ReadInteger("Wins", "Red", 0);

    SettingsReadFailure = ini.ReadFailure();
    if (!SettingsReadFailure && !SettingsFile.ForeignLink.isEmpty())
        SettingsReadFailure = Platform::TFileFailure{
            Platform::TFileProblem::ForeignLink,
            QStringLiteral("a link of another user's, not followed"), SettingsFile.ForeignLink};
    SettingsReadFailureTold = false;
    if (!SettingsReadFailure) return;
    Platform::PrintError("settings not read from %s: %s", SettingsReadFailure->Path.constData(),
                         qUtf8Printable(SettingsReadFailure->Detail));
    // Told once the window is up, over it; a run that ends before never shows the box.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!SettingsReadFailure || EndingWithoutAsking) return;
            SettingsReadFailureTold = true;
            Platform::ShowInformation(this, Message(Texts::SettingsNotRead, *SettingsReadFailure) +
                                                QLatin1Char('\n') + Texts::DefaultsUsed);
        },
        Qt::QueuedConnection);
}

void TMainForm::WriteSettings() {
    Platform::TIniFile ini(SettingsFile.Path, SettingsFile.StartFrom, MaxSettingsFile);
    ini.WriteBool("Options", "Computer Mode", ComputerMode);
    ini.WriteInteger("Options", "Speed", static_cast<int16_t>(ScrollBar1->value()));
    ini.WriteInteger("Wins", "Blue", BlueWins);
    ini.WriteInteger("Wins", "Red", RedWins);
    Platform::TFileFailure failure;
    if (ini.UpdateFile(failure)) return;

    if (failure.Path.isEmpty())
        Platform::PrintError("settings not saved: %s", qUtf8Printable(failure.Detail));
    else
        Platform::PrintError("settings not saved to %s: %s", failure.Path.constData(),
                             qUtf8Printable(failure.Detail));
    // When the system ends the game nobody may be there to answer a box.
    if (EndingWithoutAsking || (qGuiApp && qGuiApp->isSavingSession())) return;
    // The player heard of it at the start already.
    if (SettingsReadFailureTold && SettingsReadFailure &&
        SameFailure(failure, *SettingsReadFailure))
        return;
    // A save at a win and the save at the end fail alike.
    if (SettingsSaveFailureTold && SameFailure(failure, *SettingsSaveFailureTold)) return;
    SettingsSaveFailureTold = failure;
    Platform::ShowInformation(nullptr, Message(Texts::SettingsNotSaved, failure));
}
