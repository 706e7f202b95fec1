// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

namespace Platform {

// A label found by its object name, at a place in its parent; a place without a size takes the
// size of the text. Without an alignment the label keeps its own.
inline QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect place,
                         Qt::Alignment alignment = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (alignment) label->setAlignment(alignment);
    if (place.isEmpty()) {
        label->move(place.topLeft());
        label->adjustSize();
    } else {
        label->setGeometry(place);
    }
    return label;
}

} // namespace Platform
