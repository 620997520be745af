/*
 * Moves three numbers between the edit fields and the program-wide settings. Showing the dialog
 * copies the settings into the fields; applying parses and clamps the fields, stores the results,
 * then saves them and adds a history line. OK applies and then closes, while cancel only closes,
 * so unapplied text is replaced at the next showing.
 */
#include "dialogs/TForm3.h"

#include "game/GameValues.h"
#include "storage/HistoryLines.h"
#include "ui/Application.h"
#include "ui/FitCaption.h"
#include "ui/Fonts.h"
#include "util/Text.h"
#include "ui_TForm3.h"

#include <QShowEvent>
#include <algorithm>

TForm3* Form3 = nullptr;

namespace {

// The field's number brought into low..high; compared on the whole 64-bit
// value, so every number above the range gives the maximum.
qint32 InRange(const QLineEdit* field, qint64 low, qint64 high) {
    // Clamping comes before the narrowing to 32 bits, so the cast loses nothing: with 50 to 400,
    // 1000 becomes 400 and -5 becomes 50.
    return qint32(std::clamp(ParseNumber(field->text()), low, high));
}

}  // namespace

TForm3::TForm3(QWidget* parent) : FixedDialog(parent) {
    Ui::TForm3 designed;
    designed.setupUi(this);
    Label1 = designed.Label1;
    Edit1 = designed.Edit1;
    Label2 = designed.Label2;
    Edit2 = designed.Edit2;
    Label3 = designed.Label3;
    Edit3 = designed.Edit3;
    Button1 = designed.Button1;
    Button2 = designed.Button2;
    Button3 = designed.Button3;

    setClientSize(width(), height());
    setFont(SansSerifFont(PointsToPixels(8)));
    for (QLabel* label : {Label1, Label2, Label3})
        FitCaption(label, label->width());
    // The tab order starts with "OK": Enter applies and closes at once.
    setFirstFocus(Button1);

    connect(Button1, &QPushButton::clicked, this, Handler(this, &TForm3::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Handler(this, &TForm3::Button2Click));
    connect(Button3, &QPushButton::clicked, this, Handler(this, &TForm3::Button3Click));
}

void TForm3::showEvent(QShowEvent* event) {
    FixedDialog::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored;
    // refilling then would overwrite text being typed.
    if (!event->spontaneous())
        FormShow();
}

void TForm3::FormShow() {
    Edit1->setText(QString::number(SquareSize));
    Edit2->setText(QString::number(FrameWidth));
    Edit3->setText(QString::number(TickInterval));
}

void TForm3::Button1Click() {
    // An exception here skips close(), so the dialog stays open.
    Button3Click();
    close();
}

void TForm3::Button2Click() {
    close();
}

void TForm3::Button3Click() {
    SquareSize = InRange(Edit1, 50, 400);
    FrameWidth = InRange(Edit2, 2, 20);
    TickInterval = InRange(Edit3, 10, 100);
    SaveSettings();
    AppendHistory(SettingsLine(SquareSize, FrameWidth, TickInterval));
}
