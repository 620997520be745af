#pragma once
// A write to one of the player's files that never stops the window. It is
// attempted at once; while another process holds the file it is attempted
// again from the event loop after the pauses of storage/Attempts. When those
// attempts run out, or the file refuses the write, it stays pending and is
// tried again once a second and whenever more is asked for; `failed` is then
// signalled, once: again only after a write has succeeded since. Nothing is shown here: the
// windows say so.
#include "sys/FileOutcome.h"

#include <QObject>
#include <QTimer>
#include <functional>

class DeferredWrite : public QObject {
    Q_OBJECT
public:
    // `attempt` tries once to write everything that is pending; Done means
    // that nothing is pending any more.
    explicit DeferredWrite(std::function<FileOutcome()> attempt);

    // There is something new to write.
    void request();
    bool pending() const { return state != State::Written; }
    // The last chance before the end of the run: what is pending is
    // attempted with the pauses slept, as a blocking write would.
    void finish();

    static constexpr int StuckRetryMs = 1000;

signals:
    void failed();

private:
    enum class State {
        Written,   // nothing pending
        Attempts,  // the file is held: attempts follow each other
        Stuck,     // the attempts ran out or the file refused: one attempt a second
    };

    void attemptNext();
    void attemptWhileStuck();
    void written();
    void stuck();

    const std::function<FileOutcome()> attempt;
    QTimer retry;
    State state = State::Written;
    int heldAttempts = 0;
};
