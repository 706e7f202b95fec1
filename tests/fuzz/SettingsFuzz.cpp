// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as the settings file, read into the game at start and written
// back at the end. Whatever the file holds, the game must come up with values it can use, and
// what it writes must read back as the same values.
#include "app/Main.h"
#include "platform/IniFile.h"
#include "platform/ModalBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct TValues {
    bool ComputerMode;
    int Speed;
    int16_t BlueWins, RedWins;
    bool operator==(const TValues&) const = default;
};

QTemporaryDir* Folder;
TMainForm* Form;

QString SettingsPath() {
    return Folder->filePath(QStringLiteral("zelvotavla.INI"));
}

TValues ReadIntoGame() {
    Form->ReadSettings();
    return {Form->ComputerMode, Form->ScrollBar1->value(), Form->BlueWins, Form->RedWins};
}

[[noreturn]] void Broken(const char* what, const TValues& v) {
    std::fprintf(stderr, "%s: mode %d speed %d blue %d red %d interval %d\n", what, v.ComputerMode,
                 v.Speed, v.BlueWins, v.RedWins, Form->Timer1->interval());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    Folder = new QTemporaryDir;
    Platform::SetSettingsCandidates({SettingsPath(), Folder->filePath(QStringLiteral("user"))});
    Platform::SetModalRunner([](QDialog&) { return 0; });
    Form = new TMainForm;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QDir folder(Folder->path());
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
    {
        QFile file(SettingsPath());
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    const TValues read = ReadIntoGame();
    if (read.Speed < 200 || read.Speed > 2000) Broken("speed off the bar", read);
    if (Form->Timer1->interval() != 2200 - read.Speed) Broken("interval does not follow", read);

    Form->WriteSettings();
    const TValues again = ReadIntoGame();
    if (!(again == read)) Broken("the written file reads back differently", again);
    return 0;
}
