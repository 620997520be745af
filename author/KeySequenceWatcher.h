#pragma once
// Follows the keys and, when KeySequence has been typed with no pause of 5 s
// between accepted keys, shows the author window; it does not look at the
// keys while that window is open. It looks when a key goes down or up, every
// 10 ms while keys are held during a sequence (holding an accepted key keeps
// the sequence alive), and once when the pause would run out; otherwise it
// does nothing at all.
#include "author/KeySequence.h"

#include <QObject>
#include <functional>

class KeyStateTable;
class QTimer;

class KeySequenceWatcher : public QObject {
    Q_OBJECT
public:
    // Milliseconds on a clock that only goes forward: setting the wall clock
    // neither keeps nor drops the progress.
    using Clock = std::function<qint64()>;

    // Follows the keys from now on; the key-state table must outlive the watcher.
    explicit KeySequenceWatcher(const KeyStateTable& keys, Clock clock = monotonicMs, QObject* parent = nullptr);

    const SequenceSteps& steps() const { return accepted; }

    // One tick of the timer: the author window when a key event has completed
    // the sequence, else a look at the keys as they are.
    void poll();

    static qint64 monotonicMs();

private:
    void onKeysChanged();
    // Accepts what the keys allow now; true when that completed the sequence
    // (the progress is then cleared).
    bool look();
    bool stepKeyDown(int step) const;
    // The next tick: held keys are watched, an unheld sequence waits for its
    // pause to run out, and no sequence needs no tick.
    void scheduleTick();
    void showAuthorWindow();

    const KeyStateTable& keys;
    const Clock clock;
    QTimer* const tickTimer;
    SequenceSteps accepted{};
    qint64 lastStepTime;  // the last accepted step, or the watcher's creation
    bool authorWindowDue = false;
    bool authorWindowShown = false;
};
