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
