// The watcher's rules, driven through the key-state table with key events and
// through its clock with made-up moments: each timeline is a list of
// ticks (time in ms, keys down) and ends with the progress made and the number
// of author windows opened. The watcher looks at each key event itself; a
// tick stands for its timer on top.
#include "AuthorWindows.h"
#include "Keyboard.h"
#include "author/AuthorWindow.h"
#include "author/KeySequenceWatcher.h"
#include "ui/KeyState.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace {

constexpr qint64 Start = 123456789;  // the monotonic clock's moment of the watcher's creation
constexpr int Gap = 100;             // ms between two typed keys

qint64 At(int ms) {
    return Start + ms;
}

QString NameOf(int virtualKey) {
    return QString(QChar(virtualKey));
}

// The key of a step (1 to 15) as typed; step 1 is the chord.
QString StepKey(int step, bool keypad = false) {
    const int key = KeySequence[step - 1];
    if (step == 1)
        return QStringLiteral("Shift ") + NameOf(key);
    if (keypad && step > FirstDigitStep)
        return QStringLiteral("Num") + NameOf(key);
    return NameOf(key);
}

struct Tick {
    int ms;
    QString keys;
};
using Ticks = std::vector<Tick>;

struct TypeOptions {
    bool keypad = false;
    QString alsoHeld;  // keys held down through every step
};

// Steps first to last, one every Gap ms from start, each key let go half-way.
Ticks Type(int first, int last, int start, TypeOptions options = {}) {
    Ticks ticks;
    for (int step = first; step <= last; ++step) {
        const int down = start + (step - first) * Gap;
        ticks.push_back({down, StepKey(step, options.keypad) + QLatin1Char(' ') + options.alsoHeld});
        ticks.push_back({down + Gap / 2, options.alsoHeld});
    }
    return ticks;
}

// One key held from start to end, seen by a tick every second.
Ticks Hold(const QString& keys, int start, int end) {
    Ticks ticks;
    for (int ms = start; ms <= end; ms += 1000)
        ticks.push_back({ms, keys});
    ticks.push_back({end + Gap / 2, QString()});
    return ticks;
}

