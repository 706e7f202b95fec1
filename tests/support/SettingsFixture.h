// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FilePlaces.h"
#include "app/Main.h"
#include "platform/files/IniFile.h"
#include "platform/widgets/ModalBoxes.h"
#include "support/ChildProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The settings file of a form that starts and ends, in a folder of the test's own; the boxes
// the form shows are recorded.
class SettingsFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void UseCandidates(const QString& beside, const QString& userFolder,
                       const QString& stateFolder = {});
    QString Beside() const { return folder.filePath(QStringLiteral("zelvotavla.INI")); }
    QString UserFolder() const { return folder.filePath(QStringLiteral("config")); }
    QString UserFile() const { return UserFolder() + QStringLiteral("/zelvotavla.INI"); }
    QString StateFolder() const { return folder.filePath(QStringLiteral("state")); }
    QStringList FilesIn(const QString& path) const;

    void Start() { form = std::make_unique<TMainForm>(); }
    void Stop() { form.reset(); }

    QTemporaryDir folder;
    TSettingsCandidates previous;
    bool replaced = false;
    std::unique_ptr<TMainForm> form;
    QStringList messages;
};
