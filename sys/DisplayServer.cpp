/*
 * Probes a window system by opening a connection and dropping it at once. The X check leaves the
 * display name and authorisation to xcb. The Wayland check only connects a Unix socket and
 * exchanges no message.
 */
#include "sys/DisplayServer.h"

#include "sys/FileHandle.h"
#include "sys/NativePath.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>
#include <cstring>

bool XServerAnswers(const QByteArray& display) {
    if (display.isEmpty())
        return false;  // xcb would fall back to DISPLAY itself
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, so both outcomes need the disconnect.
    xcb_disconnect(connection);
    return connected;
}

bool WaylandCompositorListens(const QString& socketPath) {
    const QByteArray path = ToNativePath(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The strict limit leaves room for the closing NUL, which the zeroed address supplies.
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const FileHandle socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return socket.isOpen() && ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}
