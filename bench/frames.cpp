// Whether a press is judged by the square the player saw: games played on an
// X server (Xvfb) and as a Wayland client of headless sway (60 Hz), at 10, 20
// and 50 ms, decided by clicks at random moments and, at 10 ms, by clicks
// aimed at the middle of the band. The end-to-end drivers play them and read
// the screen without asking the game: on X11 a picture the X server takes
// right after the press (tests/e2e/x11_frames.sh), on Wayland the damage of
// each commit and the compositor's frame times in the game's protocol log
// (tests/e2e/wayland_frames.sh). The square judged is read from the screen
// after the decision. An argument names another build of the game to measure
// beside this one.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const int Games = 6;
// Square 150, frame 2: a side of 146 to 150 wins.
const int BandLow = 146;
const int BandHigh = 150;

struct Click {
    std::vector<int> shown;  // two when a frame was shown in the press's own millisecond
    int judged;
    int afterMs;

    bool judgedAsShown() const {
        for (int side : shown)
            if (side == judged)
                return true;
        return false;
    }
    static bool wins(int side) { return side >= BandLow && side <= BandHigh; }
    bool visibleWinJudgedLost() const {
        for (int side : shown)
            if (!wins(side))
                return false;
        return !wins(judged);
    }
};

struct Run {
    std::vector<Click> clicks;
    long commits = -1;  // Wayland: commits that carry a square, and those the compositor showed
    long presented = -1;
};

std::vector<int> Sides(const std::string& text) {
    std::vector<int> sides;
    std::stringstream parts(text);
    std::string side;
    while (std::getline(parts, side, '/'))
        sides.push_back(std::atoi(side.c_str()));
    return sides;
}

Run Play(const std::string& driver, const fs::path& game, const fs::path& out, const std::string& tool, int interval,
         bool aimed) {
    const std::string command = "'" + driver + "' '" + game.string() + "' '" + out.string() + "' '" + tool + "' " +
                                std::to_string(Games) + " " + std::to_string(interval) + (aimed ? " aimed" : "") +
                                " 2>'" + out.string() + ".log'";
    Run run;
    if (std::FILE* lines = popen(command.c_str(), "r")) {
        char shown[64];
        int judged, after;
        char line[256];
        while (std::fgets(line, sizeof line, lines))
            if (std::sscanf(line, "shown %63s judged %d after %d", shown, &judged, &after) == 3)
                run.clicks.push_back({Sides(shown), judged, after});
        pclose(lines);
    }
    std::ifstream seen(out / "seen.txt");
    std::string word;
    while (seen >> word)
        if (word == "commits")
            seen >> run.commits >> word >> run.presented;
    return run;
}

struct Case {
    const char* desktop;
    std::string driver;
    std::string tool;
    int interval;
    bool aimed;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<std::string, fs::path>> games = {{"this build", KVADROLA_PATH}};
    if (argc > 1)
        games.push_back({"other build", fs::absolute(argv[1])});
    const std::string drivers = E2E_FOLDER;
    std::vector<Case> cases;
    for (int interval : {10, 20, 50}) {
        cases.push_back({"X11 (Xvfb)", drivers + "/x11_frames.sh", X_PRESS_PATH, interval, false});
        cases.push_back(
            {"Wayland (sway 60 Hz)", drivers + "/wayland_frames.sh", VIRTUAL_POINTER_PATH, interval, false});
    }
    cases.push_back({"X11 (Xvfb)", drivers + "/x11_frames.sh", X_PRESS_PATH, 10, true});
    cases.push_back({"Wayland (sway 60 Hz)", drivers + "/wayland_frames.sh", VIRTUAL_POINTER_PATH, 10, true});

    const fs::path work = fs::temp_directory_path() / "kvadrola-bench-frames";
    fs::create_directories(work);
    std::printf("Judged side against the side on the screen at the press (%d games a row; band %d-%d)\n", Games,
                BandLow, BandHigh);
    std::printf("%-22s %-10s %4s %-14s %7s %9s %11s %13s %9s\n", "desktop", "clicks", "ms", "build", "read", "wrong",
                "max px off", "commits/tick", "unshown");
    int failures = 0;
    for (const Case& c : cases) {
        for (size_t g = 0; g < games.size(); ++g) {
            const fs::path out = work / ("run-" + std::to_string(g));
            const Run run = Play(c.driver, games[g].second, out, c.tool, c.interval, c.aimed);
            int wrong = 0, maxOff = 0, flips = 0;
            long shrinkingMs = 0;
            for (const Click& click : run.clicks) {
                wrong += !click.judgedAsShown();
                flips += click.visibleWinJudgedLost();
                if (!click.judgedAsShown())
                    maxOff = std::max(maxOff, std::abs(click.judged - click.shown.front()));
                shrinkingMs += click.afterMs;
            }
            failures += run.clicks.empty();
            char perTick[32] = "—", unshown[32] = "—";
            if (run.commits > 0 && shrinkingMs > 0) {
                std::snprintf(perTick, sizeof perTick, "%.2f", double(run.commits) * c.interval / double(shrinkingMs));
                std::snprintf(unshown, sizeof unshown, "%.1f %%",
                              100.0 * double(run.commits - run.presented) / double(run.commits));
            }
            char judged[32];
            std::snprintf(judged, sizeof judged, "%d", wrong);
            if (c.aimed)
                std::snprintf(judged, sizeof judged, "%d (%d flips)", wrong, flips);
            std::printf("%-22s %-10s %4d %-14s %7zu %9s %11d %13s %9s\n", c.desktop, c.aimed ? "aimed" : "random",
                        c.interval, games[g].first.c_str(), run.clicks.size(), judged, maxOff, perTick, unshown);
            std::fflush(stdout);
        }
    }
    std::printf(
        "goal: wrong (judged other than shown) 0 in every row, no flips (a visible win judged lost); commits/tick at "
        "most the screen's "
        "pace (60 Hz: 0.6 at 10 ms) with none unshown but the one a decision replaces\n");
    if (games.size() > 1)
        std::printf("other build: %s\n", games[1].second.c_str());
    std::printf("drivers' logs in %s\n", work.c_str());
    return failures == 0 ? 0 : 1;
}
