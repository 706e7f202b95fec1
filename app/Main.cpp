#include "app/Main.h"

#include "platform/Random.h"

#include <QFont>

namespace {

QFont PanelFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

// Labels reach to the right edge of their group box, so a changing text never needs resizing.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, parent->width() - x - 2, 16);
    return label;
}

QToolButton* MakeSpeedButton(QWidget* parent, const QString& name, const QString& caption,
                             const QString& hint, QRect place) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
    CreateComponents();
    CreateHiddenPictures();
    FormCreate();
}

void TMainForm::CreateComponents() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel2->setLineWidth(1);
    Board = new TImage(Panel2, QStringLiteral("Board"), 561, 453);
    Board->OnDblClick = [this] { SpeedButton2Click(); };

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFont(PanelFont());

    Scores = new QGroupBox(QStringLiteral("Skor "), Panel1);
    Scores->setObjectName(QStringLiteral("Scores"));
    Scores->setGeometry(1, 184, 67, 153);
    Label2 = MakeLabel(Scores, QStringLiteral("Label2"), QStringLiteral("Mavi"), 8, 24);
    BlueWinsLbl = MakeLabel(Scores, QStringLiteral("BlueWinsLbl"), QString(), 8, 46);
    Label3 = MakeLabel(Scores, QStringLiteral("Label3"), QStringLiteral("Sen"), 8, 72);
    RedWinsLbl = MakeLabel(Scores, QStringLiteral("RedWinsLbl"), QString(), 8, 94);
    ClearBtn = MakeSpeedButton(Scores, QStringLiteral("ClearBtn"), QStringLiteral("Sil  "),
                               QStringLiteral("Skoru Sil "), QRect(5, 120, 57, 25));
    connect(ClearBtn, &QToolButton::clicked, this, [this] { ClearBtnClick(); });

    Moves = new QGroupBox(QStringLiteral("Zar: "), Panel1);
    Moves->setObjectName(QStringLiteral("Moves"));
    Moves->setGeometry(1, 344, 67, 81);
    MovesLbl = MakeLabel(Moves, QStringLiteral("MovesLbl"), QString(), 7, 24);
    SpeedButton2 = MakeSpeedButton(Moves, QStringLiteral("SpeedButton2"), QStringLiteral(" At! "),
                                   QStringLiteral("Zar AT!  "), QRect(5, 48, 57, 25));
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
}

void TMainForm::CreateHiddenPictures() {
    SaveImage = new TImage(this, QStringLiteral("SaveImage"), 38, 38);
    RedStone = new TImage(this, QStringLiteral("RedStone"), 38, 38);
    BlueStone = new TImage(this, QStringLiteral("BlueStone"), 38, 38);
    MaskImage = new TImage(this, QStringLiteral("MaskImage"), 38, 38);
    TImage** dice[] = {&Dice1, &Dice2, &Dice3, &Dice4, &Dice5, &Dice6};
    for (int value = 1; value <= 6; ++value) {
        const QString name = QStringLiteral("Dice%1").arg(value);
        TImage* picture = new TImage(this, name, 40, 40);
        picture->LoadPicture(QStringLiteral(":/%1.png").arg(name));
        *dice[value - 1] = picture;
    }
    for (TImage* hidden :
         {SaveImage, RedStone, BlueStone, MaskImage, Dice1, Dice2, Dice3, Dice4, Dice5, Dice6})
        hidden->hide();
    DrawStonePictures();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(750);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TMainForm::FormCreate() {
    // Until the settings file is read here, a first start's defaults apply.
    ComputerMode = true;
    BlueWins = 0;
    RedWins = 0;
    UpdateWins();
    InstallBoardDrag();
    StackAtRim = true;
    SizeWindow();
    Platform::Randomize();
    NewGame();
}

void TMainForm::SizeWindow() {
    constexpr int Panel1Width = 70;
    Panel2->setGeometry(2, 0, 563, 455);
    Board->setGeometry(1, 1, Panel2->width() - 2, Panel2->height() - 2);
    const int width = Panel2->width() + Panel1Width + 2;
    const int height = Panel2->height() + 2;
    Panel1->setGeometry(width - Panel1Width, 0, Panel1Width, height);
    setFixedSize(width, height);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}
