// Time from process start to the first window being shown, and the resident
// memory at that moment, for the game (its splash) against a minimal Qt
// Widgets program showing one window. Both run under the offscreen platform
// and report their first paint through KVADROLA_REPORT_SHOWN.
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const int Runs = 15;
const int ReportTimeoutMs = 20000;

struct Sample {
    double ShownMs;
    long RssKb;
    long HwmKb;
};

long StatusField(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// Reads the child's "shown <ns>" line, waiting at most ReportTimeoutMs.
std::optional<long long> ReadShownLine(int fd) {
    std::string text;
    char buffer[256];
    while (text.find('\n') == std::string::npos) {
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, ReportTimeoutMs) <= 0)
            return std::nullopt;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return std::nullopt;
        text.append(buffer, static_cast<size_t>(got));
    }
    long long nanoseconds = 0;
    if (std::sscanf(text.c_str(), "shown %lld", &nanoseconds) != 1)
        return std::nullopt;
    return nanoseconds;
}

struct Program {
    const char* Name;
    fs::path Path;
    const char* Argument;  // or nullptr
};

// Starts the program, waits for its report, reads its memory, ends it.
std::optional<Sample> Launch(const Program& program) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    const auto startedAt = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr); !quiet)
            _exit(127);
        execl(program.Path.c_str(), program.Path.c_str(), program.Argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    const std::optional<long long> shownAt = ReadShownLine(pipeFds[0]);
    std::optional<Sample> sample;
    if (shownAt) {
        const long long started =
            std::chrono::duration_cast<std::chrono::nanoseconds>(startedAt.time_since_epoch()).count();
        sample =
            Sample{static_cast<double>(*shownAt - started) / 1e6, StatusField(pid, "VmRSS"), StatusField(pid, "VmHWM")};
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(pipeFds[0]);
    return sample;
}

template <class Value>
Value Median(std::vector<Value> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double ShownMs;
    double FastestMs;
    long RssKb;
    long HwmKb;
};

Figures Summarise(const std::vector<Sample>& samples) {
    std::vector<double> shown;
    std::vector<long> rss, hwm;
    for (const Sample& s : samples) {
        shown.push_back(s.ShownMs);
        rss.push_back(s.RssKb);
        hwm.push_back(s.HwmKb);
    }
    return {Median(shown), *std::min_element(shown.begin(), shown.end()), Median(rss), Median(hwm)};
}

void PrintRow(const char* name, const Figures& f) {
    std::printf("%-26s %11.1f %11.1f %11ld %11ld\n", name, f.ShownMs, f.FastestMs, f.RssKb, f.HwmKb);
}

void PrintRatio(const char* name, const Figures& game, const Figures& reference) {
    std::printf("%-26s %11.2f %11.2f %11.2f %11.2f\n", name, game.ShownMs / reference.ShownMs,
                game.FastestMs / reference.FastestMs,
                static_cast<double>(game.RssKb) / static_cast<double>(reference.RssKb),
                static_cast<double>(game.HwmKb) / static_cast<double>(reference.HwmKb));
}

// A private folder with copies of both programs: the game writes its settings
// and history beside its executable, and both start from the same disk cache.
struct Workspace {
    fs::path Folder;
    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "kvadrola-startup-XXXXXX").string();
        Folder = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~Workspace() {
        std::error_code ignored;
        if (!Folder.empty())
            fs::remove_all(Folder, ignored);
    }
    fs::path Copy(const fs::path& program) const {
        const fs::path copy = Folder / program.filename();
        fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
        return copy;
    }
};

}  // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("KVADROLA_REPORT_SHOWN", "1", 1);
    const Workspace workspace;
    if (workspace.Folder.empty()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const fs::path minimal = workspace.Copy(MINIMAL_WINDOW_PATH);
    const Program programs[] = {{"kvadrola (splash)", workspace.Copy(KVADROLA_PATH), nullptr},
                                {"minimal window", minimal, nullptr},
                                {"minimal window with text", minimal, "--with-text"}};
    const int count = std::size(programs);

    // One unmeasured start each to warm the caches, then take turns.
    std::vector<std::vector<Sample>> samples(count);
    for (int run = -1; run < Runs; ++run) {
        for (int i = 0; i < count; ++i) {
            const std::optional<Sample> sample = Launch(programs[i]);
            if (!sample) {
                std::fprintf(stderr, "%s did not report its first paint\n", programs[i].Name);
                return 1;
            }
            if (run >= 0)
                samples[i].push_back(*sample);
        }
    }

    std::vector<Figures> figures;
    for (const auto& list : samples)
        figures.push_back(Summarise(list));
    std::printf("Start to first window shown, and resident memory then (%d runs each, offscreen)\n", Runs);
    std::printf("%-26s %11s %11s %11s %11s\n", "program", "median ms", "fastest ms", "VmRSS kB", "VmHWM kB");
    for (int i = 0; i < count; ++i)
        PrintRow(programs[i].Name, figures[i]);
    PrintRatio("ratio to minimal (goal 1.3)", figures[0], figures[1]);
    PrintRatio("ratio to minimal with text", figures[0], figures[2]);
    return 0;
}
