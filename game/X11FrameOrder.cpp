/*
 * Ties each side sent to the field to the server's stamp for it, and each press to the side then
 * on the screen. The calls run in a fixed order: sending queues a side, the event filter pairs the
 * next stamp with it and hands both to ShownFrames, a press arriving there is kept with its side,
 * and sideAtPress looks that up when Qt delivers the click. Without KV_HAVE_XCB, forWindow yields
 * nothing.
 */
#include "game/X11FrameOrder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#if defined(KV_HAVE_XCB)
#include <xcb/xcb.h>

namespace {

// The presses kept for the clicks that Qt delivers after their native events.
const qsizetype PressesKept = 8;
// XInput 2's button press, and where a device event keeps its time.
const quint16 InputButtonPress = 4;
const size_t InputEventTime = 12;

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The 0 in the request lets the server create the name when it does not exist yet; XCB_ATOM_NONE
// therefore means the request failed.
quint32 Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name), nullptr);
    const quint32 atom = reply ? reply->atom : quint32(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Qt takes the mouse through XInput 2 where the server has it.
quint8 InputOpcode(xcb_connection_t* connection) {
    const char name[] = "XInputExtension";
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, quint16(std::strlen(name)), name), nullptr);
    // 0 stands for a missing extension and makes the filter pass over generic events.
    const quint8 opcode = reply && reply->present ? reply->major_opcode : 0;
    std::free(reply);
    return opcode;
}

}  // namespace

std::unique_ptr<X11FrameOrder> X11FrameOrder::forWindow(const QWidget& window, ShownFrames& frames) {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return nullptr;
    const quint32 atom = Atom(connection, "_KVADROLA_FRAME");
    if (atom == XCB_ATOM_NONE)
        return nullptr;
    return std::unique_ptr<X11FrameOrder>(
        new X11FrameOrder(connection, quint32(window.winId()), atom, InputOpcode(connection), frames));
}

void X11FrameOrder::sending(qint32 side) {
    xcb_change_property(static_cast<xcb_connection_t*>(connection), XCB_PROP_MODE_APPEND, window, atom, XCB_ATOM_STRING,
                        8, 0, nullptr);
    // Queued in the order of the requests, so the oldest entry belongs to the next stamp to
    // arrive.
    sent.append(side);
}

bool X11FrameOrder::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client and would spoil the comparisons below.
    const quint8 type = event->response_type & 0x7f;
    std::optional<EventTime> pressed;
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->window == window && property->atom == atom && !sent.isEmpty())
            frames.shown(sent.takeFirst(), property->time);
    } else if (type == XCB_BUTTON_PRESS) {
        pressed = static_cast<const xcb_button_press_event_t*>(message)->time;
    } else if (type == XCB_GE_GENERIC && inputOpcode != 0) {
        const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
        if (generic->extension == inputOpcode && generic->event_type == InputButtonPress) {
            quint32 time;
            std::memcpy(&time, static_cast<const char*>(message) + InputEventTime, sizeof time);
            pressed = time;
        }
    }
    if (pressed) {
        // Looked up on arrival, while the frames reported are still just those stamped before this
        // press; asked later, a frame of the same millisecond could slip in.
        presses.append({*pressed, frames.sideAt(*pressed)});
        if (presses.size() > PressesKept)
            presses.removeFirst();
    }
    // Events are only watched: Qt must still handle each one.
    return false;
}

#else

std::unique_ptr<X11FrameOrder> X11FrameOrder::forWindow(const QWidget&, ShownFrames&) {
    return nullptr;
}

void X11FrameOrder::sending(qint32) {}

bool X11FrameOrder::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}

#endif

X11FrameOrder::X11FrameOrder(void* x11, quint32 gameWindow, quint32 frameAtom, quint8 opcode, ShownFrames& shown)
    : connection(x11), window(gameWindow), atom(frameAtom), inputOpcode(opcode), frames(shown) {
    // Needs the application object to exist already, and `frames` must outlive this filter, which
    // holds it by reference.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11FrameOrder::~X11FrameOrder() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::optional<qint32> X11FrameOrder::sideAtPress(EventTime stamp) const {
    // Newest first, so of two presses with one stamp the later counts.
    for (auto press = presses.crbegin(); press != presses.crend(); ++press) {
        if (press->stamp == stamp)
            return press->side;
    }
    return std::nullopt;
}
