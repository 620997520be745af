#pragma once
// Which keys are down, as the program's own windows have seen them. The table
// follows the key presses and releases of the whole application by
// virtual-key code (ui/VirtualKeys.h); when the program loses the focus every
// key counts as released, so no key stays down while the player types
// elsewhere. Every change of the keys held down is signalled, so whoever
// follows them needs no polling.
#include "ui/VirtualKeys.h"

#include <QObject>
#include <map>

class QKeyEvent;

class KeyStateTable : public QObject {
    Q_OBJECT
public:
    // Follows the keys from now on, as a filter of the application's events;
    // the application must exist (without one every key stays up).
    explicit KeyStateTable(QObject* parent = nullptr);
    // Stops following the keys.
    ~KeyStateTable() override;

    bool isDown(int virtualKey) const;
    bool anyDown() const { return !down.empty(); }

signals:
    // A key went down or up, or every key counted as released; the table
    // already holds the new state.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(const QKeyEvent& event);
    void release(const QKeyEvent& event);
    void releaseAll();

    enum class PhysicalCodes { None, Xkb, WindowsVirtualKeys };
    static PhysicalCodes platformPhysicalCodes();

    const PhysicalCodes physicalCodes;
    std::map<quint64, int> down;  // physical key -> the virtual key it went down as
};
