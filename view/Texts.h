// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every word the game shows or says, in Turkish: the window's captions, its controls and what a
// screen reader says of them, the messages and boxes, the names of the board's places and the
// sentences told after each event. The platform layer has none of its own; it is given these.
// Some are spelt as the game has always shown them, without Turkish letters, and some end in
// blanks: both are kept byte for byte.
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
// Where the stones stand, spoken: "13'te", "6'da".
inline constexpr const char* AtEnding[10] = {"",   "de", "de", "te", "te",
                                             "te", "da", "de", "de", "da"};
inline const QString AtTen = QStringLiteral("da");
inline const QString AtTwenty = QStringLiteral("de");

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
inline const QString RowEnd = QStringLiteral("Sıranın sonu: %1");
inline const QString And = QStringLiteral(" ve ");
inline const QString ListComma = QStringLiteral(", ");

// Where a held stone may go: told at the pick-up, and in the name of each such place.
inline const QString MayGoTo = QStringLiteral("%1. Gidebileceği yerler: %2");
inline const QString MayGoNowhere = QStringLiteral("%1. Gidebileceği yer yok");
inline const QString TrayTarget = QStringLiteral("toplama");
inline const QString HeldMayGoHere = QStringLiteral("%1. Taş buraya gidebilir");
inline const QString NoStoneToPlay = QStringLiteral("Oynanabilecek taş yok");
inline const QString NoPlaceToGo = QStringLiteral("Taşın gidebileceği başka yer yok");

// What the keys that ask answer: the dice and the turn, the score, the position.
inline const QString ComputersTurn = QStringLiteral("Sıra makinada");
inline const QString DiceLeft = QStringLiteral("%1. Oynanacak zarlar: %2");
inline const QString DiceWait = QStringLiteral("%1. Zar atmak için Enter");
inline const QString ScoreIs = QStringLiteral("Skor: kırmızı %1, mavi %2");
inline const QString SideHas = QStringLiteral("%1: %2");
inline const QString StonesAt = QStringLiteral("%1'%2 %3");
inline const QString OnBar = QStringLiteral("kırıkta %1");
inline const QString BorneOff = QStringLiteral("toplanan %1");
inline const QString NoStonesLeft = QStringLiteral("taş yok");
inline const QString NothingToRepeat = QStringLiteral("Henüz bir şey söylenmedi");

// What the commands did.
inline const QString NewGameVersusComputer =
    QStringLiteral("Yeni oyun, bilgisayara karşı. Sıra sende, zar atmak için Enter");
inline const QString NewGameTwoPlayers =
    QStringLiteral("Yeni oyun, iki kişi. Sıra kırmızıda, zar atmak için Enter");
inline const QString ScoreCleared = QStringLiteral("Skor silindi");
inline const QString AlreadyRolled = QStringLiteral("Zarlar atıldı. Oynanacak zarlar: %1");
inline const QString GameBroughtBack = QStringLiteral("Yarım kalan oyun geri geldi. %1");
inline const QString DiceLost = QStringLiteral("Oynanamayan zarlar: %1");

// The computer's turn in one sentence, told as its playback starts, so that it is heard before
// the turn comes back: "Mavi 6 ve 5 attı: 13'ten 7'ye, 7'den 2'ye".
inline const QString RolledAndPlays = QStringLiteral("%1 %2 ve %3 attı: %4");
inline const QString PlaysOn = QStringLiteral("%1: %2");
inline const QString StepMoved = QStringLiteral("%1'%2 %3'%4");
inline const QString StepEntered = QStringLiteral("kırık taşı %1'%2 soktu");
inline const QString StepBoreOff = QStringLiteral("%1'%2 taş topladı");
inline const QString StepsMoved = QStringLiteral("%1 %2 taş");
inline const QString StepsEntered = QStringLiteral("%3 kırık taşı %1'%2 soktu");
inline const QString StepsBoreOff = QStringLiteral("%1'%2 %3 taş topladı");
inline const QString StepHits = QStringLiteral("%1 kırarak");
// A double's plan made again for a stone more of the same move.
inline const QString OneMoreStone = QStringLiteral("bir taş daha");
inline const QString MoreStones = QStringLiteral("%1 taş daha");
inline const QString Counted[5] = {QString(), QString(), QStringLiteral("iki"),
                                   QStringLiteral("üç"), QStringLiteral("dört")};
