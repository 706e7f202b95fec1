#include "app/Main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZelvoTavla"));
    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
