// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FilePlaces.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool OthersCanEnter(QString path) {
    for (; !path.isEmpty(); path = path.section(QLatin1Char('/'), 0, -2)) {
        struct stat node {};
        if (stat(QFile::encodeName(path).constData(), &node) != 0 || !(node.st_mode & S_IXOTH))
            return false;
    }
    return true;
}

// Tests run as root also play as the user nobody, in folders below the temporary folder: where
// nobody may not enter that (TMPDIR at 0700), the run gets a temporary folder of its own that
// others may enter.
std::unique_ptr<QTemporaryDir> TemporaryFolderOpenToOthers() {
    if (geteuid() != 0 || OthersCanEnter(QDir::tempPath())) return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/zelvotavla-tests-XXXXXX"));
    if (!folder->isValid()) return nullptr;
    chmod(QFile::encodeName(folder->path()).constData(), 0711);
    qputenv("TMPDIR", QFile::encodeName(folder->path()));
    return folder;
}

// Every test keeps its settings in a folder of its own, never beside the program, so that no
// test reads what another one wrote.
class PrivateSettingsFolder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder = std::make_unique<QTemporaryDir>();
        SetSettingsCandidates({folder->filePath(QStringLiteral("zelvotavla.INI")),
                               folder->filePath(QStringLiteral("config")),
                               {}});
    }
    void OnTestEnd(const testing::TestInfo&) override { folder.reset(); }
    std::unique_ptr<QTemporaryDir> folder;
};
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto temporaryFolder = TemporaryFolderOpenToOthers();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZelvoTavla"));
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PrivateSettingsFolder);
    return RUN_ALL_TESTS();
}
