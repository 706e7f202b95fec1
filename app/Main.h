// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FilePlaces.h"
#include "game/GameInProgress.h"
#include "game/GameTypes.h"
#include "platform/files/IniFile.h"
#include "platform/widgets/Image.h"
#include "view/StoneCutouts.h"
#include "view/ViewTypes.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <optional>

namespace Platform {
class TBackgroundFile;
}

// The main window and the whole game: board, dice, plan, flags and score are its fields.
// Methods live in the folder of their subsystem, and are declared here in blocks in the order
// of those folders: app/, game/, computer/, view/.
class TMainForm : public QWidget {
    Q_OBJECT
  public:
    // Application shell: the window, its controls and commands (app/Main.cpp).
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The window's controls, in the order of its layout: the board, then the panel down the
    // right edge.
    QFrame* Panel2; // the sunken frame around the board
    Platform::TImage* Board;
    QFrame* Panel1; // the panel down the right edge
    QToolButton* NewBtn;
    QToolButton* AboutBtn;
    QToolButton* HelpBtn;
    QToolButton* SpeedButton1; // the exit button
    QLabel* Label1;            // "Karsi:", over the two opponent buttons
    QToolButton* VersusPCBtn;
    QToolButton* VersusHumanBtn;
    QGroupBox* Scores;
    QLabel* Label2; // "Mavi", over Blue's score
    QLabel* BlueWinsLbl;
    QLabel* Label3; // "Sen", over Red's score
    QLabel* RedWinsLbl;
    QToolButton* ClearBtn;
    QGroupBox* Moves;          // the dice box
    QLabel* MovesLbl;          // the dice still to play
    QToolButton* SpeedButton2; // the roll button, " At! "
    QScrollBar* ScrollBar1;    // the computer's speed (computer/PlaybackSpeed.h)

    // Hidden pictures and the playback timer.
    Platform::TImage* SaveImage; // the board under a carried stone, put back as it moves on
    Platform::TImage* RedStone;  // a carried stone, on black
    Platform::TImage* BlueStone;
    Platform::TImage* MaskImage; // black where a carried stone covers the board
    Platform::TImage* Dice1;     // the faces of a die, one to six
    Platform::TImage* Dice2;
    Platform::TImage* Dice3;
    Platform::TImage* Dice4;
    Platform::TImage* Dice5;
    Platform::TImage* Dice6;
    QTimer* Timer1; // steps the computer's playback (computer/Playback.cpp)

    // The window's own events and the panel's commands.
    void FormDestroy();
    void NewBtnClick();
    void VersusPCBtnClick();
    void VersusHumanBtnClick();
    void AboutBtnClick();
    void HelpBtnClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void TellNewGame();
    void TellKeysOnce();
    bool KeysTold = false;
    QTimer KeysSoon;
    void ShowBox(const QString& message);
    void GiveFocusBack();
    void FormKeyDown(int Key);
    void FormCloseQuery(bool& CanClose);
    void ScrollBar1Change();
    // The system ends the game (a signal, the end of the session): as the exit button after
    // Yes, with no question and no box.
    void EndWithoutAsking();

    // The window's keys (app/Shortcuts.cpp).
    void InstallShortcuts();
    void VersusPCBtnKey();
    void VersusHumanBtnKey();
    void PlayFaster();
    void PlaySlower();
    void TellSpeed();

    // The end-of-game box (app/Windlg.cpp).
    void ShowWinner(uint8_t winner, int16_t points);

    // Settings file (app/Settings.cpp).
    void ReadSettings();
    void WriteSettings();

  protected:
    bool event(QEvent* event) override; // a new screen or pixel ratio
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateComponents();
    // The panel's buttons and their glyphs (app/PanelButtons.cpp).
    void CreatePanelButtons();
    void LoadGlyphs();
    void CreateHiddenPictures();
    void NameComponents();
    void FormCreate();
    void SizeWindow();
    TSettingsFile SettingsFile;
    std::optional<Platform::TFileFailure> SettingsReadFailure; // of the file read at start
    bool SettingsReadFailureTold = false;
    std::optional<Platform::TFileFailure> SettingsSaveFailureTold; // told once a run
    bool EndingWithoutAsking = false;

  public:
    // The game's own fields start at zero; the controls above are made by the constructor.