Ticks Join(std::initializer_list<Ticks> parts) {
    Ticks all;
    for (const Ticks& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

SequenceSteps Prefix(int accepted) {
    SequenceSteps steps{};
    for (int flag = 0; flag < accepted; ++flag)
        steps[flag] = true;
    return steps;
}

QString LettersOfSteps(int first, int last) {
    QStringList keys;
    for (int step = first; step <= last; ++step)
        keys << StepKey(step);
    return keys.join(QLatin1Char(' '));
}

struct Timeline {
    const char* name;
    Ticks ticks;
    int progress;  // steps accepted after the last tick
    int opened;    // author windows shown
};

std::vector<Timeline> Timelines() {
    const int lastOfFive = 4 * Gap;  // the fifth key of a run from 0
    return {
        {"the full sequence opens the window", Type(1, 15, 0), 0, 1},
        {"fourteen steps wait for the last", Type(1, 14, 0), 14, 0},
        {"a step 4999 ms after the last one counts", Join({Type(1, 5, 0), Type(6, 15, lastOfFive + 4999)}), 0, 1},
        {"a pause of 5 s clears the progress", Join({Type(1, 5, 0), Type(6, 15, lastOfFive + 5000)}), 0, 0},
        {"after a pause the chord starts again", Join({Type(1, 5, 0), Type(1, 15, 6000)}), 0, 1},
        {"wrong keys neither advance nor reset",
         Join({Type(1, 3, 0), {{320, StepKey(6)}, {340, StepKey(12)}, {360, QStringLiteral("Esc")}}, Type(4, 15, 400)}),
         0, 1},
        {"keys out of order do not count", Join({Type(1, 1, 0), Type(3, 3, 100), Type(2, 2, 200)}), 2, 0},
        {"steps without the chord do nothing", Type(2, 15, 0), 0, 0},
        {"the chord letter without Shift is no chord",
         Join({{{0, NameOf(KeySequence[0])}, {50, QString()}}, Type(2, 15, 100)}), 0, 0},
        {"Shift alone is no chord", Join({{{0, QStringLiteral("Shift")}, {50, QString()}}, Type(2, 15, 100)}), 0, 0},
        {"the chord in mid-sequence only refreshes", Join({Type(1, 5, 0), Type(1, 1, 450), Type(6, 15, 500)}), 0, 1},
        {"letters count with Shift held", Join({Type(1, 7, 0, {false, "Shift"}), Type(8, 15, 700)}), 0, 1},
        {"keypad digits count as main-row ones", Type(1, 15, 0, {true, {}}), 0, 1},
        {"keypad and main-row digits mixed", Join({Type(1, 10, 0), Type(11, 15, 1000, {true, {}})}), 0, 1},
        {"keys down together are accepted in one tick", Join({Type(1, 1, 0), {{100, LettersOfSteps(2, 7)}}}), 7, 0},
        {"holding an accepted key keeps the progress alive",
         Join({Type(1, 3, 0), Hold(StepKey(4), 300, 8300), Type(5, 15, 8300 + 4900)}), 0, 1},
        {"two sequences open the window twice", Join({Type(1, 15, 0), Type(1, 15, 2000)}), 0, 2},
    };
}

// The watcher's timer.
const QTimer& PollTimer(const KeySequenceWatcher& watcher) {
    const auto* timer = watcher.findChild<QTimer*>(QStringLiteral("tickTimer"));
    if (!timer)
        throw std::logic_error("the watcher has no polling timer");
    return *timer;
}

class Watcher : public ::testing::Test {
protected:
    // The watcher's own timer may run: it ticks only inside the event loops
    // of the author window, where it must be paused.
    void SetUp() override { startWatcher(); }

    void TearDown() override { keys.releaseAll(); }

    void startWatcher() {
        keys.releaseAll();
        now = At(0);
        instance = std::make_unique<KeySequenceWatcher>(table, [this] { return now; });
    }

    void run(const Ticks& ticks) {
        for (const Tick& tick : ticks) {
            now = At(tick.ms);
            keys.hold(tick.keys);
            instance->poll();
        }
    }

    KeyStateTable table;
    qint64 now = 0;
    QWidget target;
    Keyboard keys{&target};
    std::unique_ptr<KeySequenceWatcher> instance;
};

TEST_F(Watcher, Timelines) {
    for (const Timeline& timeline : Timelines()) {
        SCOPED_TRACE(timeline.name);
        startWatcher();
        bool clearAndPausedWhenShown = true;
        AuthorWindows windows([&](QWidget*) {
            clearAndPausedWhenShown &= instance->steps() == Prefix(0) && !PollTimer(*instance).isActive();
        });
        run(timeline.ticks);
        EXPECT_EQ(instance->steps(), Prefix(timeline.progress));
        EXPECT_EQ(windows.shown(), timeline.opened);
        EXPECT_TRUE(clearAndPausedWhenShown);
        // Every key is up at the end: only a sequence in progress waits, for its pause to run out.
        EXPECT_EQ(PollTimer(*instance).isActive(), timeline.progress > 0);
    }
}

// Typed for real while the author window is open: the paused watcher sees
// nothing, so no second window opens and no progress is made.
TEST_F(Watcher, SequenceTypedWhileTheWindowIsOpenDoesNothing) {
    SequenceSteps stepsAfterTyping{};
    AuthorWindows windows([&](QWidget* window) {
        Keyboard inside(window);
        for (int step = 1; step <= StepCount; ++step) {
            inside.hold(StepKey(step));
            QTest::qWait(30);
            inside.releaseAll();
            QTest::qWait(10);
        }
        stepsAfterTyping = instance->steps();
    });
    run(Type(1, 15, 0));
    EXPECT_EQ(windows.shown(), 1);
    EXPECT_EQ(stepsAfterTyping, Prefix(0));
}

// The window lives for its one showing: the watcher frees it, with all it
// built, as soon as it has closed.
TEST_F(Watcher, NothingOfTheWindowOutlivesItsShowing) {
    QPointer<QWidget> window, photo, biography, button;
    AuthorWindows windows([&](QWidget* shown) {
        window = shown;
        photo = Part<QWidget>(shown, "photo");
        biography = Part<QPlainTextEdit>(shown, "biography");
        button = Part<QPushButton>(shown, "closeButton");
        ASSERT_TRUE(photo && biography && button);
    });
    const qsizetype topLevelsBefore = QApplication::topLevelWidgets().size();
    run(Type(1, 15, 0));
    ASSERT_EQ(windows.shown(), 1);
    EXPECT_FALSE(window);
    EXPECT_FALSE(photo);
    EXPECT_FALSE(biography);
    EXPECT_FALSE(button);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevelsBefore);
}

// The real timer and the real clock: nothing ticks while no key is down and
// no sequence is in progress; typing the sequence opens the window.
TEST(RunningWatcher, TicksOnlyWhileASequenceIsUnderWayAndOpensTheWindow) {
    KeyStateTable table;
    KeySequenceWatcher watcher(table);
    EXPECT_FALSE(PollTimer(watcher).isActive());
    EXPECT_EQ(watcher.steps(), Prefix(0));

    AuthorWindows windows;
    QWidget target;
    Keyboard keys(&target);
    keys.hold(QStringLiteral("Esc"));  // no step: still nothing to wait for
    EXPECT_FALSE(PollTimer(watcher).isActive());
    keys.releaseAll();
    for (int step = 1; step <= StepCount; ++step) {
        keys.hold(StepKey(step));
        if (step < StepCount) {
            // Seen at the key event itself; held keys are looked at every 10 ms.
            EXPECT_EQ(watcher.steps(), Prefix(step));
            EXPECT_TRUE(PollTimer(watcher).isActive());
            EXPECT_EQ(PollTimer(watcher).interval(), 10);
        }
        keys.releaseAll();
        if (step == 1) {
            // Nothing held: one tick, when the pause would run out.
            EXPECT_TRUE(PollTimer(watcher).isActive());
            EXPECT_GT(PollTimer(watcher).interval(), 4000);
            EXPECT_LE(PollTimer(watcher).interval(), 5000);
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows.shown() == 1; }, 5000));
    EXPECT_EQ(watcher.steps(), Prefix(0));
    EXPECT_FALSE(PollTimer(watcher).isActive());
}

