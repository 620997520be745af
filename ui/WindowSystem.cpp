/*
 * Tells what the platform allows from the name of Qt's platform plugin, flushes the X11 connection
 * and sets timer periods.
 */
#include "ui/WindowSystem.h"

#include <QGuiApplication>
#include <algorithm>

#if defined(KV_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace {

bool OnWayland() {
    // A prefix match, because Qt also has Wayland plugins with longer names, such as
    // "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

bool PointerCanBeMoved() {
    return !OnWayland();
}

bool WindowOpacityShown() {
    return !OnWayland();
}

void FlushWindowSystem() {
#if defined(KV_HAVE_XCB)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection())
            xcb_flush(connection);
#endif
}

void SetTimerPeriod(QTimer& timer, int milliseconds) {
    // Clamped before the comparison: 0 asked of a timer at 1 ms counts as no change.
    const int period = std::max(milliseconds, 1);
    if (period != timer.interval())
        timer.setInterval(period);
}
