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
    explicit Keyboard(QWidget* target) : receiver(target) {}
    ~Keyboard() { hold({}); }

    // Exactly these keys down afterwards; names separated by spaces.
    void hold(const QString& names);
    void press(const QString& names);
    void releaseAll() { hold({}); }

private:
    void send(int virtualKey, bool down);

    QPointer<QWidget> receiver;
    std::set<int> held;
};
