// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Windlg.h"

#include "platform/widgets/WindowPlace.h"
#include "view/Texts.h"

#include <QFont>
#include <QStyle>

namespace {
QLabel* CenteredLabel(QWidget* parent, const QString& name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    return label;
}
} // namespace

TWinner::TWinner(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Winner"));
    setWindowTitle(Texts::WinnerTitle);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
    setFixedSize(364, 107);

    Salutation = CenteredLabel(this, QStringLiteral("Salutation"), Texts::Congratulations,
                               QRect(14, 8, 337, 18));
    Player = CenteredLabel(this, QStringLiteral("Player"), Texts::ResultPlaceholder,
                           QRect(14, 29, 337, 20));
    static const QIcon okGlyph = style()->standardIcon(QStyle::SP_DialogOkButton);
    BitBtn1 = new QPushButton(okGlyph, Texts::Ok, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(141, 64, 81, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    Platform::CentreOnScreen(*this);
}
