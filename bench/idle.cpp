// How often the program wakes up while nothing happens, against a bare Qt
// Widgets window: during the splash, in the game window with no game running
// (the name prompt answered with xdotool), with the blue frame shown and after
// a decided game; and, while the red square shrinks, its wake-ups and the
// processor time it and the X server use.
// Wake-ups are voluntary context switches of all threads, under Xvfb. An
// argument names another build of the game to measure beside this one.
#include "Children.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const int Rounds = 5;
const int WindowMs = 3000;
const int SplashWindowMs = 2000;  // within the splash's three seconds, after its first paint

// Wake-ups per second over the next ms.
double WakeUpsPerSecond(pid_t pid, int ms = WindowMs) {
    const long before = WakeUps(pid);
    SleepMs(ms);
    return double(WakeUps(pid) - before) * 1000.0 / ms;
}

bool Xdotool(const std::string& display, const std::string& arguments) {
    const std::string command = "DISPLAY=" + display + " xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

struct Phases {
    double splash;
    double idleGame;
    double frameShown;
    double playingGame;
    double decidedGame;
    double gameCpuPerSecond;    // ms of processor time per second, while the square shrinks
    double serverCpuPerSecond;  // the same for Xvfb
};

std::optional<Phases> MeasureGame(const fs::path& game, const XServer& server) {
    const std::string& display = server.display();
    Child child(game, nullptr, "xcb", display);
    if (!child.waitShown(20000))
        return std::nullopt;
    SleepMs(300);
    const double splash = WakeUpsPerSecond(child.id(), SplashWindowMs);
    // The game window comes at 3 s and asks for the player's name on its first tick.
    const long long deadline = SteadyNs() + 10'000'000'000LL;
    while (!Xdotool(display, "search --onlyvisible --name '^Ввод имени$' windowfocus --sync type a")) {
        if (SteadyNs() > deadline)
            return std::nullopt;
        SleepMs(100);
    }
    Xdotool(display, "key Return");
    SleepMs(1000);
    const double idle = WakeUpsPerSecond(child.id());
    // A game: F2 shows the blue frame, a click on the field starts the red
    // square, another decides the game.
    const std::string click = "search --onlyvisible --name '^Квадрола$' mousemove --window %1 250 250 click 1";
    Xdotool(display, "search --onlyvisible --name '^Квадрола$' windowfocus --sync key F2");
    SleepMs(500);
    const double frame = WakeUpsPerSecond(child.id());
    Xdotool(display, click);
    SleepMs(200);
    const double gameCpu = CpuMs(child.id()), serverCpu = CpuMs(server.id());
    const double playing = WakeUpsPerSecond(child.id());
    const double seconds = WindowMs / 1000.0;
    const double gameCpuPerSecond = (CpuMs(child.id()) - gameCpu) / seconds;
    const double serverCpuPerSecond = (CpuMs(server.id()) - serverCpu) / seconds;
    Xdotool(display, click);
    SleepMs(500);
    const double decided = WakeUpsPerSecond(child.id());
    return Phases{splash, idle, frame, playing, decided, gameCpuPerSecond, serverCpuPerSecond};
}

std::optional<double> MeasureBare(const fs::path& minimal, const std::string& display) {
    Child child(minimal, nullptr, "xcb", display);
    if (!child.waitShown(20000))
        return std::nullopt;
    SleepMs(300);
    return WakeUpsPerSecond(child.id(), SplashWindowMs);
}

}  // namespace

int main(int argc, char** argv) {
    const Workspace workspace;
    const XServer server;
    if (workspace.folder.empty() || server.display().empty()) {
        std::fprintf(stderr, "needs a temporary folder and Xvfb\n");
        return 1;
    }
    std::vector<std::pair<std::string, fs::path>> games = {
        {"game (this build)", workspace.copy(KVADROLA_PATH, "this")}};
    if (argc > 1)
        games.push_back({"game (" + std::string(argv[1]) + ")", workspace.copy(argv[1], "other")});
    const fs::path minimal = workspace.copy(MINIMAL_WINDOW_PATH);

    std::vector<std::vector<Phases>> phases(games.size());
    std::vector<double> bare;
    for (int round = 0; round < Rounds; ++round) {
        for (size_t i = 0; i < games.size(); ++i) {
            const std::optional<Phases> measured = MeasureGame(games[i].second, server);
            if (!measured) {
                std::fprintf(stderr, "%s: no splash or no name prompt\n", games[i].first.c_str());
                return 1;
            }
            phases[i].push_back(*measured);
        }
        const std::optional<double> wakeUps = MeasureBare(minimal, server.display());
        if (!wakeUps) {
            std::fprintf(stderr, "the bare window did not report its first paint\n");
            return 1;
        }
        bare.push_back(*wakeUps);
    }
    const double bareMedian = Median(bare);
    const auto median = [&phases](size_t game, double Phases::*figure) {
        std::vector<double> values;
        for (const Phases& p : phases[game])
            values.push_back(p.*figure);
        return Median(values);
    };
    std::printf(
        "Wake-ups per second (xcb on Xvfb, load average %s, medians of %d rounds of %d ms, %d ms in the splash)\n",
        LoadAverage().c_str(), Rounds, WindowMs, SplashWindowMs);
    std::printf("%-48s %10s %12s %8s\n", "program and phase", "wake-ups/s", "bare window", "ratio");
    const std::pair<const char*, double Phases::*> wakeUps[] = {{"splash", &Phases::splash},
                                                                {"idle game window", &Phases::idleGame},
                                                                {"blue frame shown", &Phases::frameShown},
                                                                {"square shrinking", &Phases::playingGame},
                                                                {"game decided", &Phases::decidedGame}};
    for (size_t i = 0; i < games.size(); ++i) {
        for (const auto& [phase, figure] : wakeUps) {
            const double value = median(i, figure);
            const std::string name = games[i].first + ", " + phase;
            std::printf("%-48s %10.1f %12.1f %8.1f\n", name.c_str(), value, bareMedian,
                        bareMedian > 0 ? value / bareMedian : 0.0);
        }
    }
    std::printf(
        "goal: at most 1 in the idle game window, with the frame shown and after a decided game; 0 ratio means the "
        "bare window never woke\n");
    std::printf("\nProcessor ms per second while the red square shrinks\n");
    std::printf("%-48s %10s %10s\n", "program", "game", "Xvfb");
    for (size_t i = 0; i < games.size(); ++i)
        std::printf("%-48s %10.1f %10.1f\n", games[i].first.c_str(), median(i, &Phases::gameCpuPerSecond),
                    median(i, &Phases::serverCpuPerSecond));
    if (games.size() > 1)
        std::printf("%-48s %10.2f %10.2f\n", "ratio this build / other (goal 0.5)",
                    median(0, &Phases::gameCpuPerSecond) / median(1, &Phases::gameCpuPerSecond),
                    median(0, &Phases::serverCpuPerSecond) / median(1, &Phases::serverCpuPerSecond));
    return 0;
}
