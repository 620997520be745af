// The key-state table: which virtual key each key event stands for, and which
// keys the table holds down as presses, releases and loss of focus arrive.
#include "ui/KeyState.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <memory>

namespace {

// One key event as VirtualKeyOf receives it, with the code it must give; 0 means the key has none.
// The cases fill physical with the scan code first and then, for Windows, the virtual key.
struct KeyCase {
    const char* name;
    int qtKey;
    bool keypad;
    PhysicalKeyCode physical;
    int virtualKey;
};

// For letters the event's own key decides first and the position only fills in: Key_A with scan
// code 24 stays 'A', while Й with the same 24 becomes 'Q'. A Cyrillic letter with neither a scan
// code nor a native virtual key gives 0, since nothing ties it to a Latin key.
TEST(VirtualKeys, FromKeyEvents) {
    const KeyCase cases[] = {
        {"Latin letter", Qt::Key_K, false, {45}, 'K'},
        {"Latin letter, no scan code", Qt::Key_K, false, {0}, 'K'},
        {"Cyrillic Л on the K key", 0x041B, false, {45}, 'K'},
        {"Cyrillic Й on the Q key", 0x0419, false, {24}, 'Q'},
        {"Cyrillic Я on the Z key", 0x042F, false, {52}, 'Z'},
        {"Cyrillic Ь on the M key", 0x042C, false, {58}, 'M'},
        {"Cyrillic letter, no scan code", 0x041B, false, {0}, 0},
        {"a layout's own letter wins over the key's position", Qt::Key_A, false, {24}, 'A'},
        {"main-row digit", Qt::Key_3, false, {12}, '3'},
        {"shifted main-row 1", Qt::Key_Exclam, false, {10}, '1'},
        {"shifted main-row 0", Qt::Key_ParenRight, false, {19}, '0'},
        {"keypad digit", Qt::Key_3, true, {89}, VK_NUMPAD0 + 3},
        {"keypad digit, no scan code", Qt::Key_0, true, {0}, VK_NUMPAD0},
        {"keypad without Num Lock", Qt::Key_PageDown, true, {89}, 0},
        {"left Shift", Qt::Key_Shift, false, {50}, VK_SHIFT},
        {"right Shift", Qt::Key_Shift, false, {62}, VK_SHIFT},
        {"Escape", Qt::Key_Escape, false, {9}, VK_ESCAPE},
        {"function key", Qt::Key_F2, false, {68}, 0},
        {"space", Qt::Key_Space, false, {65}, 0},
        // Windows gives the virtual key, named by the key's place whatever the layout.
        {"Windows: Cyrillic Л on the K key", 0x041B, false, {0, 'K'}, 'K'},
        {"Windows: Cyrillic Я on the Z key", 0x042F, false, {0, 'Z'}, 'Z'},
        {"Windows: shifted main-row 3 (№)", 0x2116, false, {0, '3'}, '3'},
        {"Windows: Cyrillic Ж on the ; key", 0x0416, false, {0, 0xBA}, 0},
        {"Windows: keypad digit", Qt::Key_7, true, {0, 0x67}, VK_NUMPAD0 + 7},
        {"Windows: function key", Qt::Key_F2, false, {0, 0x71}, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.qtKey, c.keypad, c.physical), c.virtualKey) << c.name;
}

// Sends key events to a widget the table is never told about, so the table has to see them on
// their way through the application. sendEvent delivers before it returns, so a test can check the
// table straight after.
class KeyState : public ::testing::Test {
protected:
    // Some tests end with a key down, as AutoRepeatKeepsTheKeyDown does with K. TearDown runs
    // before the members are destroyed, so keys still receives this.
    void TearDown() override { loseFocus(); }

    void send(QEvent::Type type, int qtKey, quint32 scanCode = 0, Qt::KeyboardModifiers modifiers = {},
              bool autoRepeat = false) {
        QKeyEvent event(type, qtKey, modifiers, scanCode, 0, 0, QString(), autoRepeat);
        QApplication::sendEvent(&target, &event);
    }
    void press(int qtKey, quint32 scanCode = 0, Qt::KeyboardModifiers modifiers = {}) {
        send(QEvent::KeyPress, qtKey, scanCode, modifiers);
    }
    void release(int qtKey, quint32 scanCode = 0, Qt::KeyboardModifiers modifiers = {}) {
        send(QEvent::KeyRelease, qtKey, scanCode, modifiers);
    }
    static void loseFocus() {
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QApplication::sendEvent(qApp, &deactivate);
    }
    bool down(int virtualKey) const { return keys.isDown(virtualKey); }

