// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the settings through the game's own exit path. Usage: settings_saver SETTINGS_FILE [MODE]
//   (no mode)  again and again, alternating between two sets of values, until it is killed;
//   backup     the same, but before each save the file is damaged again and its copies are
//              removed, so that every save first copies the old file;
//   once       one save, then the program ends.
#include "app/Main.h"
#include "platform/IniFile.h"
#include "platform/ModalBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) return 2;
    const char* mode = argc == 3 ? argv[2] : "";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    Platform::SetSettingsCandidates({path, path + QStringLiteral(".user")});
    Platform::SetModalRunner([](QDialog&) { return 0; });
    TMainForm form;
    if (std::strcmp(mode, "once") == 0) {
        form.RedWins = 1;
        form.WriteSettings();
        return 0;
    }
    const bool backup = std::strcmp(mode, "backup") == 0;
    // A value that is no number, and enough text that writing a copy takes a while.
    const QByteArray damaged = "[Options]\nSpeed=fast\n[Notes]\n" + QByteArray(256 * 1024, 'n') + "\n";
    std::puts("ready");
    std::fflush(stdout);
    for (bool first = true;; first = !first) {
        if (backup) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(damaged) != damaged.size()) return 3;
            file.close();
            const QFileInfo info(path);
            for (const QString& name : info.dir().entryList({info.fileName() + ".bak*"}))
                QFile::remove(info.dir().filePath(name));
        }
        form.ComputerMode = first;
        form.ScrollBar1->setValue(first ? 1450 : 1999);
        form.BlueWins = first ? 3 : 12345;
        form.RedWins = first ? 5 : -7;
        form.WriteSettings();
    }
}
