/*
 * Pushes out the requests buffered on Qt's X11 connection; without KV_HAVE_XCB, or on a platform
 * other than xcb, it does nothing.
 */
#include "ui/WindowSystemFlush.h"

#include <QGuiApplication>

#if defined(KV_HAVE_XCB)
#include <xcb/xcb.h>
#endif

void FlushWindowSystem() {
#if defined(KV_HAVE_XCB)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection())
            xcb_flush(connection);
#endif
}
