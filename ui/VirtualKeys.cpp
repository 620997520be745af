#include "ui/VirtualKeys.h"

#include <Qt>
#include <array>
#include <string_view>

namespace {

// Rows of the main block as xkb numbers them (the evdev code + 8): the first
// keycode of the row and the Latin characters of its keys from left to right.
struct KeyRow {
    quint32 firstKeycode;
    std::string_view keys;
};
constexpr std::array<KeyRow, 4> MainBlock = {{
    {10, "1234567890"},
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

int PhysicalKey(PhysicalKeyCode physical) {
    for (const KeyRow& row : MainBlock) {
        if (physical.xkb >= row.firstKeycode && physical.xkb - row.firstKeycode < row.keys.size())
            return row.keys[physical.xkb - row.firstKeycode];
    }
    const quint32 windowsKey = physical.windowsVirtualKey;
    if ((windowsKey >= 'A' && windowsKey <= 'Z') || (windowsKey >= '0' && windowsKey <= '9'))
        return int(windowsKey);
    return 0;
}

bool IsDigitKey(int qtKey) {
    return qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
}

}  // namespace

int VirtualKeyOf(int qtKey, bool keypad, PhysicalKeyCode physical) {
    if (keypad)
        return IsDigitKey(qtKey) ? VK_NUMPAD0 + (qtKey - Qt::Key_0) : 0;
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || IsDigitKey(qtKey))
        return qtKey;  // Qt numbers these keys by their Latin capitals and digits
    if (qtKey == Qt::Key_Shift)
        return VK_SHIFT;
    if (qtKey == Qt::Key_Escape)
        return VK_ESCAPE;
    return PhysicalKey(physical);
}
