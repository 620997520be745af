#pragma once
// The game window: the playing field Label1, the status labels Label2 and
// Label3, the menu and the game clock Timer1. One game at a time is played
// here, driven by Timer1Timer and Label1MouseDown over the process-wide game
// values of game/GameValues.h.
#include <QMainWindow>
#include <QtGlobal>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class FieldView;
class TextLabel;
class TTimer;
namespace Ui {
class TForm2;
}

class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the designed window, then runs FormCreate under the error guard:
    // should it fail, the window keeps its designed layout.
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    QMenuBar* MainMenu1;
    QMenu* N1;
    QAction* N2;
    QAction* N4;
    QAction* N5;
    QAction* N11;
    QAction* N14;
    QMenu* N15;
    QAction* N16;
    FieldView* Label1;
    TextLabel* Label2;
    TextLabel* Label3;
    TTimer* Timer1;

    void FormCreate();
    // Sizes the field, places the status labels right of it and sets the client size.
    void LayoutField(qint32 width, qint32 height);

    void N2Click();   // "Новая игра"
    void N5Click();   // "Параметры..."
    void N14Click();  // "Выход"
    void N16Click();  // "Вызов справки..."

    void Timer1Timer();
    void Label1MouseDown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyDesignedLook();
    void ConnectHandlers();
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void ShowStatus(const QString& state);
    void SettlePlayerName();
    void StartShrinking();
    void DecideGame();
    // The settings and help commands: back to the idle screen around the window.
    void ShowCommandWindow(QWidget* window);

    std::unique_ptr<Ui::TForm2> Designed;
};

extern TForm2* Form2;
