// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the settings through the game's own exit path again and again, alternating between two
// sets of values, until it is killed. Usage: settings_saver SETTINGS_FILE
#include "app/Main.h"
#include "platform/IniFile.h"
#include "platform/ModalBoxes.h"

#include <QApplication>
#include <QScrollBar>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    Platform::SetSettingsCandidates({path, path + QStringLiteral(".user")});
    Platform::SetModalRunner([](QDialog&) { return 0; });
    TMainForm form;
    std::puts("ready");
    std::fflush(stdout);
    for (bool first = true;; first = !first) {
        form.ComputerMode = first;
        form.ScrollBar1->setValue(first ? 1450 : 1999);
        form.BlueWins = first ? 3 : 12345;
        form.RedWins = first ? 5 : -7;
        form.WriteSettings();
    }
}
