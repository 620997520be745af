/*
 * Times the first change on a screen through a single damage object on the root window. The object
 * reports once and then stays silent until it is emptied, so forget() has to come before each new
 * waitFirst(). A failed setup leaves damage at 0, which turns both into no-ops.
 */
#include "ScreenDamage.h"

#include "Children.h"

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <cstdlib>

ScreenDamage::ScreenDamage(const std::string& display) {
    connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection))
        return;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!extension || !extension->present)
        return;
    // The extension expects the version exchange before its other requests; the reply itself is
    // not needed.
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    damage = xcb_generate_id(connection);
    // The server assigns event numbers at run time, so the offset is added to its base.
    notifyEvent = extension->first_event + XCB_DAMAGE_NOTIFY;
    // Non-empty: one report, then none until the damage is subtracted again.
    xcb_damage_create(connection, damage, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    forget();
}

ScreenDamage::~ScreenDamage() {
    xcb_disconnect(connection);
}

void ScreenDamage::forget() {
    if (!ready())
        return;
    xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
    // Events sent before this reply are in the local queue once it arrives, so the loop below
    // drops them all.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));  // a round trip
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
}

std::optional<long long> ScreenDamage::waitFirst(int timeoutMs) {
    if (!ready())
        return std::nullopt;
    xcb_flush(connection);
    const long long deadline = SteadyNs() + timeoutMs * 1000000LL;
    for (;;) {
        // Look in the queue before polling: events xcb has already read no longer make the socket
        // readable.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The top bit only marks events sent by another client.
            const bool drawn = (event->response_type & 0x7f) == notifyEvent;
            std::free(event);
            if (drawn)
                return SteadyNs();
        }
        const long long left = (deadline - SteadyNs()) / 1000000;
        pollfd waiting{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (left <= 0 || poll(&waiting, 1, int(left)) < 0 || xcb_connection_has_error(connection))
            return std::nullopt;
    }
}
