// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ScreensFixture.h"

#include "platform/widgets/HelpViewer.h"

// A laptop's screen of 1366 x 768 pixels at ratio 1.5 is 911 x 512 to the window: less than
// the help's height. The help opens smaller, all of it on the screen.
class HelpOnSmallScreenTest : public ScreensFixture {};

TEST_F(HelpOnSmallScreenTest, TheHelpWindowStaysInsideTheScreen) {
    QScreen* laptop = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QStringLiteral("laptop150")) laptop = screen;
    ASSERT_NE(laptop, nullptr) << "run with screens.json";
    const QRect available = laptop->availableGeometry();
    ASSERT_LT(available.height(), 560);
    form->move(available.topLeft() + QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->screen() == laptop; }, 2000));

    Platform::SetHelpFile(QStringLiteral(ZELVOTAVLA_HELP_FILE));
    Platform::THelpFailure failure;
    ASSERT_TRUE(Platform::ShowHelpContents(form.get(), failure)) << failure.Path.toStdString();
    auto* help = form->findChild<QWidget*>(QStringLiteral("HelpViewer"));
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_TRUE(available.contains(help->frameGeometry()))
        << "frame at " << help->frameGeometry().x() << ", " << help->frameGeometry().y() << ", "
        << help->frameGeometry().width() << " x " << help->frameGeometry().height();
    EXPECT_EQ(help->width(), 600) << "only as much smaller as the screen needs";
    help->close();
}
