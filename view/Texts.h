// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The words the game says to a player who listens or plays from the keyboard: the names of
// the board's places and of the window's controls, and the sentences told after each event.
namespace Texts {

// The sides, as a name and as a word for a stone's colour.
inline const QString RedSide = QStringLiteral("Kırmızı");
inline const QString BlueSide = QStringLiteral("Mavi");
inline const QString RedStones = QStringLiteral("kırmızı");
inline const QString BlueStones = QStringLiteral("mavi");

// The places, and what stands on them: "8. hane: 3 kırmızı taş".
inline const QString PointName = QStringLiteral("%1. hane");
inline const QString RedBarName = QStringLiteral("Kırmızının kırık taşları");
inline const QString BlueBarName = QStringLiteral("Mavinin kırık taşları");
inline const QString RedTrayName = QStringLiteral("Kırmızının topladığı taşlar");
inline const QString BlueTrayName = QStringLiteral("Mavinin topladığı taşlar");
inline const QString PlaceEmpty = QStringLiteral("%1: boş");
inline const QString PlaceStones = QStringLiteral("%1: %2 %3 taş");

// The case endings a point's number takes after its apostrophe when spoken: "13'ten", "7'ye".
// Indexed by the number's last digit; 10 and 20 end in words of their own.
inline constexpr const char* FromEnding[10] = {"",    "den", "den", "ten", "ten",
                                               "ten", "dan", "den", "den", "dan"};
inline constexpr const char* ToEnding[10] = {"", "e", "ye", "e", "e", "e", "ya", "ye", "e", "a"};
inline const QString FromTen = QStringLiteral("dan");
inline const QString ToTen = QStringLiteral("a");
inline const QString FromTwenty = QStringLiteral("den");
inline const QString ToTwenty = QStringLiteral("ye");

// Told as they happen.
inline const QString Rolled = QStringLiteral("%1 zar attı: %2 ve %3");
inline const QString Moved = QStringLiteral("%1 %2'%3 %4'%5 oynadı");
inline const QString Entered = QStringLiteral("%1 kırık taşı %2'%3 soktu");
inline const QString BoreOff = QStringLiteral("%1 %2'%3 taş topladı");
inline const QString AndHit = QStringLiteral(" ve %1 taşı kırdı");
inline const QString YourTurn = QStringLiteral("Sıra sende");
inline const QString TurnOf = QStringLiteral("Sıra %1");
inline const QString RedToMove = QStringLiteral("kırmızıda");
inline const QString BlueToMove = QStringLiteral("mavide");
inline const QString Holding = QStringLiteral("Taş elde: %1");
inline const QString PutBack = QStringLiteral("Taş yerine kondu");
inline const QString CannotGoThere = QStringLiteral("Taş oraya gidemez, yerine kondu");
inline const QString NothingToTake = QStringLiteral("Burada oynayabileceğin taş yok");
inline const QString ComputerIsPlaying = QStringLiteral("Makina oynuyor");
inline const QString GameIsOver = QStringLiteral("Oyun bitti. Yeni oyun için Ctrl+N");
inline const QString SpeedIs = QStringLiteral("Makinanın hızı: %%1");
inline const QString Won =
    QStringLiteral("Oyun bitti: %1 kazandı, %2 puan. Skor: mavi %3, kırmızı %4");

// The window's controls, for a screen reader: name, then what the control does.
inline const QString BoardName = QStringLiteral("Tavla tahtası");
inline const QString BoardHelp = QStringLiteral(
    "Oklarla bir hane seç. Enter ya da boşluk zar atar, taşı alır ve koyar; Esc taşı yerine "
    "koyar. Komutların tuşları için F1.");
inline const QString BoardFrameName = QStringLiteral("Tahta");
inline const QString PanelName = QStringLiteral("Komutlar");
inline const QString OpponentLabelName = QStringLiteral("Karşı:");
inline const QString ScoresName = QStringLiteral("Skor");
inline const QString BlueLabelName = QStringLiteral("Mavi");
inline const QString RedLabelName = QStringLiteral("Sen");
inline const QString BlueScore = QStringLiteral("Mavi: %1 puan");
inline const QString RedScore = QStringLiteral("Kırmızı: %1 puan");
inline const QString DiceName = QStringLiteral("Zar");
inline const QString DiceToPlay = QStringLiteral("Oynanacak zarlar: %1");
inline const QString NoDiceToPlay = QStringLiteral("Oynanacak zar yok");
inline const QString NewGameName = QStringLiteral("Yeni oyun");
inline const QString NewGameHelp = QStringLiteral("Yeni bir oyun başlatır (Ctrl+N)");
inline const QString AboutName = QStringLiteral("Bilgi");
inline const QString AboutHelp = QStringLiteral("Oyun hakkında bilgi (Ctrl+I)");
inline const QString HelpName = QStringLiteral("Yardım");
inline const QString HelpHelp = QStringLiteral("Yardım notunu açar (F1)");
inline const QString ExitName = QStringLiteral("Çık");
inline const QString ExitHelp = QStringLiteral("Tavlayı kapatır, önce sorar (Ctrl+Q)");
inline const QString VersusComputerName = QStringLiteral("Bilgisayara karşı");
inline const QString VersusComputerHelp =
    QStringLiteral("Bilgisayar rakip: yeni oyun başlar (Ctrl+B)");
inline const QString VersusHumanName = QStringLiteral("İki kişi");
inline const QString VersusHumanHelp = QStringLiteral("İnsan rakip: yeni oyun başlar (Ctrl+K)");
inline const QString ClearName = QStringLiteral("Skoru sil");
inline const QString ClearHelp = QStringLiteral("Skoru sıfırlar (Ctrl+Delete)");
inline const QString RollName = QStringLiteral("Zar at");
inline const QString RollHelp = QStringLiteral("Zar atar (Ctrl+R, ya da tahtada Enter)");
inline const QString SpeedName = QStringLiteral("Makinanın oynama hızı");
inline const QString SpeedHelp =
    QStringLiteral("Makinanın hamlelerini gösterme hızı (Ctrl+- yavaş, Ctrl++ hızlı)");

} // namespace Texts
