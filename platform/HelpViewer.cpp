// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace Platform {
namespace {

QString& HelpFileName() {
    static QString name;
    return name;
}

// The help's own window; Esc closes it.
class THelpWindow : public QWidget {
  public:
    // Qt::Window gives it a window of its own although it has a parent, and the owner still
    // deletes it.
    explicit THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(event);
    }
};

// One viewer per owner, found again by its object name. Closing only hides it, so later calls get
// the same window back, with the size the user gave it.
QWidget* ViewerOf(QWidget* owner) {
    auto* viewer =
        owner->findChild<QWidget*>(QStringLiteral("HelpViewer"), Qt::FindDirectChildrenOnly);
    if (viewer) return viewer;
    viewer = new THelpWindow(owner);
    viewer->setObjectName(QStringLiteral("HelpViewer"));
    // The game ends when its main window closes, whether or not the help is still open.
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
    viewer->resize(600, 560);
    auto* browser = new QTextBrowser(viewer);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    return viewer;
}

} // namespace

void SetHelpFile(const QString& name) {
    HelpFileName() = name;
}

// A relative name is taken from the program's folder, not the current one: "help.html" beside
// /opt/game/play gives /opt/game/help.html. An empty name stays empty, and ShowHelpContents then
// fails.
QString HelpFile() {
    const QString& name = HelpFileName();
    if (name.isEmpty() || QDir::isAbsolutePath(name)) return name;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The owner must not be null. On failure the error text is filled in and a viewer already open
// keeps its page; on success error is left untouched.
bool ShowHelpContents(QWidget* owner, QString& error) {
    const QString path = HelpFile();
    QFile file(path);
    // isFile is asked first, so a folder or a pipe is refused without being opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        const QString reason =
            QFileInfo::exists(path) ? file.errorString() : QStringLiteral("dosya yok");
        error = QStringLiteral("Yardim Dosyasi Açilamadi!\n%1\n(%2)")
                    .arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    const QString html = QString::fromUtf8(file.readAll());
    QWidget* viewer = ViewerOf(owner);
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    // The file is read anew on each call, which also leads back from any page reached by a link.
    browser->setHtml(html);
    // The title belongs to the text just set, so it can only be asked for after setHtml.
    viewer->setWindowTitle(browser->documentTitle().isEmpty() ? QFileInfo(path).fileName()
                                                              : browser->documentTitle());
    // The contents page opens the file.
    browser->verticalScrollBar()->setValue(0);
    viewer->show();
    // show does nothing for a window already open, so it is brought to the front as well.
    viewer->raise();
    viewer->activateWindow();
    return true;
}

} // namespace Platform
