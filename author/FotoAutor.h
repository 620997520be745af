#pragma once
// The hidden author window and the key-sequence watcher that opens it. One
// class serves both: the watcher polls the keys every 10 ms for the whole run
// and, when KeySequence has been typed with no pause of 5 s between accepted
// keys, builds a window instance that shows the author window modally.
#include "author/KeySequence.h"
#include "author/LocalTime.h"
#include "ui/FixedDialog.h"
#include "ui/Timer.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <span>

class TImage;

class tFotoAutor {
public:
    using TSteps = std::array<bool, StepCount>;

    // The watcher: its timer polls from the first run of the event loop.
    static std::unique_ptr<tFotoAutor> CreateWatcher();
    // The window instance: builds the author window and shows it modally;
    // returns when the window has been closed.
    static std::unique_ptr<tFotoAutor> CreateAuthorWindow();
    // Frees the window with its controls and the timers.
    ~tFotoAutor();

    tFotoAutor(const tFotoAutor&) = delete;
    tFotoAutor& operator=(const tFotoAutor&) = delete;

    void WatchTimerTimer();
    void CloseTimerTimer();
    void CloseButtonClick();
    void PhotoImageClick();

    // The clock the watcher reads.
    static std::function<TDateTime()> Clock;

    QPointer<FixedDialog> AuthorForm;
    TImage* PhotoImage = nullptr;          // the controls belong to AuthorForm
    QPushButton* CloseButton = nullptr;
    QPlainTextEdit* BioMemo = nullptr;
    QPointer<TTimer> WatchTimer;
    QPointer<TTimer> CloseTimer;
    TSteps Steps{};                        // flag i: step i + 1 accepted
    TDateTime LastStepTime = 0;            // last accepted step, or creation
    quint8 PhotoNumber = 0;                // the holder's image now shown: 1, 6 or 7

private:
    tFotoAutor() = default;
    void BuildAuthorForm();
    bool StepKeyDown(int step) const;
};

// True when every flag from lo to hi is set; lo is at least 0, hi at most the
// last index, and an empty range holds.
bool StepsSet(std::span<const bool> flags, int lo, int hi);
void ClearSteps(std::span<bool> flags);

// The watcher of this process.
extern std::unique_ptr<tFotoAutor> FotoAutor;

// Follows the keys and creates FotoAutor; once, after the Qt application
// exists.
void StartKeyWatcher();