inline const QString Won =
    QStringLiteral("Oyun bitti: %1 kazandı, %2 puan. Skor: mavi %3, kırmızı %4");

// The game's name: the application's, and the title of its message boxes.
inline const QString GameName = QStringLiteral("ZelvoTavla");

// The caption: the start, the mode and the side to move during a game ("Zelvo TAVLA( Makinaya
// Karsi ) Sira Sende...   "), the other start and the mode alone once it is over.
inline const QString CaptionInPlay = QStringLiteral("Zelvo TAVLA");
inline const QString CaptionAtEnd = QStringLiteral("ZelvoTAVLA ");
inline const QString ModeVersusComputer = QStringLiteral("( Makinaya Karsi )");
inline const QString ModeTwoPlayers = QStringLiteral("( Iki Kisi  )");
inline const QString TurnOfRed = QStringLiteral(" Sira Sende...   ");
inline const QString TurnOfComputer = QStringLiteral(" Makina Düsünüyor...");
inline const QString TurnOfBlue = QStringLiteral(" Makina Oynuyor..."); // two players, too

// A control of the window: what it shows, its hint, and what a screen reader says of it (its
// name, then what it does).
struct TControl {
    QString Caption = {};
    QString Hint = {};
    QString Name = {};
    QString Help = {};
};

inline const TControl BoardControl{
    .Name = QStringLiteral("Tavla tahtası"),
    .Help =
        QStringLiteral("Oklarla bir hane seç; PageDown ve PageUp oynanabilecek bir taşa, taş "
                       "eldeyken gidebileceği bir yere atlar. Enter ya da boşluk zar atar, taşı "
                       "alır ve koyar; Esc taşı yerine koyar. Z zarları ve sırayı, S skoru, T "
                       "taşların yerlerini söyler; Y son cümleyi yineler. Komutların tuşları "
                       "için F1."),
};
inline const TControl BoardFrame{
    .Name = QStringLiteral("Tahta"),
};
inline const TControl Panel{
    .Name = QStringLiteral("Komutlar"),
};
inline const TControl NewButton{
    .Caption = QStringLiteral("Ye!"),
    .Hint = QStringLiteral("Yeni... "),
    .Name = QStringLiteral("Yeni oyun"),
    .Help = QStringLiteral("Yeni bir oyun başlatır (Ctrl+N)"),
};
inline const TControl AboutButton{
    .Caption = QStringLiteral("Bilgi"),
    .Hint = QStringLiteral("Bilgi..."),
    .Name = QStringLiteral("Bilgi"),
    .Help = QStringLiteral("Oyun hakkında bilgi (Ctrl+I)"),
};
inline const TControl HelpButton{
    .Caption = QStringLiteral("Not "),
    .Hint = QStringLiteral("NOT "),
    .Name = QStringLiteral("Yardım"),
    .Help = QStringLiteral("Yardım notunu açar (F1)"),
};
inline const TControl ExitButton{
    .Caption = QStringLiteral("Çik!"),
    .Hint = QStringLiteral("Tavlayi Kapar! "),
    .Name = QStringLiteral("Çık"),
    .Help = QStringLiteral("Tavlayı kapatır, önce sorar (Ctrl+Q)"),
};
inline const TControl OpponentLabel{
    .Caption = QStringLiteral("Karsi:  "),
    .Name = QStringLiteral("Karşı:"),
};
inline const TControl VersusComputerButton{
    .Hint = QStringLiteral("Bilgisayar Rakip "),
    .Name = QStringLiteral("Bilgisayara karşı"),
    .Help = QStringLiteral("Bilgisayar rakip: yeni oyun başlar (Ctrl+B)"),
};
inline const TControl VersusHumanButton{
    .Hint = QStringLiteral("Insan Rakip   "),
    .Name = QStringLiteral("İki kişi"),
    .Help = QStringLiteral("İnsan rakip: yeni oyun başlar (Ctrl+K)"),
};
inline const TControl ScoresBox{
    .Caption = QStringLiteral("Skor "),
    .Name = QStringLiteral("Skor"),
};
inline const TControl BlueLabel{
    .Caption = QStringLiteral("Mavi"),
    .Name = QStringLiteral("Mavi"),
};
inline const TControl RedLabel{
    .Caption = QStringLiteral("Sen"),
    .Name = QStringLiteral("Sen"),
};
inline const TControl ClearButton{
    .Caption = QStringLiteral("Sil  "),
    .Hint = QStringLiteral("Skoru Sil "),
    .Name = QStringLiteral("Skoru sil"),
    .Help = QStringLiteral("Skoru sıfırlar (Ctrl+Delete)"),
};
inline const TControl DiceBox{
    .Caption = QStringLiteral("Zar: "),
    .Name = QStringLiteral("Zar"),
};
inline const TControl RollButton{
    .Caption = QStringLiteral(" At! "),
    .Hint = QStringLiteral("Zar AT!  "),
    .Name = QStringLiteral("Zar at"),
    .Help = QStringLiteral("Zar atar (Ctrl+R, ya da tahtada Enter)"),
};
inline const TControl SpeedBar{
    .Hint = QStringLiteral("Makina Oynama Hizi "),
    .Name = QStringLiteral("Makinanın oynama hızı"),
    .Help = QStringLiteral("Makinanın hamlelerini gösterme hızı (Ctrl+- yavaş, Ctrl++ hızlı)"),
};

