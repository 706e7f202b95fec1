// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/KeyPlay.h"

#include "view/BoardGeometry.h"

#include <QTest>

namespace KeyPlay {

void Press(TMainForm& form, Qt::Key key) {
    QTest::keyClick(form.Board, key);
}

void MarkTo(TMainForm& form, int16_t place) {
    using BoardGeometry::PlacesInRow;
    const int target = OrderOfPlace(place);
    const int from = OrderOfPlace(form.ChosenPlace);
    // One key press is enough to change rows, as orders below PlacesInRow form the upper row and
    // the rest the lower.
    if (from / PlacesInRow != target / PlacesInRow)
        Press(form, target < PlacesInRow ? Qt::Key_Up : Qt::Key_Down);
    // The steps are counted from the column before the row change, so this relies on Up and Down
    // keeping the column.
    const int step = target % PlacesInRow - from % PlacesInRow;
    for (int i = 0; i < std::abs(step); ++i) Press(form, step > 0 ? Qt::Key_Right : Qt::Key_Left);
}

void EnterOn(TMainForm& form, int16_t place) {
    MarkTo(form, place);
    Press(form, Qt::Key_Return);
}

} // namespace KeyPlay
