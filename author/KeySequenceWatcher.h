#pragma once
// Polls the keys every 10 ms and, when KeySequence has been typed with no
// pause of 5 s between accepted keys, shows the author window; it does not
// poll while that window is open.
#include "author/KeySequence.h"
#include "author/LocalTime.h"

#include <QObject>
#include <functional>

class KeyStateTable;
class QTimer;

class KeySequenceWatcher : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<TDateTime()>;

    // Polls from the first run of the event loop on; the key-state table must
    // outlive the watcher.
    explicit KeySequenceWatcher(const KeyStateTable& keys, Clock clock = LocalNow, QObject* parent = nullptr);

    const SequenceSteps& steps() const { return accepted; }

    // One look at the keys, as each tick of the polling timer takes it.
    void poll();

private:
    bool stepKeyDown(int step) const;
    void showAuthorWindow();

    const KeyStateTable& keys;
    const Clock clock;
    QTimer* const pollTimer;
    SequenceSteps accepted{};
    TDateTime lastStepTime;  // the last accepted step, or the watcher's creation
};