// What the labels that change are named: the score and the dice still to play.
inline const QString BlueScore = QStringLiteral("Mavi: %1 puan");
inline const QString RedScore = QStringLiteral("Kırmızı: %1 puan");
inline const QString DiceToPlay = QStringLiteral("Oynanacak zarlar: %1");
inline const QString NoDiceToPlay = QStringLiteral("Oynanacak zar yok");

// The messages of the information boxes, and the closing question.
inline const QString RollFirst = QStringLiteral("Lütfen Zar Atin!");
inline const QString BarFirst = QStringLiteral("Önce Kirigini Oynaman Gerek!  ");
inline const QString CannotPlayThat = QStringLiteral("Bunu oynayamazsin !!!     ");
inline const QString ComputerCannotMove = QStringLiteral("Bilgisayar Oynayamiyo!");
inline const QString YouCannotMove = QStringLiteral("Gele,koçum gele!");
inline const QString CloseQuestion = QStringLiteral("Tavlayi Kapamak Istiyormusunuz?");
inline const QString HelpNotOpened = QStringLiteral("Yardim Dosyasi Açilamadi!\n%1\n(%2)");
inline const QString HelpFileMissing = QStringLiteral("dosya yok");

// The settings file: a headline, the file, the reason in brackets.
inline const QString SettingsNotSaved = QStringLiteral("Ayarlar Kaydedilemedi!");
inline const QString SettingsNotRead = QStringLiteral("Ayarlar Okunamadı!");
inline const QString DefaultsUsed =
    QStringLiteral("Oyun varsayılan ayarlarla başladı; dosya olduğu gibi kalacak.");
inline const QString NoWritePermission = QStringLiteral("Yazma izni yok.");
inline const QString NoReadPermission = QStringLiteral("Okuma izni yok.");
inline const QString DiskFull = QStringLiteral("Diskte yer kalmadı.");
inline const QString ReadOnlyFileSystem = QStringLiteral("Dosya sistemi salt okunur.");
inline const QString NotRegularFile = QStringLiteral("Bu, normal bir dosya değil.");
inline const QString FileTooLarge = QStringLiteral("Dosya 1 MB sınırını aşıyor.");
inline const QString FileUnreadable = QStringLiteral("Dosya okunamadı.");
inline const QString FileInFolderPath = QStringLiteral("Klasörün yerinde bir dosya var.");
inline const QString NoHomeFolder = QStringLiteral("Kullanıcının ev klasörü bulunamadı.");
inline const QString FileNotWritten = QStringLiteral("Dosya yazılamadı.");
inline const QString ForeignLink = QStringLiteral("Bu bağlantı başka bir kullanıcıya ait.");

// The game in progress whose file cannot be used: a headline, the file, the reason in
// brackets, then where the game goes instead.
inline const QString KeptGameNotUsed = QStringLiteral("Yarım Kalan Oyun Kullanılamadı!");
inline const QString KeptGameGoesTo =
    QStringLiteral("Dosya olduğu gibi kalacak; oyun bundan sonra şurada saklanacak:\n%1");
inline const QString KeptGameNotKept =
    QStringLiteral("Dosya olduğu gibi kalacak; bu çalışmada oyun saklanmayacak.");

// The boxes' buttons.
inline const QString Ok = QStringLiteral("Tamam");
inline const QString Yes = QStringLiteral("Evet");
inline const QString Cancel = QStringLiteral("İptal");

