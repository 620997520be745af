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

void Keyboard::Hold(const QString& names) {
    std::set<int> wanted;
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        wanted.insert(VirtualKeyNamed(name));
    for (int key : std::set<int>(Down))
        if (!wanted.count(key))
            Send(key, false);
    for (int key : wanted)
        if (!Down.count(key))
            Send(key, true);
}

void Keyboard::Press(const QString& names) {
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!Down.count(VirtualKeyNamed(name)))
            Send(VirtualKeyNamed(name), true);
}

void Keyboard::Send(int virtualKey, bool down) {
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
    if (Down.count(VK_SHIFT))
        modifiers |= Qt::ShiftModifier;
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, modifiers);
    if (Target)
        QApplication::sendEvent(Target, &event);
    if (down)
        Down.insert(virtualKey);
    else
        Down.erase(virtualKey);
}
