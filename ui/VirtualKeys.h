#pragma once
// Virtual-key codes, the names the key-state table reports keys by: a letter
// is the code of its Latin capital ('A'..'Z'), a main-row digit the code of
// its character ('0'..'9'), a keypad digit n is VK_NUMPAD0 + n.
#include <QtGlobal>

constexpr int VK_SHIFT = 0x10;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_NUMPAD0 = 0x60;

// The physical key of a key event as its platform tells it: the xkb keycode
// (xcb, Wayland) or the Windows virtual key, whose letters and digits name
// the keys' places as a US keyboard has them whatever the layout; 0 where the
// platform gives none.
struct PhysicalKeyCode {
    quint32 xkb = 0;
    quint32 windowsVirtualKey = 0;
};

// The virtual key of one key event, from its Qt key, whether it came from the
// keypad, and its physical key. A key that names a Latin letter or a digit is
// that key; any other key (a Cyrillic letter, a shifted digit) counts by the
// physical key it sits on, as it would on a US keyboard. Keypad keys count
// only as keypad digits. 0 for every key the table does not follow.
int VirtualKeyOf(int qtKey, bool keypad, PhysicalKeyCode physical);
