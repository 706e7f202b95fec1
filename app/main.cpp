// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "platform/EndSignals.h"
#include "platform/GraphicalDisplay.h"
#include "platform/HelpViewer.h"
#include "platform/Pictures.h"
#include "view/Texts.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char* argv[]) {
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
    TMainForm MainForm;
    // A logout or a shutdown ends the game as its exit button would, and the score is kept.
    const Platform::TEndSignals endSignals([&MainForm] { MainForm.EndWithoutAsking(); });
    MainForm.show();
    return QApplication::exec();
}
