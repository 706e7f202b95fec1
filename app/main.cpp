#include "app/Main.h"

#include "platform/HelpViewer.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZelvoTavla"));
    QApplication::setDesktopFileName(QStringLiteral("org.zelvotavla.ZelvoTavla"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zelvotavla.png")));
    Platform::SetHelpFile(QStringLiteral("Zelvotav.hlp"));
    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
