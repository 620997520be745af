#pragma once
// A message-driven timer of the user-interface thread with the enabled and
// interval rules the forms rely on: changing either restarts the period only
// when the value really changes, and the handler runs under the application's
// error guard. A period of 0 or less runs as 1 ms, so a timer handed such a
// period from a hand-edited settings file still ticks.
#include <QObject>
#include <QTimer>
#include <functional>

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);

    bool Enabled() const { return IsEnabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return Period; }
    void SetInterval(int milliseconds);

    std::function<void()> OnTimer;

private:
    void Restart();

    QTimer Clock;
    bool IsEnabled = true;
    int Period = 1000;
};
