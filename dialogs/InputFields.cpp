/*
 * Runs InputFieldsDialog modally and hands back its texts. AskPlayerName() goes through
 * InputValue(), which packs one field into a request for InputFields(); that one opens nothing
 * while another input dialog is visible.
 */
#include "dialogs/InputFields.h"

#include <QApplication>
#include <algorithm>

namespace {

bool InputDialogOpen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return qobject_cast<const InputFieldsDialog*>(window) && window->isVisible();
    });
}

}  // namespace

void InputFields(const InputRequest& request, QStringList& results) {
    if (InputDialogOpen())
        return;
    InputFieldsDialog dialog(request);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    results = accepted ? dialog.values() : QStringList();
}

QString InputValue(const QString& caption, const QString& prompt, const QString& initialText, const QString& mask,
                   QChar passwordChar) {
    QStringList results;
    InputFields({caption, {prompt}, {initialText}, {mask}, {passwordChar}, {}, {}}, results);
    // value(0) turns an empty list, left by a cancel or by a refused call, into an empty string.
    return results.value(0);
}

// In the mask, > and < switch to upper case for the first position and lower case after it.
QString AskPlayerName() {
    return InputValue(QCoreApplication::translate("NamePrompt", "Ввод имени", "the name prompt's caption"),
                      QCoreApplication::translate("NamePrompt", "В поле ввода введите Ваше имя:"), QString(),
                      QStringLiteral(">x<xxxxxxxxxxxxxxxxx;_"), QChar());
}
