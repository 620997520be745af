#include "author/KeySequenceWatcher.h"

#include "author/AuthorWindow.h"
#include "ui/ErrorGuard.h"
#include "ui/KeyState.h"

#include <QTimer>

namespace {
constexpr int PollInterval = 10;
constexpr qint64 PauseThatClears = 5000;
}  // namespace

KeySequenceWatcher::KeySequenceWatcher(const KeyStateTable& keyTable, Clock readClock, QObject* parent)
    : QObject(parent),
      keys(keyTable),
      clock(std::move(readClock)),
      pollTimer(new QTimer(this)),
      lastStepTime(this->clock()) {
    pollTimer->setObjectName(QStringLiteral("pollTimer"));
    pollTimer->setTimerType(Qt::PreciseTimer);
    connect(pollTimer, &QTimer::timeout, this, Handler(this, &KeySequenceWatcher::poll));
    pollTimer->start(PollInterval);
}

bool KeySequenceWatcher::stepKeyDown(int step) const {
    const int key = KeySequence[step];
    if (step < FirstDigitStep)
        return keys.isDown(key);
    return keys.isDown(VK_NUMPAD0 + (key - '0')) || keys.isDown(key);
}

void KeySequenceWatcher::poll() {
    const TDateTime now = clock();
    if (keys.isDown(VK_SHIFT) && keys.isDown(KeySequence[0])) {
        accepted[0] = true;
        lastStepTime = now;
    }
    if (MillisecondsBetween(lastStepTime, now) >= PauseThatClears) {
        ClearSteps(accepted);
        return;
    }
    for (int step = 1; step < StepCount; ++step) {
        if (stepKeyDown(step) && StepsSet(accepted, 0, step - 1)) {
            accepted[step] = true;
            lastStepTime = now;
        }
    }
    if (StepsSet(accepted, 0, StepCount - 1)) {
        ClearSteps(accepted);
        showAuthorWindow();
    }
}

void KeySequenceWatcher::showAuthorWindow() {
    pollTimer->stop();  // the window's modal loop must not run this poll again
    {
        AuthorWindow window(keys);
        window.exec();
    }  // gone before polling resumes
    pollTimer->start();
}