    // The position and the turn (game/).
    TPoints Points{};
    TDice Dice{};
    int16_t MovesLeft = 0; // dice still to play; 0 before the roll
    bool BlueTurn = false;
    bool GameOver = false;
    bool ComputerMode = false; // Blue is the computer
    // Every stone of the side to move is in its home board. A cache of the position: CkAllHome
    // refreshes it, and CanBearBlue, CanBearRed and so MoveTarget read it, so it is refreshed
    // after every change of Points before the rules are asked again.
    bool AllHome = false;

    // The score and the caption's mode (game/Winner.cpp, view/StatusTexts.cpp).
    int16_t BlueWins = 0;
    int16_t RedWins = 0;
    QString ModeText;

    // The computer's turn (computer/): its plan and its playback on the board.
    bool ComputerPlaying = false;
    bool FirstMove = false; // the computer's first move, from its opening table, is still to come
    int16_t PlanCount = 0;
    TPlan Plan{};
    int16_t AnimStep = 0; // the playback's tick within a move: source, target, then the move

    // The stone being carried, by the mouse or the keys (view/DragDrop.cpp).
    uint8_t DragColor = 0;
    int16_t DragFrom = 0;
    TTargets Targets{}; // where each die takes it, worked out at the pick-up
    TSmallPoint StonePos{};
    TSmallPoint GrabOffset{};

    // Switches of the drawing, each switched back at once by whoever sets it: DrawPoint paints
    // a place white while Highlight is on (the playback lights places that way); StoneToXY
    // stacks from a row's rim while StackAtRim is on, which it is from the window's creation
    // but while DrawLifted draws an upper place whose carried stone emptied a layer.
    bool Highlight = false;
    bool StackAtRim = false;

    // Game state and new game (game/NewGame.cpp).
    void NewGame();

    // Move rules (game/MoveRules.cpp).
    static int16_t CkBar(int16_t X);
    static int16_t CkHome(int16_t X);
    bool CanLandOn(int16_t T, uint8_t C) const;
    int16_t MoveTarget(int16_t P, int16_t D, uint8_t C) const;
    bool CanBearBlue(int16_t P, int16_t D) const;
    bool CanBearRed(int16_t P, int16_t D) const;
    void CkAllHome();
    bool StuckOnBar() const;
    void ApplyMove(int16_t From, int16_t To, int16_t Die, uint8_t Mover);

    // Dice and turn cycle (game/TurnCycle.cpp).
    void RollDice();
    bool CanMove();
    void Siradaki();
    void NoMoves();

    // End of game and score (game/Winner.cpp).
    void CkWinner();
    void ClearBtnClick();

    // The game in progress, kept in a file of its own while it lasts (game/KeptGame.cpp).
    void BringBackKeptGame();
    TGameInProgress GameInProgress() const;
    void ContinueGame(const TGameInProgress& game);
    void ResumeTurn();
    void KeepGame();
    void ForgetGame();
    void KeepTheWin();
    void TellGamePlaceRefused(const TGamePlaceChoice& choice);
    std::unique_ptr<Platform::TBackgroundFile> GameFile; // none until the game is kept
    QTimer ResumeSoon;                                   // ResumeTurn, once the window is up

    // Board-reading predicates (computer/Predicates.cpp).
    bool BlueBlot(int16_t P) const;
    bool RedBlot(int16_t P) const;
    bool BluePoint(int16_t P) const;
    bool RedPoint(int16_t P) const;
    bool LeaveDirectShot(int16_t S, int16_t X) const;
    bool DirectShot(int16_t P, int16_t N) const;
    bool BlueSource(int16_t S) const;

    // Computer turn: planner and playback (computer/Planner.cpp, computer/Playback.cpp).
    void Makine();
    void Timer1Timer();

    // Opening moves (computer/Opening.cpp).
    bool OpeningMove();

    // Bar entry, bearing off and running (computer/BarAndRace.cpp).
    void GetOffBar();
    bool CanBearOff();
    bool RunGame() const;
    bool CanRunSafeTwoDice();
    bool CanRunSafeOneDice();
    bool CanRun();

    // Hitting and making points (computer/HitsAndPoints.cpp).
    bool HitHomeBlot(int16_t P);
    bool CanHit(int16_t P);
    bool CanHitAndPass(int16_t P);
    bool CanPassAndHit(int16_t P);
    bool CanMakePoint(int16_t P, int16_t L);
    bool CanBlock();

    // Anchors, blot safety and builders (computer/AnchorsAndBlots.cpp).
    bool CanAdvanceAnchor(int16_t P);
    bool CanClearPoint();
    bool CanRunBlot(int16_t B);
    bool CanCoverBlotOne(int16_t B);
    bool CanCoverBlotTwo(int16_t B);
    bool CanMakeBuilder();

