/*
 * Fills the help dialog once, in the constructor: the generated form gives the controls, then the
 * picture, fonts, hint, title and text are set on them. helpLines() supplies the text with the
 * game's title and the contact addresses put in. A click on the close button and Enter while it
 * has the focus both end in accept().
 */
#include "dialogs/HelpWindow.h"

#include "model/GameTitle.h"
#include "ui/ScreenPicture.h"
#include "ui/Texts.h"
#include "ui_HelpWindow.h"

#include <QKeyEvent>
#include <QStringList>

namespace {

const QString TeamMail = QStringLiteral("team@kvadrola.example");
const QString HelpMail = QStringLiteral("help@kvadrola.example");
const QString WebSite = QStringLiteral("https://kvadrola.example");

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : FixedDialog(parent), ui(std::make_unique<Ui::HelpWindow>()) {
    // Registers the help resources by hand, as Qt needs when they are linked from a static
    // library; it has to come before the picture is loaded from :/help/help.png.
    Q_INIT_RESOURCE(help);
    ui->setupUi(this);
    ui->picture->setPixmap(ScreenPicture(QStringLiteral(":/help/help.png"), this));
    // width() and height() are still the size the form gave the window, so this must follow
    // setupUi().
    setClientSize(width(), height());
    setFont(SansSerifFont(PointsToPixels(8)));
    ui->helpText->setFont(SansSerifFont(16, true));
    SetHint(ui->closeButton, tr("То же самое, что и кнопка \"OK\""));
    setFirstFocus(ui->helpText);
    connect(ui->closeButton, &QPushButton::clicked, this, &HelpWindow::accept);

    setWindowTitle(tr("Справка по программе \"%1\"").arg(GameTitle()));
    // Lines end in a lone CR, which the text view takes as a line break.
    ui->helpText->setPlainText(helpLines().join(QLatin1Char('\r')));
}

// An empty entry becomes a blank line once the list is joined.
QStringList HelpWindow::helpLines() {
    return {
        tr("Игра \"%1\"").arg(GameTitle()),
        QString(),
        tr("Цель игры:"),
        tr("Угадать размер квадрата."),
        QString(),
        tr("Правила игры:"),
        tr("На игровом поле появится синий квадрат. Ваша задача состоит в том, что надо запомнить "
           "размер этого квадрата. После щелчка мыши на игровом поле начнет уменьшаться красный "
           "квадрат. Вам необходимо щелкнуть мышью тогда, когда размеры синего и красного квадратов "
           "совпадут."),
        QString(),
        tr("Авторские права:"),
        tr("Команда «Квадрола»", "who holds the copyright"),
        tr("E-mail: %1, %2").arg(TeamMail, HelpMail),
        tr("Сайт: %1", "the game's web site").arg(WebSite),
        QString(),
        tr("Свойства этой программы:"),
        tr("Дата создания: 25.08.2014"),
        tr("Дата изменения: 25.08.2014"),
    };
}

// Defined here because the unique_ptr needs the complete Ui::HelpWindow to delete it, and the
// header only declares that class.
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
