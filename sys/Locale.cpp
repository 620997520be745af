#include "sys/Locale.h"

#include <QString>

#include <cstring>
#include <langinfo.h>

QChar TimeSeparator() {
    // The locale's time format reads like "%H:%M:%S" (the application has
    // adopted the user's locale): the separator is what follows the hours.
    const char* format = nl_langinfo(T_FMT);
    const char* hours = format ? std::strstr(format, "%H") : nullptr;
    if (hours) {
        const char* separator = hours + 2;
        const QString text = QString::fromLocal8Bit(separator, std::strcspn(separator, "%"));
        if (!text.isEmpty())
            return text.front();
    }
    return QLatin1Char(':');
}
