// Time from exec to the first window painted, the processor time spent by
// then and the resident memory then, for the game (its splash) against a
// minimal Qt Widgets program showing one window, with and without one line of
// text. Under Xvfb the moment is the one a player's eye could see: the first
// pixels reaching the X server, watched from here, with the program's
// processor time read from /proc at that moment. Under the offscreen platform,
// where no server exists, every program reports its first paint itself through
// KVADROLA_REPORT_SHOWN. The rounds take turns. An argument names another build
// of the game to measure beside this one.
#include "Children.h"
#include "ScreenDamage.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const int Rounds = 15;
const int ReportTimeoutMs = 20000;

struct Sample {
    double shownMs;
    double cpuMs;
    long rssKb;
};

struct Program {
    std::string name;
    fs::path path;
    const char* argument;  // or nullptr
};

// screen is the X server's drawing watched from outside, or null for the
// program's own report.
std::optional<Sample> Launch(const Program& program, const std::string& platform, const std::string& display,
                             ScreenDamage* screen) {
    if (screen)
        screen->forget();
    Child child(program.path, program.argument, platform, display);
    if (screen) {
        const std::optional<long long> drawnNs = screen->waitFirst(ReportTimeoutMs);
        if (!drawnNs)
            return std::nullopt;
        const double cpuMs = CpuMs(child.id());
        return Sample{double(*drawnNs - child.startedNs()) / 1e6, cpuMs, StatusField(child.id(), "VmRSS")};
    }
    const std::optional<ShownReport> shown = child.waitShown(ReportTimeoutMs);
    if (!shown)
        return std::nullopt;
    return Sample{double(shown->steadyNs - child.startedNs()) / 1e6, double(shown->cpuNs) / 1e6,
                  StatusField(child.id(), "VmRSS")};
}

struct Figures {
    double shownMs;
    double cpuMs;
    long rssKb;
};

Figures Summarise(const std::vector<Sample>& samples) {
    std::vector<double> shown, cpu;
    std::vector<long> rss;
    for (const Sample& s : samples) {
        shown.push_back(s.shownMs);
        cpu.push_back(s.cpuMs);
        rss.push_back(s.rssKb);
    }
    return {Median(shown), Median(cpu), Median(rss)};
}

// One table: every program's medians, then each game build's ratios to the
// two yardsticks.
bool Measure(const std::vector<Program>& programs, int games, const std::string& platform, const std::string& display,
             ScreenDamage* screen) {
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = -1; round < Rounds; ++round) {  // one unmeasured round warms the caches
        for (size_t i = 0; i < programs.size(); ++i) {
            const std::optional<Sample> sample = Launch(programs[i], platform, display, screen);
            if (!sample) {
                std::fprintf(stderr, "%s did not report its first paint (%s)\n", programs[i].name.c_str(),
                             platform.c_str());
                return false;
            }
            if (round >= 0)
                samples[i].push_back(*sample);
        }
    }
    std::printf("\n%s: exec to %s (medians of %d interleaved rounds; load average %s)\n", platform.c_str(),
                screen ? "first pixels at the X server" : "first window painted", Rounds, LoadAverage().c_str());
    std::printf("%-34s %10s %10s %10s\n", "program", "shown ms", "CPU ms", "VmRSS kB");
    std::vector<Figures> figures;
    for (size_t i = 0; i < programs.size(); ++i) {
        figures.push_back(Summarise(samples[i]));
        std::printf("%-34s %10.1f %10.1f %10ld\n", programs[i].name.c_str(), figures[i].shownMs, figures[i].cpuMs,
                    figures[i].rssKb);
    }
    const size_t bare = size_t(games), withText = size_t(games) + 1;
    for (int game = 0; game < games; ++game) {
        for (const size_t reference : {bare, withText}) {
            const std::string name = programs[size_t(game)].name + " / " + programs[reference].name;
            const Figures& g = figures[size_t(game)];
            const Figures& r = figures[reference];
            std::printf("%-34s %10.2f %10.2f %10.2f\n", name.c_str(), g.shownMs / r.shownMs, g.cpuMs / r.cpuMs,
                        double(g.rssKb) / double(r.rssKb));
        }
    }
    std::printf("goal: each ratio to the bare window at most 1.2\n");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const Workspace workspace;
    if (workspace.folder.empty()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    std::vector<Program> programs = {{"game (this build)", workspace.copy(KVADROLA_PATH, "this"), nullptr}};
    if (argc > 1)
        programs.push_back({"game (" + std::string(argv[1]) + ")", workspace.copy(argv[1], "other"), nullptr});
    const int games = int(programs.size());
    const fs::path minimal = workspace.copy(MINIMAL_WINDOW_PATH);
    programs.push_back({"bare window", minimal, nullptr});
    programs.push_back({"window with text", minimal, "--with-text"});

    bool measured = Measure(programs, games, "offscreen", {}, nullptr);
    const XServer server;
    if (server.display().empty()) {
        std::fprintf(stderr, "no Xvfb: the X server's table is left out\n");
    } else if (ScreenDamage screen(server.display()); !screen.ready()) {
        std::fprintf(stderr, "the X server reports no drawing (no DAMAGE): its table is left out\n");
    } else {
        measured &= Measure(programs, games, "xcb", server.display(), &screen);
    }
    return measured ? 0 : 1;
}
