// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormFixture.h"

#include "app/About.h"
#include "platform/HelpViewer.h"
#include "platform/ModalBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <stdexcept>

namespace {
QWidget* HelpWindow(TMainForm& form) {
    return form.findChild<QWidget*>(QStringLiteral("HelpViewer"));
}
} // namespace

class AboutHelpTest : public FormFixture {
  protected:
    void TearDown() override {
        FormFixture::TearDown();
        Platform::SetHelpFile(QString());
    }

    // Installs a runner that records the box and ends it with the given step.
    void EndAboutBoxWith(std::function<void(TAboutBox&)> end) {
        Platform::SetModalRunner([this, end](QDialog& dialog) {
            aboutBox = qobject_cast<TAboutBox*>(&dialog);
            if (aboutBox) {
                dialog.show();
                title = dialog.windowTitle();
                clientSize = dialog.size();
                end(*aboutBox);
            }
            return dialog.result();
        });
    }

    QPointer<TAboutBox> aboutBox;
    QString title;
    QSize clientSize;
};

TEST_F(AboutHelpTest, AboutBoxShowsItsTextsAndIsDestroyedHoweverItCloses) {
    struct Case {
        const char* how;
        std::function<void(TAboutBox&)> end;
    };
    const Case cases[] = {
        {"OK button", [](TAboutBox& box) { QTest::mouseClick(box.OKButton, Qt::LeftButton); }},
        {"Esc", [](TAboutBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"an error", [](TAboutBox&) { throw std::runtime_error("showing failed"); }},
    };
    for (const Case& c : cases) {
        EndAboutBoxWith(c.end);
        if (QByteArray(c.how) == "an error")
            EXPECT_THROW(form->AboutBtnClick(), std::runtime_error);
        else
            form->AboutBtnClick();
        ASSERT_TRUE(title == QStringLiteral("Bilgi")) << c.how << ": no About box shown";
        EXPECT_TRUE(aboutBox.isNull()) << c.how << ": the box outlived its showing";
        title.clear();
    }
}

TEST_F(AboutHelpTest, AboutBoxLayout) {
    EndAboutBoxWith([](TAboutBox& box) {
        EXPECT_EQ(box.ProductName->text(), QStringLiteral("ZelvoTAVLA"));
        EXPECT_EQ(box.ProductName->pos(), QPoint(135, 24));
        EXPECT_EQ(box.Version->text(), QStringLiteral("Version 1.0"));
        EXPECT_EQ(box.Version->pos(), QPoint(140, 40));
        EXPECT_EQ(box.Panel1->geometry(), QRect(8, 8, 345, 201));
        EXPECT_EQ(box.OKButton->geometry(), QRect(139, 218, 83, 27));
        EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
        EXPECT_FALSE(box.Image1->pixmap().isNull());
        const QPoint places[5] = {{34, 72}, {119, 96}, {51, 120}, {117, 144}, {99, 168}};
        for (int i = 0; i < 5; ++i) {
            const QLabel* line = box.NoticeLines[i];
            EXPECT_FALSE(line->text().isEmpty()) << i;
            EXPECT_EQ(line->pos(), places[i]) << i;
            EXPECT_LE(line->geometry().right(), box.Panel1->width() - 3)
                << "line " << i << " runs off the panel";
        }
        EXPECT_EQ(box.focusWidget(), box.OKButton);
        box.accept();
    });
    form->AboutBtnClick();
    EXPECT_EQ(clientSize, QSize(361, 255));
}

TEST_F(AboutHelpTest, HelpOpensItsContentsPageBesideTheGame) {
    Platform::SetHelpFile(QStringLiteral(ZELVOTAVLA_HELP_FILE));
    form->show();
    form->HelpBtnClick();
    QWidget* viewer = HelpWindow(*form);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(viewer->testAttribute(Qt::WA_QuitOnClose)) << "the game must end with its window";
    EXPECT_TRUE(shown.empty());

    auto* browser = viewer->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    for (const char* topic : {"Zar atmak", "Taş oynamak", "Taş kırmak", "Taş toplamak", "Skor",
                              "makina ya da insan", "Makinanın hızı", "3 puan"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0) << "opens at the contents page";

    // The links of the contents page lead into the file, and the game still takes its clicks.
    browser->setSource(QUrl(QStringLiteral("#hiz")));
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    QTest::mouseClick(form->VersusHumanBtn, Qt::LeftButton);
    EXPECT_FALSE(form->ComputerMode);

    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(viewer->isVisible()) << "Esc closes the help";
    EXPECT_TRUE(form->isVisible()) << "and only the help";

    form->HelpBtnClick();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(form->findChildren<QTextBrowser*>().size(), 1) << "one viewer, shown again";
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
}

TEST_F(AboutHelpTest, AHelpFileThatCannotBeReadIsNamedAndTheGameGoesOn) {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("Zelvotav.hlp"));
    const QString directory = folder.filePath(QStringLiteral("folder.hlp"));
    QDir().mkpath(directory);
    for (const QString& path : {missing, directory}) {
        shown.clear();
        Platform::SetHelpFile(path);
        form->HelpBtnClick();
        ASSERT_EQ(shown.size(), 1u) << path.toStdString();
        EXPECT_EQ(shown[0].Kind, QStringLiteral("message"));
        EXPECT_TRUE(shown[0].Text.contains(path)) << shown[0].Text.toStdString();
        EXPECT_EQ(HelpWindow(*form), nullptr);
    }
    SetDice({3, 1});
    EXPECT_TRUE(form->CanMove()) << "the game goes on";
}
