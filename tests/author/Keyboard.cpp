/*
 * Turns key names into virtual key codes and sends matching Qt key events to the receiver. hold()
 * and press() both go through send(), which keeps the set of held keys; hold() releases whatever
 * is no longer wanted before it presses anything new.
 */
#include "Keyboard.h"

#include "ui/VirtualKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <stdexcept>

int VirtualKeyNamed(const QString& name) {
    if (name == QLatin1String("Shift"))
        return VK_SHIFT;
    if (name == QLatin1String("Esc"))
        return VK_ESCAPE;
    if (name.size() == 4 && name.startsWith(QLatin1String("Num")) && name[3].isDigit())
        return VK_NUMPAD0 + name[3].digitValue();
    if (name.size() == 1 && (name[0].isDigit() || (name[0] >= QLatin1Char('A') && name[0] <= QLatin1Char('Z'))))
        return name[0].unicode();
    throw std::invalid_argument("no such key: " + name.toStdString());
}

void Keyboard::hold(const QString& names) {
    std::set<int> wanted;
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        wanted.insert(VirtualKeyNamed(name));
    // Walks a copy, because send() erases from held.
    for (int key : std::set<int>(held))
        if (!wanted.count(key))
            send(key, false);
    // The set runs in ascending code order, so Shift goes down before letters and digits whatever
    // order the names had; press() keeps the order given.
    for (int key : wanted)
        if (!held.count(key))
            send(key, true);
}

void Keyboard::press(const QString& names) {
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!held.count(VirtualKeyNamed(name)))
            send(VirtualKeyNamed(name), true);
}

void Keyboard::send(int virtualKey, bool down) {
    int qtKey = virtualKey;
    Qt::KeyboardModifiers modifiers;
    if (virtualKey == VK_SHIFT) {
        qtKey = Qt::Key_Shift;
    } else if (virtualKey == VK_ESCAPE) {
        qtKey = Qt::Key_Escape;
    } else if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9) {
        qtKey = Qt::Key_0 + (virtualKey - VK_NUMPAD0);
        modifiers |= Qt::KeypadModifier;
    }
    // held is updated only after the event is sent, so a Shift press carries no Shift modifier,
    // while its release does.
    if (held.count(VK_SHIFT))
        modifiers |= Qt::ShiftModifier;
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, modifiers);
    if (receiver)
        QApplication::sendEvent(receiver, &event);
    if (down)
        held.insert(virtualKey);
    else
        held.erase(virtualKey);
}
