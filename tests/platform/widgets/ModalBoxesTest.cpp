// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

#include "platform/widgets/ModalBoxes.h"

using ModalBoxesTest = FormFixture;

// The fixture stands in for the user: it answers each box from its answer member and records it in
// shown, in the order asked.
TEST_F(ModalBoxesTest, TheStandInAnswersYesByDefaultOrCancelWhenTold) {
    EXPECT_TRUE(Platform::AskYesCancel(form.get(), QStringLiteral("Sure?")));
    answer = Answer::Cancel;
    EXPECT_FALSE(Platform::AskYesCancel(form.get(), QStringLiteral("Sure?")));
    Platform::ShowInformation(form.get(), QStringLiteral("Note"));
    // Stops the test if a box was not recorded, before the entries are read by index.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].Kind, QStringLiteral("question"));
    EXPECT_EQ(shown[0].Answered, QStringLiteral("Evet"));
    EXPECT_EQ(shown[1].Answered, QStringLiteral("İptal"));
    EXPECT_EQ(shown[2].Kind, QStringLiteral("message"));
    EXPECT_EQ(shown[2].Answered, QStringLiteral("Tamam"));
    EXPECT_EQ(shown[2].Text, QStringLiteral("Note"));
}
