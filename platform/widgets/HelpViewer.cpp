// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/HelpViewer.h"

#include "platform/widgets/WindowPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

QString& HelpFileName() {
    static QString name;
    return name;
}

QString HelpFile() {
    const QString& name = HelpFileName();
    if (name.isEmpty() || QDir::isAbsolutePath(name)) return name;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The help's own window; Esc closes it.
class THelpWindow : public QWidget {
  public:
    explicit THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(event);
    }
};

QWidget* ViewerOf(QWidget* owner) {
    auto* viewer =
        owner->findChild<QWidget*>(QStringLiteral("HelpViewer"), Qt::FindDirectChildrenOnly);
    if (viewer) return viewer;
    viewer = new THelpWindow(owner);
    viewer->setObjectName(QStringLiteral("HelpViewer"));
    // The program ends when its main window closes, whether or not the help is still open.
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
    viewer->resize(600, 560);
    auto* browser = new QTextBrowser(viewer);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);
    // A caret lets a screen reader read the page line by line instead of all at once.
    browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    auto* layout = new QVBoxLayout(viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    return viewer;
}

// Placed by the program itself, since without a window manager nobody else would; a Wayland
// compositor places it as it likes. Before its first showing the help has no frame yet: it
// will get one like the owner's. On a small screen it is made smaller, so that all of it, its
// frame and its scroll bar's arrows included, is on the screen.
void PlaceBeside(QWidget* viewer, const QWidget* owner) {
    const QScreen* screen = owner->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QSize margins = viewer->frameGeometry().size() == viewer->size()
                              ? owner->frameGeometry().size() - owner->size()
                              : viewer->frameGeometry().size() - viewer->size();
    const QSize helpFrame = (viewer->size() + margins).boundedTo(available.size());
    viewer->resize(helpFrame - margins);
    viewer->move(HelpWindowPlace(owner->frameGeometry(), helpFrame, available,
                                 screen->devicePixelRatio(), screen->geometry().topLeft()));
}

} // namespace

QPoint HelpWindowPlace(QRect ownerFrame, QSize helpFrame, QRect screen, qreal ratio,
                       QPoint origin) {
    const int ownerRight =
        qRound((ownerFrame.left() - origin.x()) * ratio) + qRound(ownerFrame.width() * ratio);
    // The first point whose device column, rounded, is past the owner's.
    int beside = int(std::ceil((ownerRight - 0.5) / ratio - 1e-9));
    while (qRound(beside * ratio) < ownerRight) ++beside;
    const int besideOwner = origin.x() + beside;
    QPoint place(besideOwner, ownerFrame.top());
    if (place.x() + helpFrame.width() > screen.right() + 1) place = CentredIn(screen, helpFrame);
    place.setY(std::min(place.y(), screen.bottom() + 1 - helpFrame.height()));
    place.setX(std::max(place.x(), screen.left()));
    place.setY(std::max(place.y(), screen.top()));
    return place;
}

void SetHelpFile(const QString& name) {
    HelpFileName() = name;
}

bool ShowHelpContents(QWidget* owner, THelpFailure& failure) {
    const QString path = HelpFile();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        failure = {QDir::toNativeSeparators(path),
                   QFileInfo::exists(path) ? file.errorString() : QString()};
        return false;
    }
    const QString html = QString::fromUtf8(file.readAll());
    QWidget* viewer = ViewerOf(owner);
    auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    browser->setHtml(html);
    viewer->setWindowTitle(browser->documentTitle().isEmpty() ? QFileInfo(path).fileName()
                                                              : browser->documentTitle());
    // The contents page opens the file.
    browser->verticalScrollBar()->setValue(0);
    if (!viewer->isVisible()) PlaceBeside(viewer, owner);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return true;
}

} // namespace Platform
