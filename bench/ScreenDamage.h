#pragma once
// The first drawing on an X screen, seen from outside the program that draws:
// the DAMAGE extension reports every change of the root window's contents,
// which is the moment a window's pixels have reached the X server.
#include <optional>
#include <string>

struct xcb_connection_t;

class ScreenDamage {
public:
    explicit ScreenDamage(const std::string& display);
    ~ScreenDamage();
    ScreenDamage(const ScreenDamage&) = delete;
    ScreenDamage& operator=(const ScreenDamage&) = delete;

    // False when the server could not be reached or has no DAMAGE extension.
    bool ready() const { return damage != 0; }
    // Forgets every drawing so far: the next wait reports a later one.
    void forget();
    // The steady-clock time (ns) at which the first drawing since forget() was
    // reported, waiting at most timeoutMs for it.
    std::optional<long long> waitFirst(int timeoutMs);

private:
    xcb_connection_t* connection = nullptr;
    unsigned damage = 0;
    unsigned notifyEvent = 0;
};
