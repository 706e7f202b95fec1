// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include "app/About.h"
#include "computer/PlaybackSpeed.h"
#include "platform/access/AccessibleImage.h"
#include "platform/access/AccessibleRoles.h"
#include "platform/access/Announcer.h"
#include "platform/files/BackgroundFile.h"
#include "platform/system/Random.h"
#include "platform/widgets/GroupBox.h"
#include "platform/widgets/HelpViewer.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/LineFrame.h"
#include "platform/widgets/ModalBoxes.h"
#include "platform/widgets/WindowPlace.h"
#include "view/BoardColors.h"
#include "view/Fonts.h"
#include "view/StatusTexts.h"
#include "view/Texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <memory>

namespace {

// Labels reach to the right edge of their group box, so a changing text never needs resizing.
QRect AcrossBox(const QWidget* box, int x, int y) {
    return QRect(x, y, box->width() - x - 2, 16);
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MainForm"));
    Platform::InstallAccessibleRoles();
    Platform::SetBoxButtons({Texts::Ok, Texts::Yes, Texts::Cancel});
    CreateComponents();
    CreateHiddenPictures();
    NameComponents();
    InstallShortcuts();
    // Key preview: the form sees every key of its window before the control that has the focus.
    qApp->installEventFilter(this);
    // A session manager may end the program without another word once the data is saved.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { WriteSettings(); });
    ResumeSoon.setSingleShot(true);
    ResumeSoon.setInterval(0);
    connect(&ResumeSoon, &QTimer::timeout, this, [this] { ResumeTurn(); });
    // A screen reader cuts off what it is saying when it presents the window and its focus.
    constexpr int AfterTheWindowIsPresented = 1500; // ms
    KeysSoon.setSingleShot(true);
    KeysSoon.setInterval(AfterTheWindowIsPresented);
    connect(&KeysSoon, &QTimer::timeout, this, [this] { Tell(Texts::BoardControl.Help); });
    KeepSizeSoon.setSingleShot(true);
    KeepSizeSoon.setInterval(0);
    connect(&KeepSizeSoon, &QTimer::timeout, this, [this] { Platform::KeepFixedSize(*this); });
    FormCreate();
}

// The child controls are still alive here, because QWidget's destructor deletes them only after
// this body. The save depends on that, as it reads the speed from the scroll bar.
TMainForm::~TMainForm() {
    FormDestroy();
}

void TMainForm::CreateComponents() {
    Panel2 = new Platform::TLineFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Board = new Platform::TImage(Panel2, QStringLiteral("Board"), 561, 453, BoardColors::Aqua);
    Board->OnDblClick = [this] { SpeedButton2Click(); };

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFont(GameFont(12));

    Scores = new Platform::TGroupBox(Texts::ScoresBox.Caption, Panel1);
    Scores->setObjectName(QStringLiteral("Scores"));
    Scores->setGeometry(1, 184, 67, 153);
    Label2 = Platform::MakeLabel(Scores, QStringLiteral("Label2"), Texts::BlueLabel.Caption,
                                 AcrossBox(Scores, 8, 24));
    BlueWinsLbl = Platform::MakeLabel(Scores, QStringLiteral("BlueWinsLbl"), QString(),
                                      AcrossBox(Scores, 8, 46));
    Label3 = Platform::MakeLabel(Scores, QStringLiteral("Label3"), Texts::RedLabel.Caption,
                                 AcrossBox(Scores, 8, 72));
    RedWinsLbl = Platform::MakeLabel(Scores, QStringLiteral("RedWinsLbl"), QString(),
                                     AcrossBox(Scores, 8, 94));

    Moves = new Platform::TGroupBox(Texts::DiceBox.Caption, Panel1);
    Moves->setObjectName(QStringLiteral("Moves"));
    Moves->setGeometry(1, 344, 67, 81);
    MovesLbl =
        Platform::MakeLabel(Moves, QStringLiteral("MovesLbl"), QString(), AcrossBox(Moves, 7, 24));

    CreatePanelButtons();

    Label1 = new QLabel(Texts::OpponentLabel.Caption, Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(13, 136);
    Label1->adjustSize();

    ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(3, 432, 67, 17);
    ScrollBar1->setFocusPolicy(Qt::NoFocus);
    ScrollBar1->setToolTip(Texts::SpeedBar.Hint);
    ScrollBar1->setRange(PlaybackSpeed::Slowest, PlaybackSpeed::Fastest);
    ScrollBar1->setSingleStep(100);
    ScrollBar1->setPageStep(500);
    ScrollBar1->setValue(PlaybackSpeed::Slowest); // until the stored speed replaces it
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
}

// The names a screen reader says for the window's frames and labels.
void TMainForm::NameComponents() {
    Panel2->setAccessibleName(Texts::BoardFrame.Name);
    Panel1->setAccessibleName(Texts::Panel.Name);
    Label1->setAccessibleName(Texts::OpponentLabel.Name);
    Scores->setAccessibleName(Texts::ScoresBox.Name);
    Label2->setAccessibleName(Texts::BlueLabel.Name);
    Label3->setAccessibleName(Texts::RedLabel.Name);
    Moves->setAccessibleName(Texts::DiceBox.Name);
    ScrollBar1->setAccessibleName(Texts::SpeedBar.Name);
    ScrollBar1->setAccessibleDescription(Texts::SpeedBar.Help);
}

void TMainForm::CreateHiddenPictures() {
    SaveImage = new Platform::TImage(this, QStringLiteral("SaveImage"), 38, 38, BoardColors::Aqua);
    SizeSaveImage();
    RedStone = new Platform::TImage(this, QStringLiteral("RedStone"), 38, 38, BoardColors::Aqua);
    BlueStone = new Platform::TImage(this, QStringLiteral("BlueStone"), 38, 38, BoardColors::Aqua);
    MaskImage = new Platform::TImage(this, QStringLiteral("MaskImage"), 38, 38, BoardColors::Aqua);
    Platform::TImage** dice[] = {&Dice1, &Dice2, &Dice3, &Dice4, &Dice5, &Dice6};
    for (int value = 1; value <= 6; ++value) {
        const QString name = QStringLiteral("Dice%1").arg(value);
        Platform::TImage* picture = new Platform::TImage(this, name, 40, 40, BoardColors::Aqua);
        picture->LoadPicture(QStringLiteral(":/%1.png").arg(name));
        *dice[value - 1] = picture;
    }
    for (Platform::TImage* hidden :
         {SaveImage, RedStone, BlueStone, MaskImage, Dice1, Dice2, Dice3, Dice4, Dice5, Dice6})
        hidden->hide();
    DrawStonePictures();
    DrawDicePictures();
    DrawEmptyBoard();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(PlaybackSpeed::StepInterval(PlaybackSpeed::Default));
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TMainForm::FormCreate() {
    ReadSettings();
    ScrollBar1Change();
    if (!ComputerMode) VersusHumanBtn->setChecked(true);
    UpdateWins();
    InstallBoardDrag();
    InstallBoardKeys();
    StackAtRim = true;
    SizeWindow();
    Platform::Randomize();
    NewGame();
    BringBackKeptGame();
    Board->setFocus();
}

void TMainForm::FormDestroy() {
    WriteSettings();
}

// Everything follows from the size of Panel2. The width is 563 + 70 + 2 = 635 and the height 455 +
// 2 = 457, which puts Panel1 at x = 565. The board is one pixel smaller on each side than Panel2,
// so the frame line stays visible around it.
void TMainForm::SizeWindow() {
    constexpr int Panel1Width = 70;
    Panel2->setGeometry(2, 0, 563, 455);
    Board->setGeometry(1, 1, Panel2->width() - 2, Panel2->height() - 2);
    const int width = Panel2->width() + Panel1Width + 2;
    const int height = Panel2->height() + 2;
    Panel1->setGeometry(width - Panel1Width, 0, Panel1Width, height);
    setFixedSize(width, height);
    // Changing the flags hides a window that is already shown, so this belongs before the first
    // show.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    Platform::CentreOnScreen(*this);
}

void TMainForm::NewBtnClick() {
    NewGame();
    TellNewGame();
}

void TMainForm::VersusPCBtnClick() {
    ComputerMode = true;
    NewGame();
    TellNewGame();
}

void TMainForm::VersusHumanBtnClick() {
    ComputerMode = false;
    NewGame();
    TellNewGame();
}

// The board's keys, once, a while after the window first becomes active.
void TMainForm::TellKeysOnce() {
    if (KeysTold || !Platform::ScreenReaderListening()) return;
    KeysTold = true;
    KeysSoon.start();
}

void TMainForm::TellNewGame() {
    Tell(ComputerMode ? Texts::NewGameVersusComputer : Texts::NewGameTwoPlayers);
}

// A box that closes gives the focus back to the chosen place, so that is what the screen
// reader says next, not the whole window.
void TMainForm::ShowBox(const QString& message) {
    Platform::ShowInformation(this, message, Texts::Spoken(message));
    GiveFocusBack();
}

void TMainForm::GiveFocusBack() {
    if (!Platform::ScreenReaderListening() || !isVisible()) return;
    Board->setFocus(Qt::OtherFocusReason);
    Platform::TellFocusedPart(*Board);
}

void TMainForm::AboutBtnClick() {
    // Destroyed however the box ends, also when showing it fails.
    const auto AboutBox = std::make_unique<TAboutBox>();
    SpeakLabels(*AboutBox, Texts::AboutSpokenTitle);
    Platform::ShowModal(*AboutBox);
    GiveFocusBack();
}

void TMainForm::HelpBtnClick() {
    Platform::THelpFailure failure;
    if (Platform::ShowHelpContents(this, failure)) return;
    const QString reason = failure.Reason.isEmpty() ? Texts::HelpFileMissing : failure.Reason;
    ShowBox(Texts::HelpNotOpened.arg(failure.Path, reason));
}

// Goes through closeEvent, so the player is asked first and may stay.
void TMainForm::SpeedButton1Click() {
    close();
}

// The roll button: a roll is due only before the side to move has rolled.
void TMainForm::SpeedButton2Click() {
    if (MovesLeft > 0 || ComputerPlaying || GameOver) {
        TellNoRoll();
        return;
    }
    RollDice();
    CanMove();
}

// Esc puts a stone held by the keys back; otherwise it asks to close.
void TMainForm::FormKeyDown(int Key) {
    if (Key != Qt::Key_Escape) return;
    if (KeyHolding)
        PutBackHeldStone();
    else
        close();
}

void TMainForm::FormCloseQuery(bool& CanClose) {
    CanClose =
        Platform::AskYesCancel(this, Texts::CloseQuestion, Texts::Spoken(Texts::CloseQuestion));
    if (CanClose)
        ForgetGame(); // the player leaves: the next start is a new game
    else
        GiveFocusBack();
}

void TMainForm::ScrollBar1Change() {
    Timer1->setInterval(PlaybackSpeed::StepInterval(ScrollBar1->value()));
}

void TMainForm::EndWithoutAsking() {
    // Set before the loops are left, because both closeEvent and WriteSettings look at it: the
    // first then skips its question, the second its message box.
    EndingWithoutAsking = true;
    // Leaves every event loop, also those of open boxes; the form's end then saves.
    QCoreApplication::exit(0);
}

// An event that is not accepted leaves the window open. The settings are not saved here but when
// the form is destroyed.
void TMainForm::closeEvent(QCloseEvent* event) {
    bool CanClose = true;
    if (!EndingWithoutAsking) FormCloseQuery(CanClose);
    event->setAccepted(CanClose);
}

// Installed on the application, so it sees the events of every object in the main thread and must
// pick out its own.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // A request to quit while the window is open comes from outside, as at the end of a session.
    if (event->type() == QEvent::Quit && watched == qApp && isVisible()) EndingWithoutAsking = true;
    // The type check has to come before the cast. Comparing windows leaves keys pressed in a
    // dialog to that dialog, so Escape in the information box does not also ask to close the game.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        FormKeyDown(key);
        // Escape stops here and reaches no control. Other keys go on as usual.
        return key == Qt::Key_Escape;
    }
    return QWidget::eventFilter(watched, event);
}

// A move to a screen with another pixel ratio, or a change of the screen's own ratio.
bool TMainForm::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        FormPixelRatioChange();
        break;
    case QEvent::WindowActivate:
        TellKeysOnce();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
