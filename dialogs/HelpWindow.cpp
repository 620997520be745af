#include "dialogs/HelpWindow.h"

#include "model/GameTitle.h"
#include "ui/Fonts.h"
#include "ui/Hint.h"
#include "ui/ScreenPicture.h"
#include "ui_HelpWindow.h"

#include <QKeyEvent>
#include <QStringList>

namespace {

// Who stands behind the program, as this build names it.
const QString AuthorCredit = QStringLiteral("Команда «Квадрола»");
const QString TeamMail = QStringLiteral("team@kvadrola.example");
const QString HelpMail = QStringLiteral("help@kvadrola.example");
const QString WebSite = QStringLiteral("https://kvadrola.example");

// One entry per line of the help; %1 the title, %2 the credit, %3 and %4 the
// e-mail addresses, %5 the web site.
const QStringList HelpLines = {
    QStringLiteral("Игра \"%1\""),
    QString(),
    QStringLiteral("Цель игры:"),
    QStringLiteral("Угадать размер квадрата."),
    QString(),
    QStringLiteral("Правила игры:"),
    QStringLiteral("На игровом поле появится синий квадрат. Ваша задача состоит в том, что надо запомнить "
                   "размер этого квадрата. После щелчка мыши на игровом поле начнет уменьшаться красный "
                   "квадрат. Вам необходимо щелкнуть мышью тогда, когда размеры синего и красного квадратов "
                   "совпадут."),
    QString(),
    QStringLiteral("Авторские права:"),
    QStringLiteral("%2"),
    QStringLiteral("E-mail: %3, %4"),
    QStringLiteral("Сайт: %5"),
    QString(),
    QStringLiteral("Свойства этой программы:"),
    QStringLiteral("Дата создания: 25.08.2014"),
    QStringLiteral("Дата изменения: 25.08.2014"),
};

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : FixedDialog(parent), ui(std::make_unique<Ui::HelpWindow>()) {
    Q_INIT_RESOURCE(help);
    ui->setupUi(this);
    ui->picture->setPixmap(ScreenPicture(QStringLiteral(":/help/help.png"), this));
    setClientSize(width(), height());
    setFont(SansSerifFont(PointsToPixels(8)));
    ui->helpText->setFont(SansSerifFont(16, true));
    SetHint(ui->closeButton, QStringLiteral("То же самое, что и кнопка \"OK\""));
    setFirstFocus(ui->helpText);
    connect(ui->closeButton, &QPushButton::clicked, this, &HelpWindow::accept);

    setWindowTitle(QStringLiteral("Справка по программе \"%1\"").arg(GameTitle));
    // Lines end in a lone CR, which the text view takes as a line break.
    ui->helpText->setPlainText(
        HelpLines.join(QLatin1Char('\r')).arg(GameTitle, AuthorCredit, TeamMail, HelpMail, WebSite));
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // The button is not the window's default one, so Enter in the help text
    // presses nothing; on the button itself Enter presses it, as Space does.
    if (IsEnter(event) && focusWidget() == ui->closeButton) {
        ui->closeButton->click();
        return;
    }
    FixedDialog::keyPressEvent(event);
}
