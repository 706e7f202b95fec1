// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/Main.h"

#include "platform/files/Folder.h"
#include "platform/raster/Pictures.h"
#include "platform/system/EndSignals.h"
#include "platform/system/GraphicalDisplay.h"
#include "platform/system/ProgramName.h"
#include "platform/widgets/HelpViewer.h"
#include "view/Texts.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cerrno>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char* argv[]) {
    if (const int status = RunCommandLine(argc, argv); status >= 0) return status;
    if (!Platform::ExpectDisplay(argc, argv)) return 1;
    // Reading the font configuration is a good part of the start; it runs while Qt connects to
    // the display, and the panel's texts find it ready.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication application(argc, argv);
    Platform::DisplayOpened();
    fontConfiguration.join();
    QApplication::setApplicationName(Texts::GameName);
    QApplication::setDesktopFileName(QStringLiteral("org.zelvotavla.ZelvoTavla"));
    QIcon icon(QPixmap::fromImage(Platform::ReadPicture(QStringLiteral(":/icons/zelvotavla.png"))));
    icon.addPixmap(
        QPixmap::fromImage(Platform::ReadPicture(QStringLiteral(":/icons/zelvotavla@2x.png"))));
    QApplication::setWindowIcon(icon);
    Platform::SetHelpFile(QStringLiteral("Zelvotav.hlp"));
    // Caught from before the form is made to the program's exit: a logout or a shutdown ends
    // the game as its exit button would, and a signal during the save at the end changes
    // nothing.
    TMainForm* game = nullptr;
    Platform::TEndSignals endSignals([&game] {
        if (game) game->EndWithoutAsking();
    });
    if (const int error = endSignals.Error())
        Platform::PrintError("SIGTERM, SIGHUP and SIGINT end the game at once: %s",
                             qUtf8Printable(Platform::ErrorText(error)));
    int status = 0;
    {
        TMainForm MainForm;
        game = &MainForm;
        MainForm.show();
        status = QApplication::exec();
    }
    game = nullptr;
    endSignals.IgnoreFromNowOn();
    return status;
}
