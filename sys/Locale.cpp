#include "sys/Locale.h"

#include "sys/TimeSeparatorRule.h"

#include <langinfo.h>
#include <QString>
#include <cstring>

QChar TimeSeparator() {
    // The locale's time format reads like "%H:%M:%S" (the application has
    // adopted the user's locale): the separator is what stands between the
    // hours and the next field.
    const char* format = nl_langinfo(T_FMT);
    const char* hours = format ? std::strstr(format, "%H") : nullptr;
    if (!hours)
        return QLatin1Char(':');
    const char* separator = hours + 2;
    return TimeSeparatorOrColon(QString::fromLocal8Bit(separator, qsizetype(std::strcspn(separator, "%"))));
}

namespace {

// "en_GB.UTF-8@euro" is asked for as "en_GB".
QString LanguageOfLocale(const QString& locale) {
    return locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
}

// The locale's own texts: "C", "POSIX" and their encodings ("C.UTF-8").
bool IsProgramsOwnLocale(const QString& locale) {
    const QString language = LanguageOfLocale(locale);
    return language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("POSIX");
}

}  // namespace

QStringList PreferredLanguages() {
    QString messagesLocale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messagesLocale = qEnvironmentVariable(variable);
        if (!messagesLocale.isEmpty())
            break;
    }
    if (IsProgramsOwnLocale(messagesLocale))
        return {};
    QStringList languages;
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        languages << LanguageOfLocale(entry);
    languages << LanguageOfLocale(messagesLocale);
    languages.removeAll(QString());
    return languages;
}
