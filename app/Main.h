// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameTypes.h"
#include "platform/ImageControl.h"
#include "platform/IniFile.h"
#include "view/StoneCutouts.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <optional>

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
    QFrame* Panel2;
    TImage* Board;
    QFrame* Panel1;
    QToolButton* NewBtn;
    QToolButton* AboutBtn;
    QToolButton* HelpBtn;
    QToolButton* SpeedButton1;
    QLabel* Label1;
    QToolButton* VersusPCBtn;
    QToolButton* VersusHumanBtn;
    QGroupBox* Scores;
    QLabel* Label2;
    QLabel* BlueWinsLbl;
    QLabel* Label3;
    QLabel* RedWinsLbl;
    QToolButton* ClearBtn;
    QGroupBox* Moves;
    QLabel* MovesLbl;
    QToolButton* SpeedButton2;
    QScrollBar* ScrollBar1;

    // Hidden pictures and the playback timer.
    TImage* SaveImage;
    TImage* RedStone;
    TImage* BlueStone;
    TImage* MaskImage;
    TImage* Dice1;
    TImage* Dice2;
    TImage* Dice3;
    TImage* Dice4;
    TImage* Dice5;
    TImage* Dice6;
    QTimer* Timer1;

    // The window's own events and the panel's commands.
    void FormDestroy();
    void NewBtnClick();
    void VersusPCBtnClick();
    void VersusHumanBtnClick();
    void AboutBtnClick();
    void HelpBtnClick();
    void SpeedButton1Click();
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

    // Settings file (app/Settings.cpp).
    void ReadSettings();
    void WriteSettings();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateComponents();
    void CreatePanelButtons();
    void CreateHiddenPictures();
    void NameComponents();
    void FormCreate();
    void SizeWindow();
    Platform::TSettingsFile SettingsFile;
    std::optional<Platform::TFileFailure> SettingsReadFailure; // of the file read at start
    bool SettingsReadFailureTold = false;
    bool EndingWithoutAsking = false;

  public:
    // The game's own fields; the object starts zero-filled.
    TPoints Points{};
    uint8_t DragColor = 0;
    int16_t DragFrom = 0;
    int16_t MovesLeft = 0;
    TDice Dice{};
    int16_t PlanCount = 0;
    TPlan Plan{};
    bool FirstMove = false;
    TTargets Targets{};
    TSmallPoint StonePos{};
    TSmallPoint GrabOffset{};
    bool Highlight = false;
    bool StackAtRim = false;
    bool AllHome = false;
    bool GameOver = false;
    bool BlueTurn = false;
    bool ComputerPlaying = false;
    bool ComputerMode = false;
    int16_t AnimStep = 0;
    QString ModeText;
    int16_t BlueWins = 0;
    int16_t RedWins = 0;

    // Game state and new game (game/NewGame.cpp).
    void NewGame();
    static int16_t CkBar(int16_t X);
    static int16_t CkHome(int16_t X);

    // Move rules (game/MoveRules.cpp).
    bool CanLandOn(int16_t T, uint8_t C) const;
    int16_t MoveTarget(int16_t P, int16_t D, uint8_t C) const;
    bool CanBearBlue(int16_t P, int16_t D) const;
    bool CanBearRed(int16_t P, int16_t D) const;
    void CkAllHome();
    bool StuckOnBar() const;
    void ApplyMove(int16_t From, int16_t To, int16_t Die, uint8_t Mover);

    // Dice and turn cycle (game/TurnCycle.cpp).
    void SpeedButton2Click();
    void RollDice();
    bool CanMove();
    void Siradaki();
    void NoMoves();

    // End of game and score (game/Winner.cpp).
    void CkWinner();
    void ClearBtnClick();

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
    void DrawStonePictures();
    void DrawEmptyBoard();
    // The board with nothing on it, at the board's pixel ratio, and the stones DrawBoard puts
    // on it.
    TCutout EmptyBoard;
    TStoneCutouts StoneCutouts;

    // The window's screen changed its pixel ratio (view/PixelRatio.cpp).
    void FormPixelRatioChange();
    void UsePixelRatio(qreal ratio);

    // Drag-and-drop of stones (view/DragDrop.cpp).
    void InstallBoardDrag();
    void LoadHandCursors();
    void BoardMouseDown(int X, int Y);
    void BoardDragOver(int X, int Y, bool& Accept);
    void BoardDragDrop(int X, int Y);
    void BoardEndDrag();
    void DrawLifted(int16_t P);
    void DrawCarried(TSmallPoint at);
    // The steps of a move by place, which the mouse and the keys share: pick up the top stone
    // of P, put the held stone on T; the end of the drag puts it back or shows it played.
    enum class TPickUp { Ignored, Refused, Lifted };
    TPickUp PickUpTopStone(int16_t P);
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
    void TellRefusal(const QString& message);
    void TellWinner(uint8_t winner, int16_t points);
    void TellChangedPlaces();
    QStringList PlaceNamesTold;

    // Status texts (view/StatusTexts.cpp).
    void UpdatePlayer();
    void UpdateMoves();
    void UpdateWins();

  protected:
    bool event(QEvent* event) override;

  private:
    void RepaintBoardNow();
    TPickUp Refuse(const QString& message);
};
