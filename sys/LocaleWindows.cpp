#include "sys/Locale.h"

#include "sys/TimeSeparatorRule.h"

#include <windows.h>
#include <QLocale>
#include <QString>

QChar TimeSeparator() {
    // The user's own choice in the regional settings, up to four characters.
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIME, separator, 8);
    if (length <= 1)
        return QLatin1Char(':');
    return TimeSeparatorOrColon(QString::fromWCharArray(separator, length - 1));
}

QStringList PreferredLanguages() {
    // Qt reads the user's display languages (GetUserPreferredUILanguages) in order.
    QStringList languages;
    for (QString language : QLocale::system().uiLanguages())
        languages << language.replace(QLatin1Char('-'), QLatin1Char('_'));
    return languages;
}
