// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as the settings file.
//
// Every input goes through the update in memory: the values read from a text, written back,
// read back the same, and writing them again changes nothing (a fixed point); written with
// other values, every other line stays in its order. One input in 32 (and the first, so that
// a single input replays both paths) also goes through the real file and the game: the game
// comes up with values it can use, and a save that drops text keeps one copy of the old file,
// however often the same file is saved.
#include "app/FilePlaces.h"
#include "app/Main.h"
#include "platform/files/IniFile.h"
#include "platform/files/IniText.h"
#include "platform/widgets/ModalBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TValues {
    bool ComputerMode;
    int Speed;
    int16_t BlueWins, RedWins;
    bool operator==(const TValues&) const = default;
};

[[noreturn]] void Broken(const char* what, const TValues& v) {
    std::fprintf(stderr, "%s: mode %d speed %d blue %d red %d\n", what, v.ComputerMode, v.Speed,
                 v.BlueWins, v.RedWins);
    std::abort();
}

// The four settings as the game reads them from a text, before the speed bar's range.
TValues ReadText(std::string_view text) {
    using Platform::IniInteger;
    const Platform::TIniKey keys[] = {
        {"Options", "Computer Mode"}, {"Options", "Speed"}, {"Wins", "Blue"}, {"Wins", "Red"}};
    const auto values = Platform::FindIniValues(text, keys);
    return {IniInteger(values[0], 1) != 0, IniInteger(values[1], 1450), IniInteger(values[2], 0),
            IniInteger(values[3], 0)};
}

Platform::TIniUpdate Write(std::string_view text, const TValues& v) {
    const std::array<std::string, 4> values{v.ComputerMode ? "1" : "0", std::to_string(v.Speed),
                                            std::to_string(v.BlueWins), std::to_string(v.RedWins)};
    const Platform::TIniSetting settings[] = {{"Options", "Computer Mode", values[0]},
                                              {"Options", "Speed", values[1]},
                                              {"Wins", "Blue", values[2]},
                                              {"Wins", "Red", values[3]}};
    return Platform::UpdateIniText(text, settings);
}

// The checks below are no code under test: the fuzzer gains nothing from their branches.
#define ORACLE __attribute__((no_sanitize("coverage")))

// The lines without their line ends: a last line may gain one.
ORACLE std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// The text of a line up to its first equals sign, which an update of its value keeps.
ORACLE std::string_view KeyPart(std::string_view line) {
    const size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : line.substr(0, equals + 1);
}

ORACLE std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// An update keeps a line up to its value; one that the value would carry past what the reader
// takes is written anew as its key and the value.
ORACLE bool IsEditOf(std::string_view a, std::string_view b) {
    const std::string_view key = KeyPart(a);
    if (key.empty()) return false;
    if (KeyPart(b) == key) return true;
    constexpr size_t LongestValue = 6; // "-32768"
    const std::string_view name = TrimBlanks(key.substr(0, key.size() - 1));
    return a.size() + LongestValue > Platform::MaxIniLine && b.starts_with(name) &&
           b.substr(name.size()).starts_with('=');
}

// True when after is before with at most four lines' values changed and at most six lines
// (two headers, four keys) added: an alignment of the two, found in a band of seven diagonals.
ORACLE bool KeepsOtherLines(std::string_view before, std::string_view after) {
    constexpr int Added = 6, Edited = 4;
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (before.starts_with(ByteOrderMark)) {
        if (!after.starts_with(ByteOrderMark)) return false;
        before.remove_prefix(ByteOrderMark.size());
        after.remove_prefix(ByteOrderMark.size());
    }
    const std::vector<std::string_view> old = Lines(before), now = Lines(after);
    if (now.size() < old.size() || now.size() > old.size() + Added) return false;
    // reach[d][e]: old[0, i) aligned with now[0, i + d) using e edited lines.
    bool reach[Added + 1][Edited + 1] = {};
    reach[0][0] = true;
    for (size_t i = 0;; ++i) {
        for (int d = 0; d < Added; ++d)
            for (int e = 0; e <= Edited; ++e)
                if (reach[d][e] && i + d < now.size()) reach[d + 1][e] = true;
        if (i == old.size()) {
            const bool* end = reach[now.size() - old.size()];
            return std::any_of(end, end + Edited + 1, [](bool b) { return b; });
        }
        bool next[Added + 1][Edited + 1] = {};
        for (int d = 0; d <= Added; ++d) {
            if (i + d >= now.size()) continue;
            const std::string_view a = old[i], b = now[i + d];
            const bool same = a == b, edit = !same && IsEditOf(a, b);
            for (int e = 0; e <= Edited; ++e) {
                if (!reach[d][e]) continue;
                if (same) next[d][e] = true;
                if (edit && e < Edited) next[d][e + 1] = true;
            }
        }
        std::memcpy(reach, next, sizeof reach);
    }
}

