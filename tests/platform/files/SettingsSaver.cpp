// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the settings through the game's own exit path. Usage: settings_saver SETTINGS_FILE [MODE]
//   (no mode)  again and again, alternating between two sets of values, until it is killed;
//   once       one save, then the program ends;
//   cut N      a damaged file is saved, so that the old file is copied first, and the system
//              kills the saver when it writes past N bytes of a file (SIGXFSZ).
#include "app/FilePlaces.h"
#include "app/Main.h"
#include "platform/files/IniFile.h"
#include "platform/widgets/ModalBoxes.h"

#include <QApplication>
#include <QScrollBar>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 4) return 2;
    const char* mode = argc >= 3 ? argv[2] : "";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    SetSettingsCandidates({path, path + QStringLiteral(".user"), {}});
    Platform::SetModalRunner([](QDialog&) { return 0; });
    TMainForm form;
    if (std::strcmp(mode, "once") == 0) {
        form.RedWins = 1;
        form.WriteSettings();
        return 0;
    }
    if (std::strcmp(mode, "cut") == 0 && argc == 4) {
        const rlimit limit{rlim_t(std::atoll(argv[3])), RLIM_INFINITY};
        std::signal(SIGXFSZ, SIG_DFL);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        form.WriteSettings();
        return 0;
    }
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
