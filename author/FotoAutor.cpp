/*
 * Two kinds of instance share one class here. The watcher's timer turns key states into the flags
 * in Steps, and once they are all set it calls CreateAuthorWindow, which stays in a modal loop
 * until the form closes. During that loop the window instance has its own timer for Shift+Esc and
 * takes its pictures from the holder that NewForm points to. NewForm must therefore be set before
 * the form is built and stay valid until the loop ends.
 */
#include "author/FotoAutor.h"

#include "author/AuthorText.h"
#include "author/TImage.h"
#include "author/TNewForm.h"
#include "ui/Application.h"
#include "ui/FixedDialog.h"
#include "ui/Fonts.h"
#include "ui/Hint.h"
#include "ui/KeyState.h"
#include "ui/ShowModal.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

std::unique_ptr<tFotoAutor> FotoAutor;
std::function<TDateTime()> tFotoAutor::Clock = LocalNow;

namespace {

constexpr int PollInterval = 10;
constexpr qint64 PauseThatClears = 5000;
constexpr int MemoWidth = 250;
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 25;

// The down bit is set; the toggle bit alone does not count.
bool KeyDown(int virtualKey) {
    return std::abs(GetKeyState(virtualKey)) > 1;
}

// The application owns the timer as its parent, while the callback usually refers to a tFotoAutor;
// that instance has to delete the timer in its destructor.
TTimer* CreatePollTimer(const char* name, std::function<void()> onTimer) {
    auto* timer = new TTimer(QCoreApplication::instance());
    timer->setObjectName(QLatin1String(name));
    timer->SetInterval(PollInterval);
    timer->OnTimer = std::move(onTimer);
    return timer;
}

}  // namespace

// The bounds are clamped so that the iterators stay inside the span: with 15 flags, 0 to 20 is
// checked as 0 to 14. A range left empty by this counts as set.
bool StepsSet(std::span<const bool> flags, int lo, int hi) {
    lo = std::max(lo, 0);
    hi = std::min(hi, static_cast<int>(flags.size()) - 1);
    return hi < lo || std::all_of(flags.begin() + lo, flags.begin() + hi + 1, [](bool flag) { return flag; });
}

void ClearSteps(std::span<bool> flags) {
    std::fill(flags.begin(), flags.end(), false);
}

std::unique_ptr<tFotoAutor> tFotoAutor::CreateWatcher() {
    std::unique_ptr<tFotoAutor> watcher(new tFotoAutor);
    tFotoAutor* self = watcher.get();
    watcher->WatchTimer = CreatePollTimer("WatchTimer", [self] { self->WatchTimerTimer(); });
    ClearSteps(watcher->Steps);
    watcher->LastStepTime = Clock();
    return watcher;
}

// The holder is a local that outlives the modal loop, because PhotoImageClick reads NewForm while
// the form is open. After the loop NewForm is cleared first, then the holder is freed on return,
// so the returned instance must not be asked for another picture.
std::unique_ptr<tFotoAutor> tFotoAutor::CreateAuthorWindow() {
    std::unique_ptr<tFotoAutor> window(new tFotoAutor);
    auto holder = std::make_unique<TNewForm>();
    NewForm = holder.get();
    window->BuildAuthorForm();
    ShowModal(window->AuthorForm);
    NewForm = nullptr;
    return window;
}

// The pointers are QPointers, so whatever Qt has already destroyed reads as null and deleting it
// does nothing. This matters for the timers: the application, their parent, may be gone before the
// global watcher is.
tFotoAutor::~tFotoAutor() {
    delete AuthorForm;
    delete CloseTimer;
    // The watcher's timer calls into this instance: it must not outlive it.
    delete WatchTimer;
}