    KeyStateTable keys;  // follows the keys from its construction on
    QWidget target;
};

TEST_F(KeyState, PressAndRelease) {
    EXPECT_FALSE(down('K'));
    press(Qt::Key_K);
    EXPECT_TRUE(down('K'));
    EXPECT_FALSE(down('L'));
    release(Qt::Key_K);
    EXPECT_FALSE(down('K'));
}

// A held key can arrive as pairs of release and press, both flagged as repeats. The flagged
// release must not lift the key, or it would seem to be let go again and again.
TEST_F(KeyState, AutoRepeatKeepsTheKeyDown) {
    press(Qt::Key_K);
    send(QEvent::KeyRelease, Qt::Key_K, 0, {}, true);
    send(QEvent::KeyPress, Qt::Key_K, 0, {}, true);
    EXPECT_TRUE(down('K'));
}

TEST_F(KeyState, KeypadAndMainRowDigitsAreDifferentKeys) {
    press(Qt::Key_3, 0, Qt::KeypadModifier);
    EXPECT_TRUE(down(VK_NUMPAD0 + 3));
    EXPECT_FALSE(down('3'));
    release(Qt::Key_3, 0, Qt::KeypadModifier);
    EXPECT_FALSE(down(VK_NUMPAD0 + 3));
}

// The release names another Qt key than the press, but scan code 10 leads both to '1'. Matching on
// the Qt key alone would leave '1' down.
TEST_F(KeyState, ReleaseFollowsThePhysicalKey) {
    press(Qt::Key_1, 10);
    release(Qt::Key_Exclam, 10, Qt::ShiftModifier);  // Shift went down in between
    EXPECT_FALSE(down('1'));
}

// Both keys share VK_SHIFT, so one flag for each virtual key would not do: releasing 50 would
// clear it while 62 is still held.
TEST_F(KeyState, EitherShiftKeyHoldsShift) {
    press(Qt::Key_Shift, 50);
    press(Qt::Key_Shift, 62);
    release(Qt::Key_Shift, 50);
    EXPECT_TRUE(down(VK_SHIFT));
    release(Qt::Key_Shift, 62);
    EXPECT_FALSE(down(VK_SHIFT));
}

TEST_F(KeyState, KeysOutsideTheTableAreNotFollowed) {
    press(Qt::Key_F2);
    press(Qt::Key_Space);
    // Index 0 is checked too: the 0 that VirtualKeyOf gives for F2 and Space must not be stored as
    // a key.
    for (int key = 0; key < 256; ++key)
        EXPECT_FALSE(down(key)) << key;
}

// The release of a key let go in another application does not arrive here, so without this the key
// would seem held on return.
TEST_F(KeyState, LosingTheFocusReleasesEveryKey) {
    press(Qt::Key_Shift);
    press(Qt::Key_K);
    loseFocus();
    EXPECT_FALSE(down(VK_SHIFT));
    EXPECT_FALSE(down('K'));
}

TEST_F(KeyState, AnInactiveApplicationReleasesEveryKey) {
    press(Qt::Key_Escape);
    // Becoming active sends the same kind of event and must leave the keys alone; only the state
    // it carries tells the two apart.
    QApplicationStateChangeEvent active(Qt::ApplicationActive);
    QApplication::sendEvent(qApp, &active);
    EXPECT_TRUE(down(VK_ESCAPE));
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    EXPECT_FALSE(down(VK_ESCAPE));
}

// Followers wake on the signal alone: it comes with every change of the keys
// held down, and only then.
TEST_F(KeyState, EveryChangeIsSignalledOnce) {
    int changes = 0;
    QObject::connect(&keys, &KeyStateTable::changed, [&changes] { ++changes; });
    // The steps share one table and build on each other: Shift is still down when the focus goes,
    // so that step signals once and the next not at all. The last step must leave nothing down,
    // since TearDown would otherwise signal after changes is gone.
    const struct {
        const char* name;
        std::function<void()> event;
        int signalled;
        bool anyDown;
    } steps[] = {
        {"a key goes down", [this] { press(Qt::Key_K); }, 1, true},
        {"the same key again", [this] { press(Qt::Key_K); }, 0, true},
        {"a repeat's release", [this] { send(QEvent::KeyRelease, Qt::Key_K, 0, {}, true); }, 0, true},
        {"a key outside the table", [this] { press(Qt::Key_F2); }, 0, true},
        {"a second key", [this] { press(Qt::Key_Shift); }, 1, true},
        {"one goes up", [this] { release(Qt::Key_K); }, 1, true},
        {"a key that was not down goes up", [this] { release(Qt::Key_L); }, 0, true},
        {"the focus goes", [] { loseFocus(); }, 1, false},
        {"the focus goes with nothing down", [] { loseFocus(); }, 0, false},
    };
    for (const auto& step : steps) {
        changes = 0;
        step.event();
        EXPECT_EQ(changes, step.signalled) << step.name;
        EXPECT_EQ(keys.anyDown(), step.anyDown) << step.name;
    }
}

}  // namespace

// Each table follows the keys from its own construction to its destruction.
TEST(KeyStateTables, FollowTheKeysWhileTheyLive) {
    QWidget target;
    auto send = [&target](QEvent::Type type) {
        QKeyEvent event(type, Qt::Key_K, {});
        QApplication::sendEvent(&target, &event);
    };
    auto first = std::make_unique<KeyStateTable>();
    send(QEvent::KeyPress);
    KeyStateTable second;
    EXPECT_TRUE(first->isDown('K'));
    EXPECT_FALSE(second.isDown('K'));  // went down before it was made
    // The end of one table must not cut off another. The release that follows is for a key second
    // never saw go down, and the press after it must still count.
    first.reset();
    send(QEvent::KeyRelease);
    send(QEvent::KeyPress);
    EXPECT_TRUE(second.isDown('K'));
    send(QEvent::KeyRelease);
    EXPECT_FALSE(second.isDown('K'));
}
