// How far each tick period strays from the requested one: the game's precise
// QTimer (the kind the game clock is) against Qt's default coarse one, one after the other in
// the same run, 200 periods each at 50 ms and at 10 ms; a bare thread sleeping
// to each due moment shows what the machine itself allows.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

const int Periods = 200;

using Clock = std::chrono::steady_clock;

// The moments of the ticks of one timer, enough for Periods periods.
struct TickLog {
    std::vector<Clock::time_point> ticks;
    bool full() const { return ticks.size() > Periods; }
    void add() {
        if (!full())
            ticks.push_back(Clock::now());
    }
};

struct ErrorFigures {
    double meanPeriod;
    double median;
    double p99;
    double worst;
};

// Nearest-rank percentile of a sorted list.
double Percentile(const std::vector<double>& sorted, double percent) {
    const auto rank = static_cast<size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

ErrorFigures PeriodErrors(const TickLog& log, int intervalMs) {
    std::vector<double> errors;
    for (size_t i = 1; i < log.ticks.size(); ++i) {
        const double periodMs = std::chrono::duration<double, std::milli>(log.ticks[i] - log.ticks[i - 1]).count();
        errors.push_back(std::abs(periodMs - intervalMs));
    }
    std::sort(errors.begin(), errors.end());
    const double spanMs = std::chrono::duration<double, std::milli>(log.ticks.back() - log.ticks.front()).count();
    return {spanMs / Periods, Percentile(errors, 50), Percentile(errors, 99), errors.back()};
}

void PrintRow(const char* timer, int intervalMs, const ErrorFigures& figures) {
    std::printf("%-24s %8d %8d %12.3f %12.3f %12.3f %12.3f\n", timer, intervalMs, Periods, figures.meanPeriod,
                figures.median, figures.p99, figures.worst);
}

// The tick handler: notes the moment and ends the loop once enough are in.
std::function<void()> Recorder(TickLog& log, QEventLoop& loop) {
    return [&log, &loop] {
        log.add();
        if (log.full())
            loop.quit();
    };
}

// Each timer runs alone in its loop, so neither delays the other's ticks.
TickLog Ticks(int intervalMs, Qt::TimerType type) {
    TickLog log;
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(type);
    QObject::connect(&timer, &QTimer::timeout, Recorder(log, loop));
    timer.start(intervalMs);
    loop.exec();
    return log;
}

// The floor the machine sets: a thread that sleeps to each due moment with
// no event loop in between.
TickLog SleepTicks(int intervalMs) {
    TickLog log;
    auto due = Clock::now();
    while (!log.full()) {
        std::this_thread::sleep_until(due);
        log.add();
        due += std::chrono::milliseconds(intervalMs);
    }
    return log;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::printf("Tick period error |measured - requested| in ms (goal: p99 of the precise game timer within 1 ms)\n");
    std::printf("%-24s %8s %8s %12s %12s %12s %12s\n", "timer", "interval", "periods", "mean period", "median err",
                "p99 err", "worst err");
    for (const int intervalMs : {50, 10}) {
        PrintRow("QTimer (precise)", intervalMs, PeriodErrors(Ticks(intervalMs, Qt::PreciseTimer), intervalMs));
        PrintRow("QTimer (coarse default)", intervalMs, PeriodErrors(Ticks(intervalMs, Qt::CoarseTimer), intervalMs));
        PrintRow("sleep_until (floor)", intervalMs, PeriodErrors(SleepTicks(intervalMs), intervalMs));
    }
    return 0;
}