void tFotoAutor::BuildAuthorForm() {
    AuthorForm = new FixedDialog;
    AuthorForm->setObjectName(QStringLiteral("AuthorForm"));
    AuthorForm->setWindowTitle(AuthorCredit());
    AuthorForm->setFont(SansSerifFont(PointsToPixels(8)));

    PhotoNumber = 7;
    PhotoImage = new TImage(AuthorForm);
    PhotoImage->setObjectName(QStringLiteral("PhotoImage"));
    PhotoImage->SetPicture(NewForm->Image7->pixmap());
    PhotoImage->move(0, 0);
    SetHint(PhotoImage, QStringLiteral("Щелкните по картинке для смены фото"));
    PhotoImage->OnClick = Handler(this, &tFotoAutor::PhotoImageClick);

    BioMemo = new QPlainTextEdit(AuthorForm);
    BioMemo->setObjectName(QStringLiteral("BioMemo"));
    BioMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BioMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BioMemo->setFrameShape(QFrame::NoFrame);
    BioMemo->setReadOnly(true);
    BioMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    BioMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    BioMemo->setGeometry(PhotoImage->width() + 2, 0, MemoWidth, PhotoImage->height());
    BioMemo->setPlainText(AuthorBiography().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    AuthorForm->setFirstFocus(BioMemo);  // first in the tab order

    // With a picture 205 wide and 256 high the client area is 205 + 2 + 250 = 457 by 256 + 44 =
    // 300, and the button lands at x = 228 - 50 = 178, y = 265.
    const int clientWidth = BioMemo->x() + BioMemo->width();
    const int clientHeight = PhotoImage->height() + 44;
    AuthorForm->setClientSize(clientWidth, clientHeight);

    CloseButton = new QPushButton(QStringLiteral("Исчезни!"), AuthorForm);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);  // not the default button: Enter in the biography closes nothing
    CloseButton->setGeometry(clientWidth / 2 - ButtonWidth / 2, clientHeight - ButtonHeight - 10, ButtonWidth,
                             ButtonHeight);
    QObject::connect(CloseButton, &QPushButton::clicked, CloseButton, Handler(this, &tFotoAutor::CloseButtonClick));

    CloseTimer = CreatePollTimer("CloseTimer", [this] { CloseTimerTimer(); });
}

bool tFotoAutor::StepKeyDown(int step) const {
    const int key = KeySequence[step];
    if (step < FirstDigitStep)
        return KeyDown(key);
    // The digit's distance from '0' selects the keypad key: '3' gives VK_NUMPAD0 + 3. Either key
    // will do.
    return KeyDown(VK_NUMPAD0 + (key - '0')) || KeyDown(key);
}

void tFotoAutor::WatchTimerTimer() {
    const TDateTime now = Clock();
    // This comes before the pause check: after a long idle time it renews LastStepTime, so the
    // first key isn't discarded as too late.
    if (KeyDown(VK_SHIFT) && KeyDown(KeySequence[0])) {
        Steps[0] = true;
        LastStepTime = now;
    }
    if (MillisecondsBetween(LastStepTime, now) >= PauseThatClears) {
        ClearSteps(Steps);
        return;
    }
    // Going upwards lets one tick accept several steps, as each sees the flags just set before it.
    // A held key whose step is already accepted passes again and renews LastStepTime. Other keys
    // don't clear the progress.
    for (int step = 1; step < StepCount; ++step) {
        if (StepKeyDown(step) && StepsSet(Steps, 0, step - 1)) {
            Steps[step] = true;
            LastStepTime = now;
        }
    }
    if (StepsSet(Steps, 0, StepCount - 1)) {
        ClearSteps(Steps);
        WatchTimer->SetEnabled(false);  // the window's modal loop must not run this tick again
        CreateAuthorWindow();  // returns when the window has closed; the instance goes at once
        WatchTimer->SetEnabled(true);
    }
}

void tFotoAutor::CloseTimerTimer() {
    if (KeyDown(VK_SHIFT) && KeyDown(VK_ESCAPE))
        AuthorForm->close();
}

void tFotoAutor::CloseButtonClick() {
    AuthorForm->close();
}

void tFotoAutor::PhotoImageClick() {
    // The cycle is 7, 1, 6 and back to 7, starting from the 7 set in BuildAuthorForm.
    PhotoNumber = PhotoNumber == 1 ? 6 : PhotoNumber == 6 ? 7 : 1;
    PhotoImage->SetPicture(NewForm->ImageNumbered(PhotoNumber)->pixmap());
}

void StartKeyWatcher() {
    InstallKeyStateTable();
    FotoAutor = tFotoAutor::CreateWatcher();
}
