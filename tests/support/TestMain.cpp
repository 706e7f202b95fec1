// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FilePlaces.h"
#include "platform/files/IniFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Every test keeps its settings in a folder of its own, never beside the program, so that no
// test reads what another one wrote.
class PrivateSettingsFolder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder = std::make_unique<QTemporaryDir>();
        SetSettingsCandidates({folder->filePath(QStringLiteral("zelvotavla.INI")),
                               folder->filePath(QStringLiteral("config"))});
    }
    void OnTestEnd(const testing::TestInfo&) override { folder.reset(); }
    std::unique_ptr<QTemporaryDir> folder;
};
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZelvoTavla"));
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PrivateSettingsFolder);
    return RUN_ALL_TESTS();
}
