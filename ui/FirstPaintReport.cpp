/*
 * Prints one timing line for a window's first paint. An event filter on the window waits for the
 * paint event, removes itself and leaves the printing to a zero timer, which runs once control is
 * back in the event loop.
 */
#include "ui/FirstPaintReport.h"

#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaintReporter : public QObject {
public:
    // The window is the parent and so deletes the reporter with itself.
    explicit FirstPaintReporter(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Reported once the paint has been handled and flushed.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                const double cpuSeconds = double(std::clock()) / CLOCKS_PER_SEC;
                std::printf("shown %lld cpu %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()),
                            static_cast<long long>(cpuSeconds * 1e9));
                // Into a pipe stdout is buffered in blocks, so an unflushed line could reach its
                // reader late.
                std::fflush(stdout);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void ReportFirstPaint(QWidget* window) {
    if (qEnvironmentVariableIsSet("KVADROLA_REPORT_SHOWN"))
        new FirstPaintReporter(window);
}
