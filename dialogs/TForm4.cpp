/*
 * Fills the help window while it is being constructed: the widgets are taken from the designed
 * form, sized and given fonts, and then FormCreate puts the application title into the caption and
 * the text. Nothing is refreshed at a later showing, so the title must be set before the window is
 * created. The button only closes it.
 */
#include "dialogs/TForm4.h"

#include "ui/Application.h"
#include "ui/Fonts.h"
#include "ui/Hint.h"
#include "ui_TForm4.h"

#include <QStringList>

TForm4* Form4 = nullptr;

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

}  // namespace

TForm4::TForm4(QWidget* parent) : FixedDialog(parent) {
    Ui::TForm4 designed;
    designed.setupUi(this);
    // The form description is a local that merely holds pointers; the widgets are children of the
    // dialog, so the copied pointers outlive it.
    Image1 = designed.Image1;
    Memo1 = designed.Memo1;
    Button1 = designed.Button1;

    setClientSize(width(), height());
    setFont(SansSerifFont(PointsToPixels(8)));
    Memo1->setFont(SansSerifFont(16, true));
    SetHint(Button1, QStringLiteral("То же самое, что и кнопка \"OK\""));
    setFirstFocus(Memo1);

    connect(Button1, &QPushButton::clicked, this, Handler(this, &TForm4::Button1Click));
    Application().Guarded([this] { FormCreate(); });
}

// The lines are joined before substitution, so one arg() call fills the placeholders of the whole
// text. That call replaces them in a single pass: a title containing "%2" is shown as it stands
// instead of taking in the credit. Empty entries put two CRs in a row, which gives a blank line.
void TForm4::FormCreate() {
    const QString title = Application().Title();
    setWindowTitle(QStringLiteral("Справка по программе \"%1\"").arg(title));
    // Lines end in a lone CR, which the memo takes as a line break.
    Memo1->setPlainText(
        HelpLines.join(QLatin1Char('\r')).arg(title, AuthorCredit, TeamMail, HelpMail, WebSite));
}

void TForm4::Button1Click() {
    close();
}
