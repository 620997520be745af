#include "ui/KeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <map>

namespace {

constexpr qint16 KeyDownState = static_cast<qint16>(0x8000);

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

// xcb and Wayland report xkb keycodes as scan codes; other platforms give
// none or codes of their own, and there the Qt key alone decides.
bool ScanCodesAreXkb() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

class KeyStateTable : public QObject {
public:
    explicit KeyStateTable(QObject* parent) : QObject(parent), XkbScanCodes(ScanCodesAreXkb()) {}

    bool IsDown(int virtualKey) const {
        return std::any_of(Down.begin(), Down.end(),
                           [virtualKey](const auto& entry) { return entry.second == virtualKey; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            Press(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::KeyRelease:
            Release(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::ApplicationDeactivate:
            Down.clear();
            break;
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
                Down.clear();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Press(const QKeyEvent& event) {
        const bool keypad = event.modifiers() & Qt::KeypadModifier;
        const quint32 xkbKeycode = XkbScanCodes ? event.nativeScanCode() : 0;
        if (const int virtualKey = VirtualKeyOf(event.key(), keypad, xkbKeycode))
            Down[SourceOf(event)] = virtualKey;
    }

    void Release(const QKeyEvent& event) {
        // A held key repeats as release and press pairs on X11: it stays down.
        if (!event.isAutoRepeat())
            Down.erase(SourceOf(event));
    }

    const bool XkbScanCodes;
    std::map<quint64, int> Down;  // physical key -> the virtual key it went down as
};

QPointer<KeyStateTable> Table;

}  // namespace

void InstallKeyStateTable() {
    if (Table)
        return;
    Table = new KeyStateTable(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(Table);
}

qint16 GetKeyState(int virtualKey) {
    return Table && Table->IsDown(virtualKey) ? KeyDownState : 0;
}