// The pause runs out on the timer alone, with no key event to wake the watcher.
TEST(RunningWatcher, APauseClearsTheProgressWithoutAnyKey) {
    KeyStateTable table;
    qint64 now = 0;
    KeySequenceWatcher watcher(table, [&now] { return now; });
    QWidget target;
    Keyboard keys(&target);
    keys.hold(StepKey(1));
    now = 4990;
    keys.releaseAll();
    ASSERT_EQ(watcher.steps(), Prefix(1));
    ASSERT_TRUE(PollTimer(watcher).isActive());
    EXPECT_EQ(PollTimer(watcher).interval(), 10);  // what is left of the pause
    now = 5000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.steps() == Prefix(0); }, 10000));
    EXPECT_FALSE(PollTimer(watcher).isActive());
}

struct StepsCase {
    std::vector<bool> flags;
    int lo;
    int hi;
    bool set;
};

TEST(Steps, StepsSetClampsTheRange) {
    const std::vector<StepsCase> cases = {
        {{true, true, false}, 0, 1, true},     {{true, true, false}, 0, 2, false},
        {{true, true, false}, -5, 1, true},    {{false, true, true}, -1, 2, false},
        {{true, true, true}, 1, 99, true},     {{true, false, true}, 2, 99, true},
        {{false, false, false}, 2, 1, true},   {{false, false, false}, 5, 9, true},
        {{false, false, false}, -3, -1, true}, {{true}, 0, 0, true},
    };
    for (const StepsCase& c : cases) {
        bool flags[3] = {};
        std::copy(c.flags.begin(), c.flags.end(), flags);
        EXPECT_EQ(StepsSet(std::span<const bool>(flags, c.flags.size()), c.lo, c.hi), c.set)
            << "lo " << c.lo << " hi " << c.hi;
    }
}

TEST(Steps, ClearStepsClearsEveryFlag) {
    SequenceSteps steps = Prefix(StepCount);
    ClearSteps(steps);
    EXPECT_EQ(steps, Prefix(0));
}

}  // namespace
