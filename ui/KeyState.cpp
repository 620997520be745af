#include "ui/KeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>

namespace {

// Which physical key an event comes from: its scan code where the platform
// gives one, else its Qt key. The release of a key clears what its press set
// even when the key reads differently by then (Shift or Num Lock changed in
// between), and each of two keys with one virtual code (both Shift keys)
// holds it down on its own.
quint64 SourceOf(const QKeyEvent& event) {
    constexpr quint64 ScanCodeFlag = quint64(1) << 40;
    constexpr quint64 KeypadFlag = quint64(1) << 32;
    if (event.nativeScanCode() != 0)
        return ScanCodeFlag | event.nativeScanCode();
    return quint64(quint32(event.key())) | (event.modifiers() & Qt::KeypadModifier ? KeypadFlag : 0);
}

}  // namespace

// xcb and Wayland report xkb keycodes as scan codes, Windows the virtual key
// beside them; on other platforms the Qt key alone decides.
KeyStateTable::PhysicalCodes KeyStateTable::platformPhysicalCodes() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return PhysicalCodes::Xkb;
    if (platform == QLatin1String("windows"))
        return PhysicalCodes::WindowsVirtualKeys;
    return PhysicalCodes::None;
}

KeyStateTable::KeyStateTable(QObject* parent) : QObject(parent), physicalCodes(platformPhysicalCodes()) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

KeyStateTable::~KeyStateTable() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool KeyStateTable::isDown(int virtualKey) const {
    return std::any_of(down.begin(), down.end(),
                       [virtualKey](const auto& entry) { return entry.second == virtualKey; });
}

bool KeyStateTable::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        press(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease:
        release(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::ApplicationDeactivate:
        releaseAll();
        break;
    case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
            releaseAll();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyStateTable::press(const QKeyEvent& event) {
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    PhysicalKeyCode physical;
    if (physicalCodes == PhysicalCodes::Xkb)
        physical.xkb = event.nativeScanCode();
    else if (physicalCodes == PhysicalCodes::WindowsVirtualKeys)
        physical.windowsVirtualKey = event.nativeVirtualKey();
    const int virtualKey = VirtualKeyOf(event.key(), keypad, physical);
    if (virtualKey == 0)
        return;
    int& held = down[SourceOf(event)];
    if (held == virtualKey)
        return;  // a repeat of a key already down
    held = virtualKey;
    emit changed();
}

void KeyStateTable::release(const QKeyEvent& event) {
    // A held key repeats as release and press pairs on X11: it stays down.
    if (!event.isAutoRepeat() && down.erase(SourceOf(event)) > 0)
        emit changed();
}

void KeyStateTable::releaseAll() {
    if (down.empty())
        return;
    down.clear();
    emit changed();
}
