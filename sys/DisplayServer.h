#pragma once
// Whether a window system answers, asked the way its client library asks.
#include <QByteArray>
#include <QString>

// An X server at `display` (a DISPLAY value such as ":0"): the connection is
// made, with the user's authorisation, and closed again.
bool XServerAnswers(const QByteArray& display);

// A Wayland compositor accepting connections at the socket `socketPath`.
bool WaylandCompositorListens(const QString& socketPath);
