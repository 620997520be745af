#include "app/DisplayCheck.h"

// Only the X11 and Wayland platforms can lack a display at start-up; on
// Windows a desktop is always there.
#include <QtGlobal>
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD) || defined(Q_OS_OPENBSD) || defined(Q_OS_NETBSD)
#include "model/GameTitle.h"
#include "sys/DisplayServer.h"
#include "util/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <algorithm>

namespace {

// An environment value as the message shows it, on one line.
QString Shown(const QString& value) {
    QString shown = value;
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return shown;
}

// The platform plugins Qt tries, in its order: those QT_QPA_PLATFORM names
// (each "name" or "name:options"), else xcb, preceded by wayland where a
// Wayland session is announced.
QStringList PlatformsTried() {
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!chosen.isEmpty())
        return chosen.split(u';', Qt::SkipEmptyParts);
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland")
        return {QStringLiteral("wayland"), QStringLiteral("xcb")};
    return {QStringLiteral("xcb")};
}

// Whether the plugin file answers to that name, read from the file without loading it.
bool PluginHasKey(const QString& path, const QString& name) {
    const QJsonObject metaData = QPluginLoader(path).metaData().value(QLatin1String("MetaData")).toObject();
    const QJsonArray keys = metaData.value(QLatin1String("Keys")).toArray();
    return std::any_of(keys.begin(), keys.end(), [&name](const QJsonValue& key) {
        return key.toString().compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Whether a platform plugin of that name is installed where Qt looks for one.
bool PluginInstalled(const QString& name) {
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    for (const QString& folder : folders) {
        QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
        // The plugin is usually the file named after it ("libqxcb.so"): read that one first, so that
        // the start-up reads one plugin's metadata rather than every plugin's.
        std::stable_partition(files.begin(), files.end(), [&name](const QFileInfo& file) {
            return file.completeBaseName().compare(QStringLiteral("libq") + name, Qt::CaseInsensitive) == 0;
        });
        for (const QFileInfo& file : files)
            if (PluginHasKey(file.absoluteFilePath(), name))
                return true;
    }
    return false;
}

QString WhyNoX11() {
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QCoreApplication::translate("DisplayCheck", "xcb: не задан DISPLAY");
    if (XServerAnswers(qgetenv("DISPLAY")))
        return QString();
    return QCoreApplication::translate("DisplayCheck", "xcb: X-сервер DISPLAY=%1 недоступен").arg(Shown(display));
}

QString WhyNoWayland() {
    // A connection handed down by the compositor is taken before any socket.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return QString();
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = QStringLiteral("wayland-0");  // the client library's default
    QString socket = display;
    if (!display.startsWith(u'/')) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return QCoreApplication::translate("DisplayCheck", "wayland: сокет %1 не найти без XDG_RUNTIME_DIR")
                .arg(Shown(display));
        socket = PathInFolder(runtime, display);
    }
    if (WaylandCompositorListens(socket))
        return QString();
    return QCoreApplication::translate("DisplayCheck", "wayland: нет композитора на %1").arg(Shown(socket));
}

// Why the platform cannot open windows here; empty when it can. Platforms
// other than X11 and Wayland (offscreen, vnc, eglfs...) need no display.
QString WhyNoWindows(const QString& entry) {
    const QString name = entry.section(u':', 0, 0);
    if (!PluginInstalled(name))
        return QCoreApplication::translate("DisplayCheck", "%1: платформа Qt не установлена").arg(Shown(name));
    if (name.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0)
        return WhyNoX11();
    if (name.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive))
        return WhyNoWayland();
    return QString();
}

}  // namespace

QString MissingDisplayMessage() {
    QStringList reasons;
    for (const QString& entry : PlatformsTried()) {
        const QString reason = WhyNoWindows(entry);
        if (reason.isEmpty())
            return QString();
        reasons << reason;
    }
    if (reasons.isEmpty()) {
        const QString chosen = Shown(qEnvironmentVariable("QT_QPA_PLATFORM"));
        reasons << QCoreApplication::translate("DisplayCheck", "QT_QPA_PLATFORM=%1 не называет платформы").arg(chosen);
    }
    return QCoreApplication::translate("DisplayCheck",
                                       "%1: окно открыть негде (%2); запустите игру в графическом сеансе.")
        .arg(GameTitle(), reasons.join(QStringLiteral("; ")));
}

#else

QString MissingDisplayMessage() {
    return QString();
}

#endif
