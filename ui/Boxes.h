#pragma once
// The message boxes: a plain one, and the report of an error that escaped an
// event handler.
#include <QString>
#include <functional>

// A plain modal box with the text, an OK button and no icon, given the
// current owner as its transient parent (AttachToOwner) like every dialog; an empty
// caption shows the game's title. Returns when the box is closed.
void ShowMessageBox(const QString& caption, const QString& text);

// No exception may cross Qt's event loop: every event handler runs guarded.
// An error escaping a handler is reported in a box (error icon, the game's
// title as caption, the message with a full stop added) and the program goes
// on with the next event.
void Guarded(const std::function<void()>& handler);

// The error report; returns when the box is closed.
void ShowErrorReport(const QString& message);

// A member handler bound for use as a Qt slot, run guarded.
template <class T>
std::function<void()> Handler(T* object, void (T::*method)()) {
    return [object, method] { Guarded([object, method] { (object->*method)(); }); };
}
