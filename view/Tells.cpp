// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Tells.h"
#include "app/Main.h"

#include "platform/access/AccessibleImage.h"
#include "platform/access/Announcer.h"
#include "view/BoardGeometry.h"
#include "view/Texts.h"

#include <algorithm>
#include <cstdlib>

namespace {

QString SideOf(uint8_t C) {
    return C == Red ? Texts::RedSide : Texts::BlueSide;
}

QString StonesOf(uint8_t C) {
    return C == Red ? Texts::RedStones : Texts::BlueStones;
}

enum class TCase { From, To, At };

// The ending a point's number takes after its apostrophe, as it is spoken.
QString Ending(int16_t P, TCase grammaticalCase) {
    const int digit = P % 10;
    // Each array indexed on its own: built by GCC 12 with -fsanitize=undefined, indexing the
    // chosen array gave empty endings.
    switch (grammaticalCase) {
    case TCase::From:
        if (P == 10) return Texts::FromTen;
        if (P == 20) return Texts::FromTwenty;
        return QString::fromLatin1(Texts::FromEnding[digit]);
    case TCase::To:
        if (P == 10) return Texts::ToTen;
        if (P == 20) return Texts::ToTwenty;
        return QString::fromLatin1(Texts::ToEnding[digit]);
    case TCase::At:
        break;
    }
    if (P == 10) return Texts::AtTen;
    if (P == 20) return Texts::AtTwenty;
    return QString::fromLatin1(Texts::AtEnding[digit]);
}

bool SameMove(const TMove& a, const TMove& b) {
    return a.From == b.From && a.To == b.To;
}

// One step of the computer's turn, for `same` stones: "13'ten 7'ye", "20'den üç taş topladı".
QString StepWords(const TMove& M, int16_t same) {
    const QString count = Texts::Counted[same];
    if (M.From == BlueBar) {
        const QString to = Ending(M.To, TCase::To);
        return same == 1 ? Texts::StepEntered.arg(M.To).arg(to)
                         : Texts::StepsEntered.arg(M.To).arg(to).arg(count);
    }
    const QString from = Ending(M.From, TCase::From);
    if (M.To == BlueTray)
        return same == 1 ? Texts::StepBoreOff.arg(M.From).arg(from)
                         : Texts::StepsBoreOff.arg(M.From).arg(from).arg(count);
    const QString step =
        Texts::StepMoved.arg(M.From).arg(from).arg(M.To).arg(Ending(M.To, TCase::To));
    return same == 1 ? step : Texts::StepsMoved.arg(step, count);
}

// "6", "6 ve 3", "4, 4 ve 4": quicker to hear than commas alone.
QString SpokenList(const QStringList& items) {
    if (items.size() < 2) return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(Texts::ListComma) + Texts::And +
           items.last();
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

// While a stone is held, each place it may go says so in its name.
QString TMainForm::PlaceName(int16_t P) const {
    const TPointInfo& place = Points[P];
    const QString name =
        place.Count == 0 || place.Color == NoColor
            ? Texts::PlaceEmpty.arg(PlaceTitle(P))
            : Texts::PlaceStones.arg(PlaceTitle(P)).arg(place.Count).arg(StonesOf(place.Color));
    return StoneHeld() && Accepts(P) ? Texts::HeldMayGoHere.arg(name) : name;
}

bool TMainForm::StoneHeld() const {
    return Board->Parts.Selected >= 0;
}

void TMainForm::Tell(const QString& sentence) {
    Platform::Announce(*this, sentence);
}

QString TMainForm::TurnWords() const {
    if (ComputerMode) return BlueTurn ? Texts::ComputersTurn : Texts::YourTurn;
    return Texts::TurnOf.arg(BlueTurn ? Texts::BlueToMove : Texts::RedToMove);
}

QString TMainForm::FreeDice() const {
    QStringList values;
    for (int i = 1; i <= 4; ++i)
        if (!Dice[i].Used) values << QString::number(Dice[i].Value);
    return SpokenList(values);
}

QString TMainForm::DiceSentence() const {
    if (GameOver) return Texts::GameIsOver;
    if (MovesLeft == 0) return Texts::DiceWait.arg(TurnWords());
    return Texts::DiceLeft.arg(TurnWords(), FreeDice());
}

QString TMainForm::ScoreSentence() const {
    return Texts::ScoreIs.arg(RedWins).arg(BlueWins);
}

// Each side's stacks by point number, then its bar and its tray where they hold stones.
QString TMainForm::PositionSentence() const {
    QStringList sides;
    for (const uint8_t C : {Red, Blue}) {
        QStringList stacks;
        for (int16_t P = 1; P <= 24; ++P)
            if (Points[P].Color == C && Points[P].Count > 0)
                stacks << Texts::StonesAt.arg(P).arg(Ending(P, TCase::At)).arg(Points[P].Count);
        const int16_t bar = C == Red ? RedBar : BlueBar;
        const int16_t tray = C == Red ? RedTray : BlueTray;
        if (Points[bar].Count > 0) stacks << Texts::OnBar.arg(Points[bar].Count);
        if (Points[tray].Count > 0) stacks << Texts::BorneOff.arg(Points[tray].Count);
        if (stacks.isEmpty()) stacks << Texts::NoStonesLeft;
        sides << Texts::SideHas.arg(SideOf(C), stacks.join(Texts::ListComma));
    }
    return sides.join(QStringLiteral(". "));
}

// The held stone's places, nearest first, each once though two dice lead there.
QString TMainForm::TargetsSentence(int16_t P) const {
    QList<int16_t> places;
    for (int i = 1; i <= 4; ++i)
        if (Targets[i].Point != NoTarget && !places.contains(Targets[i].Point))
            places << Targets[i].Point;
    const auto distance = [P](int16_t T) { return std::abs(T - P); };
    std::sort(places.begin(), places.end(),
              [&](int16_t a, int16_t b) { return distance(a) < distance(b); });
    QStringList names;
    for (const int16_t T : places)
        names << (T == RedTray || T == BlueTray ? Texts::TrayTarget : QString::number(T));
    const QString holding = Texts::Holding.arg(PlaceTitle(P));
    return names.isEmpty() ? Texts::MayGoNowhere.arg(holding)
                           : Texts::MayGoTo.arg(holding, SpokenList(names));
}

// A roll asked for when none may be made.
void TMainForm::TellNoRoll() {
    if (!Platform::ScreenReaderListening()) return;
    if (GameOver)
        Tell(Texts::GameIsOver);
    else if (ComputerPlaying)
        Tell(Texts::ComputerIsPlaying);
    else
        Tell(Texts::AlreadyRolled.arg(FreeDice()));
}

void TMainForm::TellLostDice() {
    if (!Platform::ScreenReaderListening()) return;
    if (ComputerRollUntold)
        Tell(Texts::Rolled.arg(Texts::BlueSide).arg(Dice[1].Value).arg(Dice[2].Value));
    ComputerRollUntold = false;
    Tell(Texts::DiceLost.arg(FreeDice()));
}

// The plan the playback is about to show, in the order it plays it; a stone that hits is told
// by the board as the plan finds it, and equal moves in a row (a double's) are counted.
void TMainForm::TellPlan() {
    if (!Platform::ScreenReaderListening() || !ComputerPlaying || !Timer1->isActive()) return;
    QStringList steps;
    QList<int16_t> reached;
    bool onlyMore = false;
    for (int16_t k = PlanCount; k >= 1;) {
        const TMove M = Plan[k];
        const bool hit =
            Points[M.To].Color == Red && Points[M.To].Count == 1 && !reached.contains(M.To);
        int16_t same = 1;
        while (!hit && k - same >= 1 && SameMove(Plan[k - same], M)) ++same;
        for (int16_t i = 0; i < same; ++i) reached << M.To;
        // A double played one plan at a time: a stone more of the move just told is counted.
        const bool more = k == PlanCount && !ComputerRollUntold && SameMove(M, LastToldMove);
        onlyMore = more && same == k;
        k -= same;
        LastToldMove = M;
        if (more)
            steps << (same == 1 ? Texts::OneMoreStone
                                : Texts::MoreStones.arg(Texts::Counted[same]));
        else
            steps << (hit ? Texts::StepHits.arg(StepWords(M, same)) : StepWords(M, same));
    }
    const QString moves = steps.join(Texts::ListComma);
    if (ComputerRollUntold)
        Tell(Texts::RolledAndPlays.arg(Texts::BlueSide)
                 .arg(Dice[1].Value)
                 .arg(Dice[2].Value)
                 .arg(moves));
    else
        Tell(onlyMore ? moves : Texts::PlaysOn.arg(Texts::BlueSide, moves));
    ComputerRollUntold = false;
}

void TMainForm::TellRoll() {
    if (!Platform::ScreenReaderListening()) return;
    // The computer's roll is told with its moves.
    ComputerRollUntold = ComputerPlaying;
    if (ComputerRollUntold) return;
    Tell(Texts::Rolled.arg(SideOf(BlueTurn ? Blue : Red)).arg(Dice[1].Value).arg(Dice[2].Value));
}

void TMainForm::TellMove(int16_t From, int16_t To, uint8_t Mover, bool hit) {
    if (!Platform::ScreenReaderListening() || ComputerPlaying) return;
    const QString side = SideOf(Mover);
    QString sentence;
    if (From == BlueBar || From == RedBar)
        sentence = Texts::Entered.arg(side).arg(To).arg(Ending(To, TCase::To));
    else if (To == RedTray || To == BlueTray)
        sentence = Texts::BoreOff.arg(side).arg(From).arg(Ending(From, TCase::From));
    else
        sentence = Texts::Moved.arg(side)
                       .arg(From)
                       .arg(Ending(From, TCase::From))
                       .arg(To)
                       .arg(Ending(To, TCase::To));
    if (hit) sentence += Texts::AndHit.arg(StonesOf(Mover == Red ? Blue : Red));
    Tell(sentence);
}

void TMainForm::TellTurn() {
    LastToldMove = {};
    if (!Platform::ScreenReaderListening() || (BlueTurn && ComputerMode)) return;
    if (ComputerMode)
        Tell(Texts::YourTurn);
    else
        Tell(Texts::TurnOf.arg(BlueTurn ? Texts::BlueToMove : Texts::RedToMove));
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