// The end-of-game box: its title, a salutation and the result.
inline const QString WinnerTitle = QStringLiteral("Winner");
inline const QString Congratulations = QStringLiteral("Tebrikler !     ");
inline const QString NotBeatingMe = QStringLiteral("Sen Sarmadin Beni!");
inline const QString ResultPlaceholder = QStringLiteral("Oyuncu");
inline const QString RedWonOne = QStringLiteral("Yendin : 1 puan ");
inline const QString RedWonTwo = QStringLiteral("Yendiniz        : 2 puanla");
inline const QString RedWonThree = QStringLiteral("Yendiniz            : 3 puanla");
inline const QString BlueWonOne = QStringLiteral("Yenildin: 1 puan ");
inline const QString BlueWonTwo = QStringLiteral("Makina Sizi Yendi: 2 puanla");
inline const QString BlueWonThree = QStringLiteral("Makina Sizi Yendi    : 3 puanla");

// The About box.
inline const QString AboutTitle = QStringLiteral("Bilgi");
inline const QString ProductName = QStringLiteral("ZelvoTAVLA");
inline const QString ProductVersion = QStringLiteral("Version 1.0");
inline const QString AboutNotices[5] = {
    QStringLiteral("Türk tavlasi: makinaya karsi ya da iki kisi."),
    QStringLiteral("Iyi eglenceler!"),
    QStringLiteral("Zarlar adil atilir, makina hile yapmaz."),
    QStringLiteral("Qt 6 ile yazildi."),
    QStringLiteral("Skor her oyunda saklanir."),
};

// What a listener hears of the window, its boxes and the texts on them, in proper Turkish; the
// screen keeps the texts above byte for byte.
inline const QString WindowVersusComputer = QStringLiteral("Zelvo Tavla, bilgisayara karşı. %1");
inline const QString WindowTwoPlayers = QStringLiteral("Zelvo Tavla, iki kişi. %1");
inline const QString WinnerSpokenTitle = QStringLiteral("Oyun bitti");
inline const QString AboutSpokenTitle = QStringLiteral("Zelvo Tavla hakkında");
struct TSpoken {
    QString Shown;
    QString Said;
};
inline const TSpoken SpokenTexts[] = {
    {RollFirst, QStringLiteral("Lütfen zar at.")},
    {BarFirst, QStringLiteral("Önce kırık taşını oynaman gerek.")},
    {CannotPlayThat, QStringLiteral("Bunu oynayamazsın.")},
    {ComputerCannotMove, QStringLiteral("Bilgisayar oynayamıyor.")},
    {YouCannotMove, QStringLiteral("Gele, koçum gele!")},
    {CloseQuestion, QStringLiteral("Tavlayı kapatmak istiyor musunuz?")},
    {Congratulations, QStringLiteral("Tebrikler!")},
    {NotBeatingMe, QStringLiteral("Sen sarmadın beni!")},
    {RedWonOne, QStringLiteral("Yendin: 1 puan.")},
    {RedWonTwo, QStringLiteral("Yendiniz: 2 puanla.")},
    {RedWonThree, QStringLiteral("Yendiniz: 3 puanla.")},
    {BlueWonOne, QStringLiteral("Yenildin: 1 puan.")},
    {BlueWonTwo, QStringLiteral("Makina sizi yendi: 2 puanla.")},
    {BlueWonThree, QStringLiteral("Makina sizi yendi: 3 puanla.")},
    {ProductName, QStringLiteral("Zelvo Tavla")},
    {ProductVersion, QStringLiteral("Sürüm 1.0")},
    {AboutNotices[0], QStringLiteral("Türk tavlası: makinaya karşı ya da iki kişi.")},
    {AboutNotices[1], QStringLiteral("İyi eğlenceler!")},
    {AboutNotices[2], QStringLiteral("Zarlar adil atılır, makina hile yapmaz.")},
    {AboutNotices[3], QStringLiteral("Qt 6 ile yazıldı.")},
    {AboutNotices[4], QStringLiteral("Skor her oyunda saklanır.")},
};
// A text of the screen as a listener should hear it: its own words in proper Turkish, or the
// text itself without the blanks that pad it.
inline QString Spoken(const QString& shown) {
    for (const TSpoken& text : SpokenTexts)
        if (text.Shown == shown) return text.Said;
    return shown.trimmed();
}

} // namespace Texts
