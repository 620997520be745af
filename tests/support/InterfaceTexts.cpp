/*
 * Lets a test put the interface into English for one scope and list the texts that are cut off in
 * a window. The translator must be installed before the window fetches its texts.
 * TextsThatDoNotFit measures the widgets at their present sizes, so the layout must be settled
 * first; an empty list means that the texts it measured fit.
 */
#include "support/InterfaceTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

EnglishInterface::EnglishInterface() {
    // A catalogue that fails to load is not installed, and `loaded` stays false.
    loaded = catalogue.load(QStringLiteral(KV_CATALOGUES "/kvadrola_en.qm")) &&
             QCoreApplication::installTranslator(&catalogue);
}

EnglishInterface::~EnglishInterface() {
    QCoreApplication::removeTranslator(&catalogue);
}

namespace {

// A text as it is painted: its mnemonic marks dropped, one entry a line.
QStringList PaintedLines(QString text) {
    // A mark is consumed with the character after it, so "&File" becomes "File" and "&&" becomes
    // "&".
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

// Whether `lines` in the widget's font fit `room`.
bool Fits(const QWidget& widget, const QStringList& lines, const QRect& room) {
    const QFontMetrics metrics = widget.fontMetrics();
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > room.width())
            return false;
    // The lines together may exceed the room by one leading: three lines of height 15 with leading
    // 1 fit 44 pixels.
    return metrics.height() * lines.size() <= room.height() + metrics.leading();
}

}  // namespace

QStringList TextsThatDoNotFit(const QWidget& window) {
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Wrapped labels break their lines to the width, so measuring them unbroken would report
        // false cuts. isVisibleTo() also works while the window itself is not shown.
        if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(&window))
            continue;
        // The label's margin comes off the left and right: a margin of 4 narrows the room by 8.
        const QRect room = label->contentsRect().marginsRemoved(QMargins(1, 0, 1, 0) * label->margin());
        if (!Fits(*label, PaintedLines(label->text()), room))
            cut << label->objectName() + QStringLiteral(": ") + label->text();
    }
    // A push button paints its text inside a frame of a few pixels a side.
    const int buttonFrame = 3;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(&window))
            continue;
        const QRect room = button->rect().marginsRemoved(QMargins(buttonFrame, 0, buttonFrame, 0));
        if (!Fits(*button, PaintedLines(button->text()), room))
            cut << button->objectName() + QStringLiteral(": ") + button->text();
    }
    return cut;
}
