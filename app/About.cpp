// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/About.h"

#include "platform/raster/Pictures.h"
#include "platform/widgets/DeviceLines.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/WindowPlace.h"
#include "view/Fonts.h"
#include "view/Texts.h"

#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

namespace {

// A panel with a lowered outer and a raised inner bevel.
class TBevelPanel : public QFrame {
  public:
    using QFrame::QFrame;

  protected:
    void paintEvent(QPaintEvent*) override {
        Platform::TDeviceLines lines(*this);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        const QRect outer = lines.Device(rect());
        const int line = lines.Line();
        lines.Bevel(outer, dark, light);
        lines.Bevel(outer.adjusted(line, line, -line, -line), light, dark);
    }
};

QLabel* MakeIcon(QWidget* parent, const QString& name, int x, int y) {
    auto* icon = new QLabel(parent);
    icon->setObjectName(name);
    icon->setGeometry(x, y, 33, 33);
    return icon;
}

// On a scaled screen the picture drawn for the box and the screen's ratio; at ratio 1 the
// small one, stretched to the box as it always was.
void ShowPicture(QLabel* icon, const QString& small, const QString& drawn) {
    const qreal ratio = icon->devicePixelRatioF();
    QSize size;
    const QImage fine = ratio == 1 ? QImage() : Platform::PictureFor(drawn, ratio, size);
    icon->setScaledContents(fine.isNull());
    icon->setAlignment(fine.isNull() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    icon->setPixmap(QPixmap::fromImage(fine.isNull() ? Platform::ReadPicture(small) : fine));
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(Texts::AboutTitle);
    setFont(GameFont(13, true));
    setFixedSize(361, 255);

    Panel1 = new TBevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 345, 201);
    // The panel's lines in the typeface of the game's own panel, bold.
    Panel1->setFont(GameFont(12, true));

    Image1 = MakeIcon(Panel1, QStringLiteral("Image1"), 60, 24);
    ProgramIcon = MakeIcon(Panel1, QStringLiteral("ProgramIcon"), 260, 24);
    ShowPictures();
    ProductName = Platform::MakeLabel(Panel1, QStringLiteral("ProductName"), Texts::ProductName,
                                      QRect(135, 24, 0, 0));
    Version = Platform::MakeLabel(Panel1, QStringLiteral("Version"), Texts::ProductVersion,
                                  QRect(140, 40, 0, 0));

    // Where each line of the notice starts; its words are Texts::AboutNotices.
    static const QPoint noticeAt[5] = {{34, 72}, {119, 96}, {51, 120}, {117, 144}, {99, 168}};
    for (int i = 0; i < 5; ++i)
        NoticeLines[i] = Platform::MakeLabel(Panel1, QStringLiteral("Notice%1").arg(i + 1),
                                             Texts::AboutNotices[i], QRect(noticeAt[i], QSize()));

    static const QIcon okGlyph = style()->standardIcon(QStyle::SP_DialogOkButton);
    OKButton = new QPushButton(okGlyph, Texts::Ok, this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(139, 218, 83, 27);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Platform::CentreOnScreen(*this);
}

void TAboutBox::ShowPictures() {
    ShowPicture(Image1, QStringLiteral(":/glyphs/Roll.png"),
                QStringLiteral(":/glyphs/AboutDice.png"));
    ShowPicture(ProgramIcon, QStringLiteral(":/icons/zelvotavla.png"),
                QStringLiteral(":/icons/AboutBoard.png"));
}

// Shown where it opens, over the game's window, and moved to a screen of another pixel ratio,
// the box shows the pictures drawn for its screen.
void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ShowPictures();
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &TAboutBox::ShowPictures,
                Qt::UniqueConnection);
}