// Values of its own for each input, taken from its bytes.
TValues OtherValues(const uint8_t* data, size_t size) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    return {(hash & 1) != 0, int16_t(hash >> 1), int16_t(hash >> 9), int16_t(hash * 31 >> 16)};
}

void CheckInMemory(std::string_view text, const uint8_t* data, size_t size) {
    const TValues read = ReadText(text);
    const Platform::TIniUpdate once = Write(text, read);
    if (!(ReadText(once.Text) == read)) Broken("the written text reads back differently", read);
    const Platform::TIniUpdate twice = Write(once.Text, read);
    if (twice.Text != once.Text || twice.LosesText)
        Broken("a second update changed the text", read);

    const TValues other = OtherValues(data, size);
    const Platform::TIniUpdate changed = Write(text, other);
    if (!(ReadText(changed.Text) == other)) Broken("new values read back differently", other);
    if (Write(changed.Text, other).Text != changed.Text) Broken("not a fixed point", other);
    if (!KeepsOtherLines(text, changed.Text)) Broken("other lines changed", other);
}

QTemporaryDir* Folder;
TMainForm* Form;
// How many inputs make one that also goes through the file (ZELVOTAVLA_FUZZ_FILE_EVERY; 0 for
// none), to weigh the two paths against each other.
unsigned FileEvery = 32;

QString SettingsPath() {
    return Folder->filePath(QStringLiteral("zelvotavla.INI"));
}

TValues ReadIntoGame() {
    Form->ReadSettings();
    return {Form->ComputerMode, Form->ScrollBar1->value(), Form->BlueWins, Form->RedWins};
}

void WriteSettingsFile(const uint8_t* data, size_t size) {
    QFile file(SettingsPath());
    if (!file.open(QIODevice::WriteOnly)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
}

int BackupCount() {
    return int(QDir(Folder->path()).entryList({QStringLiteral("*.bak*")}, QDir::Files).size());
}

void CheckThroughTheGame(const uint8_t* data, size_t size) {
    QDir folder(Folder->path());
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
    WriteSettingsFile(data, size);

    const TValues read = ReadIntoGame();
    if (read.Speed < 200 || read.Speed > 2000) Broken("speed off the bar", read);
    if (Form->Timer1->interval() != 2200 - read.Speed) Broken("interval does not follow", read);

    // Values of the game's own, so that the save has something to change.
    const TValues other = OtherValues(data, size);
    Form->ComputerMode = other.ComputerMode;
    Form->BlueWins = other.BlueWins;
    Form->RedWins = other.RedWins;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TValues stored{Form->ComputerMode, Form->ScrollBar1->value(), Form->BlueWins,
                         Form->RedWins};
    const bool losesText = Write(text, stored).LosesText;
    for (int save = 0; save < 2; ++save) {
        if (save > 0) WriteSettingsFile(data, size); // the same damage once more
        Form->WriteSettings();
        if (BackupCount() != (losesText ? 1 : 0)) Broken("backups do not follow the loss", stored);
    }
    if (!(ReadIntoGame() == stored)) Broken("the written file reads back differently", stored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet("ZELVOTAVLA_FUZZ_FILE_EVERY"))
        FileEvery = unsigned(qEnvironmentVariableIntValue("ZELVOTAVLA_FUZZ_FILE_EVERY"));
    static QApplication application(*argc, *argv);
    // In memory where the system has a folder for that: the atomic save syncs every file it
    // writes, which on a disk costs more than all the checks in memory.
    const QString inMemory = QStringLiteral("/dev/shm");
    Folder = new QTemporaryDir((QFileInfo(inMemory).isWritable() ? inMemory : QDir::tempPath()) +
                               QStringLiteral("/zelvotavla-fuzz-XXXXXX"));
    std::atexit([] { delete Folder; });
    SetSettingsCandidates({SettingsPath(), Folder->filePath(QStringLiteral("user")), {}});
    Platform::SetModalRunner([](QDialog&) { return 0; });
    Form = new TMainForm;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static unsigned inputs = 0;
    CheckInMemory(std::string_view(reinterpret_cast<const char*>(data), size), data, size);
    if (FileEvery > 0 && inputs++ % FileEvery == 0) CheckThroughTheGame(data, size);
    return 0;
}
