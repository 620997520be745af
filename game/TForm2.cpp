#include "game/TForm2.h"

#include "dialogs/InputFields.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "game/FieldDrawing.h"
#include "game/GameValues.h"
#include "game/StatusTexts.h"
#include "storage/HistoryLines.h"
#include "ui/Application.h"
#include "ui/FieldView.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/TextLabel.h"
#include "ui/Position.h"
#include "ui/ShowModal.h"
#include "ui/Timer.h"
#include "ui_TForm2.h"
#include "util/Clock.h"
#include "util/Numbers.h"

#include <QLayout>
#include <QShowEvent>

TForm2* Form2 = nullptr;

namespace {

const int IdleInterval = 100;
// The tick that brings the red square to this side or below clicks for the player.
const qint32 AutoClickSize = 10;
const QString DefaultPlayerName = QStringLiteral("Игрок");

// The name stands on one line of the status label and of the history: line
// breaks that reached the answer (a paste) are dropped.
QString OneLine(QString name) {
    name.remove(QLatin1Char('\r'));
    name.remove(QLatin1Char('\n'));
    return name;
}

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QMainWindow(parent), Designed(std::make_unique<Ui::TForm2>()) {
    Designed->setupUi(this);
    MainMenu1 = Designed->MainMenu1;
    N1 = Designed->N1;
    N2 = Designed->N2;
    N4 = Designed->N4;
    N5 = Designed->N5;
    N11 = Designed->N11;
    N14 = Designed->N14;
    N15 = Designed->N15;
    N16 = Designed->N16;
    Label1 = Designed->Label1;
    Label2 = Designed->Label2;
    Label3 = Designed->Label3;
    Timer1 = new TTimer(this);
    Timer1->SetInterval(IdleInterval);
    ApplyDesignedLook();
    ConnectHandlers();
    Application().Guarded([this] { FormCreate(); });
}

TForm2::~TForm2() = default;

void TForm2::ApplyDesignedLook() {
    // A single border of fixed size: the client area follows the central
    // widget's fixed size, and there is no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setFont(SansSerifFont(PointsToPixels(8)));
    N4->setSeparator(true);
    N11->setSeparator(true);
    for (TextLabel* status : {Label2, Label3})
        status->setFont(SansSerifFont(PointsToPixels(14)));
    SetTextColour(Label2, QColor(0, 128, 0));
    SetTextColour(Label3, QColor(255, 0, 0));
}

void TForm2::ConnectHandlers() {
    connect(N2, &QAction::triggered, this, Handler(this, &TForm2::N2Click));
    connect(N5, &QAction::triggered, this, Handler(this, &TForm2::N5Click));
    connect(N14, &QAction::triggered, this, Handler(this, &TForm2::N14Click));
    connect(N16, &QAction::triggered, this, Handler(this, &TForm2::N16Click));
    Label1->OnMouseDown = Handler(this, &TForm2::Label1MouseDown);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TForm2::FormCreate() {
    setWindowTitle(Application().Title());
    LoadSettings(Application().Title());
    OpenHistory();
    Label2->SetCaption(NoPlayerText);
    Label3->SetCaption(QString());
    PlayerName.clear();
    GameState = StateIdle;
    ReadSettings();
    LayoutField(500, 500);
}

void TForm2::LayoutField(qint32 width, qint32 height) {
    Label1->setGeometry(0, 0, width, height);
    Label2->move(width + 4, Label2->y());
    Label3->move(Label2->x(), Label3->y());
    SetClientWidth(MaxOf({250, width}) + 300);
    SetClientHeight(MaxOf({120, height}));
}

void TForm2::SetClientWidth(int width) {
    centralWidget()->setFixedWidth(width);
    layout()->activate();
}

void TForm2::SetClientHeight(int height) {
    centralWidget()->setFixedHeight(height);
    layout()->activate();
}

void TForm2::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        CentreOnScreen(this);
    QMainWindow::showEvent(event);
}

void TForm2::N2Click() {
    GameState = StateShow;
    Label1->Repaint();
}

void TForm2::N5Click() {
    ShowCommandWindow(Form3);
}

void TForm2::N14Click() {
    close();
}

void TForm2::N16Click() {
    ShowCommandWindow(Form4);
}

void TForm2::ShowCommandWindow(QWidget* window) {
    GameState = StateIdle;
    if (window)
        ShowModal(window);
    Label1->Repaint();
}

// Each state is tested anew, so a branch that changes the state is followed
// by the branch of the new state in the same tick.
void TForm2::Timer1Timer() {
    if (!isVisible())
        return;
    if (GameState == StateIdle) {
        // The name prompt is modal: no tick may run inside it.
        Timer1->SetEnabled(false);
        if (PlayerName.isEmpty())
            SettlePlayerName();
        Timer1->SetEnabled(true);
        DrawWelcomeScreen(*Label1, Application().Title());
        ShowStatus(StateIdle);
        Label3->SetCaption(KeyHint());
    }
    if (GameState == StateShow) {
        DrawBlueFrame(*Label1, SquareSize, FrameWidth);
        ShowStatus(StateShow);
    }
    if (GameState == StatePlay) {
        RedSize -= 2;
        DrawRedSquare(*Label1, RedSize, true);
        if (RedSize <= AutoClickSize)
            Label1MouseDown();
        ShowStatus(StatePlay);
    }
    if (GameState == StateWon) {
        DrawVictoryTexts(*Label1, PlayerName);
        ShowStatus(StateWon);
    }
    if (GameState == StateLost) {
        DrawDefeatTexts(*Label1, PlayerName, RedSize);
        ShowStatus(StateLost);
    }
}

void TForm2::ShowStatus(const QString& state) {
    Label2->SetCaption(StatusText(state, PlayerName));
}

void TForm2::SettlePlayerName() {
    PlayerName = OneLine(AskPlayerName());
    if (PlayerName.isEmpty())
        PlayerName = DefaultPlayerName;
    AppendHistory(PlayerLine(PlayerName, NowText()));
}

void TForm2::Label1MouseDown() {
    if (GameState == StateShow)
        StartShrinking();
    else if (GameState == StatePlay)
        DecideGame();
}

void TForm2::StartShrinking() {
    Label1->Repaint();
    GameState = StatePlay;
    RedSize = Label1->width();
    Timer1->SetInterval(TickInterval);
    SetCursorPos(frameGeometry().topLeft());
}

// Won when the red square's edge falls on the blue band: S - 2F <= R <= S.
// The arithmetic is 64-bit so that sizes from a hand-edited settings file
// cannot overflow; the error shown and logged is the 32-bit result.
void TForm2::DecideGame() {
    DrawBlueFrame(*Label1, SquareSize, FrameWidth);
    if (RedSize < SquareSize)
        DrawRedSquare(*Label1, RedSize, false);
    const qint64 shortfall = qint64(SquareSize) - RedSize;
    const qint64 band = 2 * qint64(FrameWidth);
    if (shortfall < 0 || shortfall > band) {
        GameState = StateLost;
        RedSize = qint32(shortfall > 0 ? shortfall - band : shortfall);
        AppendHistory(DefeatLine(RedSize));
    } else {
        GameState = StateWon;
        RedSize = qint32(shortfall);
        AppendHistory(VictoryLine());
    }
    Timer1->SetInterval(IdleInterval);
}
