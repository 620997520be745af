/*
 * Key changes and timer ticks both lead to look(), which advances the accepted flags and reports a
 * completed sequence. A key change only marks the window as due and starts a zero timer; poll()
 * then opens it. Except while the window is due or open, both paths end in scheduleTick(), which
 * picks the next tick from the flags and the held keys.
 */
#include "author/KeySequenceWatcher.h"

#include "author/AuthorWindow.h"
#include "ui/Boxes.h"
#include "ui/KeyState.h"

#include <QTimer>
#include <algorithm>
#include <chrono>

namespace {
constexpr int HeldKeysInterval = 10;
constexpr qint64 PauseThatClears = 5000;
}  // namespace

// The starting time is read through the member clock, because readClock has already been moved
// from; clock must stay declared before lastStepTime.
KeySequenceWatcher::KeySequenceWatcher(const KeyStateTable& keyTable, Clock readClock, QObject* parent)
    : QObject(parent),
      keys(keyTable),
      clock(std::move(readClock)),
      tickTimer(new QTimer(this)),
      lastStepTime(this->clock()) {
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    tickTimer->setTimerType(Qt::PreciseTimer);
    connect(tickTimer, &QTimer::timeout, this, Handler(this, &KeySequenceWatcher::poll));
    connect(&keys, &KeyStateTable::changed, this, Handler(this, &KeySequenceWatcher::onKeysChanged));
}

qint64 KeySequenceWatcher::monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool KeySequenceWatcher::stepKeyDown(int step) const {
    const int key = KeySequence[step];
    if (step < FirstDigitStep)
        return keys.isDown(key);
    return keys.isDown(VK_NUMPAD0 + (key - '0')) || keys.isDown(key);
}

void KeySequenceWatcher::onKeysChanged() {
    // While the window is due the flags are already cleared, so going on to scheduleTick() would
    // stop the zero timer and the window would not open.
    if (authorWindowShown || authorWindowDue)
        return;
    if (look()) {
        // Opened from the event loop, not from inside the key event that completed the sequence.
        authorWindowDue = true;
        tickTimer->start(0);
        return;
    }
    scheduleTick();
}

void KeySequenceWatcher::poll() {
    if (authorWindowShown)
        return;
    // A due window skips look(), whose flags were cleared when the sequence was completed.
    if (std::exchange(authorWindowDue, false) || look())
        showAuthorWindow();
    scheduleTick();
}

bool KeySequenceWatcher::look() {
    const qint64 now = clock();
    if (keys.isDown(VK_SHIFT) && keys.isDown(KeySequence[0])) {
        accepted[0] = true;
        lastStepTime = now;
    }
    if (now - lastStepTime >= PauseThatClears) {
        ClearSteps(accepted);
        return false;
    }
    for (int step = 1; step < StepCount; ++step) {
        // A held key can serve two steps: with '1' still down from step index 8, pressing '4'
        // accepts 9 and then 10 in the same look.
        if (stepKeyDown(step) && StepsSet(accepted, 0, step - 1)) {
            accepted[step] = true;
            lastStepTime = now;
        }
    }
    if (!StepsSet(accepted, 0, StepCount - 1))
        return false;
    ClearSteps(accepted);
    return true;
}

void KeySequenceWatcher::scheduleTick() {
    if (std::none_of(accepted.begin(), accepted.end(), [](bool step) { return step; }))
        tickTimer->stop();
    else if (keys.anyDown())
        tickTimer->start(HeldKeysInterval);
    else
        tickTimer->start(int(std::clamp<qint64>(lastStepTime + PauseThatClears - clock(), 0, PauseThatClears)));
}

void KeySequenceWatcher::showAuthorWindow() {
    tickTimer->stop();  // nothing looks at the keys while the window is open
    authorWindowShown = true;
    {
        AuthorWindow window(keys);
        window.exec();
    }  // gone before the keys are followed again
    authorWindowShown = false;
}
