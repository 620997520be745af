#pragma once
// Holds keys down and lets them go again through key events sent to a widget,
// as the program's windows receive them, so the key-state table sees them.
// Keys are named "Shift", "Esc", "Num0".."Num9" (keypad digits) or by their
// character ("K", "3": letters and main-row digits).
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <set>

int VirtualKeyNamed(const QString& name);

class Keyboard {
public:
    explicit Keyboard(QWidget* target) : Target(target) {}
    ~Keyboard() { Hold({}); }

    // Exactly these keys down afterwards; names separated by spaces.
    void Hold(const QString& names);
    void Press(const QString& names);
    void ReleaseAll() { Hold({}); }

private:
    void Send(int virtualKey, bool down);

    QPointer<QWidget> Target;
    std::set<int> Down;
};
