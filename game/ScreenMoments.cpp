#include "game/ScreenMoments.h"

#include <QGuiApplication>
#include <chrono>

#if defined(KV_HAVE_XCB)
#include <xcb/xcb.h>
#include <cstdlib>
#endif

EventTime EventClockNow() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return EventTime(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void WaitForWindowSystem() {
#if defined(KV_HAVE_XCB)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // The cheapest request with a reply: the server answers it after every
    // request sent before it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}
