#include "app/DisplayCheck.h"

#include <QStringList>

namespace {

bool IsSet(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

// Whether the named Qt platform plugin can open its windows here: the X11 and
// Wayland ones need their display, the others (offscreen, vnc, eglfs...) none.
bool PlatformUsable(const QString& plugin) {
    if (plugin == QLatin1String("xcb"))
        return IsSet("DISPLAY");
    if (plugin.startsWith(QLatin1String("wayland")))
        return IsSet("WAYLAND_DISPLAY");
    return !plugin.isEmpty();
}

}  // namespace

QString MissingDisplayMessage() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD) || defined(Q_OS_OPENBSD) || defined(Q_OS_NETBSD)
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) {
        if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
            return QString();
    } else {
        // A list such as "wayland;xcb" is tried in order; "name:options" carries options.
        for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (PlatformUsable(entry.section(QLatin1Char(':'), 0, 0).trimmed()))
                return QString();
        }
    }
    return QStringLiteral(
        "Квадрола: нет дисплея для окон (не заданы DISPLAY и WAYLAND_DISPLAY); "
        "запустите игру в графическом сеансе.");
#else
    return QString();
#endif
}