    // What every tactical rule does once it has found its moves (computer/Planner.cpp).
    bool StorePlan(TMove first);
    bool StorePlan(TMove first, TMove second);

  private:
    bool TryTacticalRules();
    bool SafeStepOnto(int16_t P);

  public:
    // Board geometry and drawing (view/BoardGeometry.cpp, view/BoardDrawing.cpp).
    static int16_t XYToPoint(int X, int Y);
    TSmallPoint StoneToXY(int16_t P, int16_t N) const;
    void DrawBoard();
    void DrawBoardFromScratch();
    void DrawPoint(int16_t P);
    void DrawStones(int16_t P);
    void DrawStone(int16_t X, int16_t Y, uint8_t C);
    void DrawHomeStones(int16_t P);
    void DrawDice();
    Platform::TImage* DieFace(int16_t value) const;
    void DrawStonePictures();
    void DrawDicePictures();
    void DrawEmptyBoard();
    // The board with nothing on it, at the board's pixel ratio, and the stones DrawBoard puts
    // on it.
    Platform::TCutout EmptyBoard;
    TStoneCutouts StoneCutouts;

    // The window's screen changed its pixel ratio (view/PixelRatio.cpp).
    void FormPixelRatioChange();
    void UsePixelRatio(qreal ratio);
    QTimer KeepSizeSoon; // the window's own size asked for again, once a move is over

    // Drag-and-drop of stones (view/DragDrop.cpp).
    void InstallBoardDrag();
    void LoadHandCursors();
    void BoardMouseDown(int X, int Y);
    void BoardDragOver(int X, int Y, bool& Accept);
    void BoardDragDrop(int X, int Y);
    void BoardEndDrag();
    void DrawLifted(int16_t P);
    void DrawCarried(TSmallPoint at);
    void SizeSaveImage();
    QRect SavedBlock(TSmallPoint corner) const;
    // The steps of a move by place, which the mouse and the keys share: pick up the top stone
    // of P, put the held stone on T; the end of the drag puts it back or shows it played.
    enum class TPickUp { Ignored, Refused, Lifted };
    TPickUp PickUpTopStone(int16_t P);
    // Where the top stone of P goes with each free die, by the move rules; and whether a stone
    // of the side to move there can be picked up now.
    TTargets DiceTargets(int16_t P, uint8_t C) const;
    bool CanPlayFrom(int16_t P) const;
    bool Accepts(int16_t T) const;
    void PutDownOn(int16_t T);
    void MoveCarried(TSmallPoint next);
    void SelectHeldPlace(int16_t P);

    // Keyboard play (view/KeyboardPlay.cpp): a mark on the chosen place, a stone held by keys.
    int16_t ChosenPlace = 1;
    bool KeyHolding = false;
    void InstallBoardKeys();
    bool BoardKeyDown(int Key, Qt::KeyboardModifiers Modifiers);
    void MoveMark(int Key);
    void JumpMark(int step);
    bool AskKey(int Key);
    QString WhyNothingToPlay() const;
    void ChoosePlace(int16_t P);
    void EnterOnChosenPlace();
    void KeyPutDown();
    void PutBackHeldStone();
    TSmallPoint HeldStoneCorner(int16_t T);

    // What a screen reader is told (view/Tells.cpp).
    QString PlaceName(int16_t P) const;
    void Tell(const QString& sentence);
    void TellRoll();
    void TellMove(int16_t From, int16_t To, uint8_t Mover, bool hit);
    void TellTurn();
    void TellNoRoll();
    void TellWinner(uint8_t winner, int16_t points);
    void TellChangedPlaces();
    QStringList PlaceNamesTold;
    bool StoneHeld() const;
    // What the keys that ask answer, and the parts of those sentences.
    QString TurnWords() const;
    QString FreeDice() const;
    QString DiceSentence() const;
    QString ScoreSentence() const;
    QString PositionSentence() const;
    QString TargetsSentence(int16_t P) const;
    void TellLostDice();
    void TellPlan();
    bool ComputerRollUntold = false;
    TMove LastToldMove{}; // of the computer's turn, so a double's next plan can be counted

    // Status texts (view/StatusTexts.cpp).
    void UpdatePlayer();
    void ShowCaptionAtEnd();
    void UpdateMoves();
    void UpdateWins();
    void NameWindow(const QString& state);

  private:
    void RepaintBoardNow();
    TPickUp Refuse(const QString& message);
};
