#pragma once
// On X11, the field's frames and the player's presses in the X server's own
// order and time. Before a new picture of the field is sent, a zero-length
// append to a property of the game window goes into the same write: the
// server stamps it (a PropertyNotify with its time) right before it draws the
// picture. The stamps reach the program among the input events in the order
// the server made them, so the frames shown before a press are exactly those
// whose stamps came before it, within one millisecond too, however late the
// program runs.
#include "model/ShownFrames.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QtGlobal>
#include <memory>
#include <optional>

class QWidget;

class X11FrameOrder : public QAbstractNativeEventFilter {
public:
    // None where the program does not run on X11. The frames seen go to `frames`.
    static std::unique_ptr<X11FrameOrder> forWindow(const QWidget& window, ShownFrames& frames);
    ~X11FrameOrder() override;
    X11FrameOrder(const X11FrameOrder&) = delete;
    X11FrameOrder& operator=(const X11FrameOrder&) = delete;

    // The picture about to be sent shows a red square of `side`.
    void sending(qint32 side);
    // The side on the screen at the press stamped `stamp`, by the server's
    // order; none when no frame came before it or no such press was seen.
    std::optional<qint32> sideAtPress(EventTime stamp) const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    X11FrameOrder(void* connection, quint32 window, quint32 atom, quint8 inputOpcode, ShownFrames& frames);

    void* connection;
    quint32 window;
    quint32 atom;
    quint8 inputOpcode;
    ShownFrames& frames;
    // Sides sent and not yet stamped, oldest first.
    QList<qint32> sent;
    struct Press {
        EventTime stamp;
        std::optional<qint32> side;
    };
    QList<Press> presses;
};
