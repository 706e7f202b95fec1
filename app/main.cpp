// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "platform/EndSignals.h"
#include "platform/GraphicalDisplay.h"
#include "platform/HelpViewer.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <thread>

int main(int argc, char* argv[]) {
    if (!Platform::ExpectDisplay(argc, argv)) return 1;
    // Reading the font configuration and decoding the pictures are a good part of the start;
    // they run while Qt connects to the display, and the window finds them ready.
    const QString icons[] = {QStringLiteral(":/icons/zelvotavla.png"),
                             QStringLiteral(":/icons/zelvotavla@2x.png")};
    auto picturesAhead = std::make_unique<Platform::TPicturesAhead>(TMainForm::PicturesAtStart()
                                                                    << icons[0] << icons[1]);
    std::thread fontConfiguration([] { FcInit(); });
    QApplication application(argc, argv);
    Platform::DisplayOpened();
    fontConfiguration.join();
    QApplication::setApplicationName(QStringLiteral("ZelvoTavla"));
    QApplication::setDesktopFileName(QStringLiteral("org.zelvotavla.ZelvoTavla"));
    QIcon icon;
    for (const QString& file : icons)
        icon.addPixmap(QPixmap::fromImage(Platform::ReadPicture(file)));
    QApplication::setWindowIcon(icon);
    Platform::SetHelpFile(QStringLiteral("Zelvotav.hlp"));
    TMainForm MainForm;
    // On a scaled screen the window read other pictures; those decoded for nothing go now.
    picturesAhead.reset();
    // A logout or a shutdown ends the game as its exit button would, and the score is kept.
    const Platform::TEndSignals endSignals([&MainForm] { MainForm.EndWithoutAsking(); });
    MainForm.show();
    return QApplication::exec();
}
