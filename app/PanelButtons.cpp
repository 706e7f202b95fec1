// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "platform/raster/Pictures.h"
#include "view/Texts.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <qdrawutil.h>

namespace {

// The button's property that names its glyph.
constexpr char GlyphName[] = "glyph";

// A glyph in two states: as drawn, and greyed for a disabled button, at ratio 1 and as drawn for
// a screen's ratio (the nearest finer one there is), so a scaled screen shows it drawn for its
// pixels, not enlarged. Only those two are read, so the first paint finds them ready and the
// start reads no picture it does not show.
QIcon Glyph(const QString& name, qreal ratio) {
    const auto picture = [](const QString& file, qreal factor) {
        QPixmap pixmap =
            QPixmap::fromImage(Platform::ReadPicture(QStringLiteral(":/glyphs/%1.png").arg(file)));
        pixmap.setDevicePixelRatio(factor);
        return pixmap;
    };
    qreal finer = 1;
    for (const qreal factor : Platform::PictureRatios)
        if (finer < ratio) finer = factor;
    QIcon icon;
    const auto add = [&](qreal factor) {
        const QString suffix = factor == 1 ? QString() : QStringLiteral("@%1x").arg(factor);
        icon.addPixmap(picture(name + suffix, factor), QIcon::Normal);
        icon.addPixmap(picture(name + QStringLiteral("-disabled") + suffix, factor),
                       QIcon::Disabled);
    };
    add(1);
    if (finer != 1) add(finer);
    return icon;
}

// A button of a group, plainly pressed in while it is the chosen one.
class TGroupButton : public QToolButton {
  public:
    using QToolButton::QToolButton;

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!isChecked()) return QToolButton::paintEvent(event);
        QPainter painter(this);
        painter.fillRect(rect(), QColor(184, 184, 184));
        qDrawShadePanel(&painter, rect(), palette(), true, 2);
        // The glyph drawn for the screen's ratio, as the raised button shows it: painted into
        // the whole button, the icon would be brought to a size of its own.
        const QPixmap glyph = icon().pixmap(iconSize(), devicePixelRatioF());
        style()->drawItemPixmap(&painter, rect().translated(1, 1), Qt::AlignCenter, glyph);
    }
};

// One of the panel's speed buttons, as the window lays it out.
struct TPanelButton {
    QToolButton* TMainForm::*Button;
    QWidget* Parent;
    const char* Name;
    QRect Place;
    const Texts::TControl& Words;
    const char* Glyph;
    void (TMainForm::*Handler)();
    bool Opponent; // one of the two opponent buttons: glyph only, and grouped
};

QToolButton* MakeSpeedButton(const TPanelButton& row) {
    auto* button = row.Opponent ? new TGroupButton(row.Parent) : new QToolButton(row.Parent);
    button->setObjectName(QString::fromLatin1(row.Name));
    button->setText(row.Words.Caption);
    button->setToolTip(row.Words.Hint);
    button->setGeometry(row.Place);
    // Never takes the focus from the board: each command has a key of its own.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(row.Words.Name);
    button->setAccessibleDescription(row.Words.Help);
    // The opponent buttons show their glyph alone, a little larger.
    const QSize glyphSize = row.Opponent ? QSize(18, 18) : QSize(16, 16);
    button->setProperty(GlyphName, QString::fromLatin1(row.Glyph));
    button->setIconSize(glyphSize);
    button->setToolButtonStyle(row.Opponent ? Qt::ToolButtonIconOnly
                                            : Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

// The panel's speed buttons, each with its glyph, caption, hint and command.
void TMainForm::CreatePanelButtons() {
    const TPanelButton buttons[] = {
        {&TMainForm::NewBtn, Panel1, "NewBtn", QRect(6, 8, 57, 25), Texts::NewButton, "New",
         &TMainForm::NewBtnClick, false},
        {&TMainForm::AboutBtn, Panel1, "AboutBtn", QRect(6, 40, 57, 25), Texts::AboutButton,
         "About", &TMainForm::AboutBtnClick, false},
        {&TMainForm::HelpBtn, Panel1, "HelpBtn", QRect(6, 72, 57, 25), Texts::HelpButton, "Help",
         &TMainForm::HelpBtnClick, false},
        {&TMainForm::SpeedButton1, Panel1, "SpeedButton1", QRect(6, 104, 57, 25), Texts::ExitButton,
         "Exit", &TMainForm::SpeedButton1Click, false},
        {&TMainForm::VersusPCBtn, Panel1, "VersusPCBtn", QRect(10, 152, 25, 25),
         Texts::VersusComputerButton, "VersusPC", &TMainForm::VersusPCBtnClick, true},
        {&TMainForm::VersusHumanBtn, Panel1, "VersusHumanBtn", QRect(35, 152, 25, 25),
         Texts::VersusHumanButton, "VersusHuman", &TMainForm::VersusHumanBtnClick, true},
        {&TMainForm::ClearBtn, Scores, "ClearBtn", QRect(5, 120, 57, 25), Texts::ClearButton,
         "Clear", &TMainForm::ClearBtnClick, false},
        {&TMainForm::SpeedButton2, Moves, "SpeedButton2", QRect(5, 48, 57, 25), Texts::RollButton,
         "Roll", &TMainForm::SpeedButton2Click, false},
    };
    // Pressing one opponent button releases the other.
    auto* opponents = new QButtonGroup(this);
    for (const TPanelButton& row : buttons) {
        QToolButton* button = MakeSpeedButton(row);
        this->*row.Button = button;
        connect(button, &QToolButton::clicked, this, row.Handler);
        if (row.Opponent) {
            button->setCheckable(true);
            opponents->addButton(button);
        }
    }
    VersusPCBtn->setChecked(true);
    LoadGlyphs();
}

// At the window's pixel ratio; loaded again when it changes.
void TMainForm::LoadGlyphs() {
    for (QToolButton* button : findChildren<QToolButton*>()) {
        const QString name = button->property(GlyphName).toString();
        if (!name.isEmpty()) button->setIcon(Glyph(name, devicePixelRatioF()));
    }
}
