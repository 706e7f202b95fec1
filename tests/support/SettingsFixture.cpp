// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SettingsFixture.h"

#include "platform/widgets/ModalBoxes.h"

#include <QDir>
#include <QMessageBox>

// Points the settings lookup at a temporary folder during a test and restores the earlier
// candidates afterwards. Dialogs are accepted at once and message texts collected. The form ends
// before either is undone, so its closing work still uses both.
void SettingsFixture::SetUp() {
    ASSERT_TRUE(folder.isValid());
    UseCandidates(Beside(), UserFolder());
    Platform::SetModalRunner([this](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) messages << box->text();
        return int(QDialog::Accepted);
    });
}

void SettingsFixture::TearDown() {
    form.reset();
    Platform::SetModalRunner(nullptr);
    SetSettingsCandidates(previous);
}

void SettingsFixture::UseCandidates(const QString& beside, const QString& userFolder,
                                    const QString& stateFolder) {
    const auto before = SetSettingsCandidates({beside, userFolder, stateFolder});
    // Only the first call saves the old candidates; a later one would save the test's own.
    if (!replaced) previous = before;
    replaced = true;
}

QStringList SettingsFixture::FilesIn(const QString& path) const {
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                QDir::System);
}
