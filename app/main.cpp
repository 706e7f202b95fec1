#include "app/Main.h"

#include "platform/HelpViewer.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char* argv[]) {
    // Reading the font configuration is a good part of the start; it runs while Qt connects to
    // the display, and the panel's texts find it ready.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication application(argc, argv);
    fontConfiguration.join();
    QApplication::setApplicationName(QStringLiteral("ZelvoTavla"));
    QApplication::setDesktopFileName(QStringLiteral("org.zelvotavla.ZelvoTavla"));
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(Platform::ReadPicture(QStringLiteral(":/icons/zelvotavla.png")))));
    Platform::SetHelpFile(QStringLiteral("Zelvotav.hlp"));
    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
