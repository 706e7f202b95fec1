// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Tells.h"
#include "app/Main.h"

#include "platform/access/AccessibleImage.h"
#include "platform/access/Announcer.h"
#include "view/BoardGeometry.h"
#include "view/Texts.h"

namespace {

QString SideOf(uint8_t C) {
    return C == Red ? Texts::RedSide : Texts::BlueSide;
}

QString StonesOf(uint8_t C) {
    return C == Red ? Texts::RedStones : Texts::BlueStones;
}

// The ending a point's number takes after its apostrophe, as it is spoken.
QString Ending(int16_t P, bool from) {
    if (P == 10) return from ? Texts::FromTen : Texts::ToTen;
    if (P == 20) return from ? Texts::FromTwenty : Texts::ToTwenty;
    // Each array indexed on its own: built by GCC 12 with -fsanitize=undefined, indexing the
    // chosen array gave empty endings.
    const int digit = P % 10;
    return QString::fromLatin1(from ? Texts::FromEnding[digit] : Texts::ToEnding[digit]);
}

} // namespace

QString PlaceTitle(int16_t P) {
    switch (P) {
    case RedTray:
        return Texts::RedTrayName;
    case BlueTray:
        return Texts::BlueTrayName;
    case RedBar:
        return Texts::RedBarName;
    case BlueBar:
        return Texts::BlueBarName;
    default:
        return Texts::PointName.arg(P);
    }
}

QString TMainForm::PlaceName(int16_t P) const {
    const TPointInfo& place = Points[P];
    if (place.Count == 0 || place.Color == NoColor) return Texts::PlaceEmpty.arg(PlaceTitle(P));
    return Texts::PlaceStones.arg(PlaceTitle(P)).arg(place.Count).arg(StonesOf(place.Color));
}

void TMainForm::Tell(const QString& sentence) {
    Platform::Announce(*this, sentence);
}

void TMainForm::TellRoll() {
    if (!Platform::ScreenReaderListening()) return;
    Tell(Texts::Rolled.arg(SideOf(BlueTurn ? Blue : Red)).arg(Dice[1].Value).arg(Dice[2].Value));
}

void TMainForm::TellMove(int16_t From, int16_t To, uint8_t Mover, bool hit) {
    if (!Platform::ScreenReaderListening()) return;
    const QString side = SideOf(Mover);
    QString sentence;
    if (From == BlueBar || From == RedBar)
        sentence = Texts::Entered.arg(side).arg(To).arg(Ending(To, false));
    else if (To == RedTray || To == BlueTray)
        sentence = Texts::BoreOff.arg(side).arg(From).arg(Ending(From, true));
    else
        sentence =
            Texts::Moved.arg(side).arg(From).arg(Ending(From, true)).arg(To).arg(Ending(To, false));
    if (hit) sentence += Texts::AndHit.arg(StonesOf(Mover == Red ? Blue : Red));
    Tell(sentence);
}

void TMainForm::TellTurn() {
    if (!Platform::ScreenReaderListening() || (BlueTurn && ComputerMode)) return;
    if (ComputerMode)
        Tell(Texts::YourTurn);
    else
        Tell(Texts::TurnOf.arg(BlueTurn ? Texts::BlueToMove : Texts::RedToMove));
}

void TMainForm::TellRefusal(const QString& message) {
    if (Platform::ScreenReaderListening()) Tell(message.trimmed());
}

void TMainForm::TellWinner(uint8_t winner, int16_t points) {
    if (!Platform::ScreenReaderListening()) return;
    Tell(Texts::Won.arg(SideOf(winner)).arg(points).arg(BlueWins).arg(RedWins));
}

// Only the places whose stones changed since the last time are told again; the first time
// after a screen reader came, all of them, since it may have read the names before.
void TMainForm::TellChangedPlaces() {
    if (!Platform::ScreenReaderListening()) return;
    PlaceNamesTold.resize(BoardGeometry::PlaceCount);
    for (int i = 0; i < BoardGeometry::PlaceCount; ++i) {
        const QString name = PlaceName(PlaceInOrder(i));
        if (name == PlaceNamesTold[i]) continue;
        PlaceNamesTold[i] = name;
        Platform::TellPartRenamed(*Board, i);
    }
}
