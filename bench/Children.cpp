/*
 * Starts and stops the processes that a benchmark measures and reads their figures from /proc.
 * Both process classes work alike: the constructor makes a pipe, forks and executes, the child
 * reports one line on the pipe, ReadLine picks it up before a deadline, and the destructor ends
 * and reaps the process. Failure shows as an empty name, an empty optional or a pid that is not
 * positive, so callers test these before they measure. All times come from SteadyNs.
 */
#include "Children.h"

#include <dirent.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Reads from fd up to the first line end, waiting at most timeoutMs in all.
std::optional<std::string> ReadLine(int fd, int timeoutMs) {
    std::string text;
    char buffer[256];
    // One deadline covers the whole line, so text that arrives in pieces cannot stretch the wait.
    // The rest is cut to whole milliseconds: with 0.9 ms left the result is 0 and the wait ends.
    const long long deadline = SteadyNs() + timeoutMs * 1000000LL;
    while (text.find('\n') == std::string::npos) {
        const long long left = (deadline - SteadyNs()) / 1000000;
        pollfd waiting{fd, POLLIN, 0};
        if (left <= 0 || poll(&waiting, 1, int(left)) <= 0)
            return std::nullopt;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // Zero means that every write end is closed: the child ended without finishing its line.
        if (got <= 0)
            return std::nullopt;
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

// Runs between fork and exec. _exit leaves without flushing the stdio buffers copied from the
// parent, which would otherwise be printed twice.
void QuietStderr() {
    if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr); !quiet)
        _exit(127);
}

}  // namespace

long long SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

XServer::XServer() {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    pid = fork();
    if (pid == 0) {
        // The destructor does not run when the benchmark itself is killed, so the kernel is asked
        // to end the child then. The setting outlives the exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(fds[0]);
        QuietStderr();
        const std::string fd = std::to_string(fds[1]);
        // A desktop's X server always has other clients (the window manager, a panel), so it never resets
        // between two programs; without -noreset every program here would wait for a reset of the server
        // after the one before, and the game for one more after its own display check.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // While the parent held its own write end, a server that died early would give no end of file,
    // and ReadLine would wait out its ten seconds.
    close(fds[1]);
    // The server writes its display number and a line end: "99\n" becomes ":99".
    if (const std::optional<std::string> line = pid > 0 ? ReadLine(fds[0], 10000) : std::nullopt)
        name = ":" + line->substr(0, line->find('\n'));
    close(fds[0]);
}

XServer::~XServer() {
    if (pid > 0) {
        // SIGTERM lets the server remove its lock file and socket; waitpid then leaves no zombie.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

Child::Child(const fs::path& program, const char* argument, const std::string& platform, const std::string& display) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // Taken before the fork, so that the cost of fork and exec counts as part of the start.
    started = SteadyNs();
    pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        QuietStderr();
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        setenv("KVADROLA_REPORT_SHOWN", "1", 1);
        // With an empty display the child keeps the DISPLAY it inherited.
        if (!display.empty())
            setenv("DISPLAY", display.c_str(), 1);
        // A null argument ends the list early, and the program then gets none.
        execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    output = fds[0];
}

Child::~Child() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (output >= 0)
        close(output);
}

std::optional<ShownReport> Child::waitShown(int timeoutMs) {
    const std::optional<std::string> line = pid > 0 ? ReadLine(output, timeoutMs) : std::nullopt;
    ShownReport report{0, -1};
    // One number is enough: "shown 5000" gives 5000 and leaves the processor time at -1.
    if (!line || std::sscanf(line->c_str(), "shown %lld cpu %lld", &report.steadyNs, &report.cpuNs) < 1)
        return std::nullopt;
    return report;
}

long StatusField(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon keeps Cpus_allowed from matching Cpus_allowed_list. strtol skips the blanks
        // and stops at the unit, so "VmRSS:  5120 kB" gives 5120.
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

long WakeUps(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long sum = 0;
    std::error_code error;
    // If the folder cannot be opened, the loop is empty and the sum 0. A thread that ends takes
    // its count with it, so a later sum can be smaller.
    for (const fs::directory_entry& task : fs::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                sum += std::strtol(line.c_str() + 24, nullptr, 10);
    }
    return sum;
}

// The processor time of all threads, in nanoseconds (the first field of each
// thread's schedstat), where /proc/PID/stat counts only whole clock ticks.
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long long ns = 0;
    std::error_code error;
    for (const fs::directory_entry& task : fs::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running)
            ns += running;
    }
    return double(ns) / 1e6;
}

std::string LoadAverage() {
    std::ifstream load("/proc/loadavg");
    std::string first, second, third;
    load >> first >> second >> third;
    return first + " " + second + " " + third;
}

Workspace::Workspace() {
    std::string pattern = (fs::temp_directory_path() / "kvadrola-bench-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so pattern then holds the real name. An
    // empty folder marks failure.
    folder = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

Workspace::~Workspace() {
    std::error_code ignored;
    if (!folder.empty())
        fs::remove_all(folder, ignored);
}

fs::path Workspace::copy(const fs::path& program, const std::string& as) const {
    // Each copy gets a subfolder, so two builds with the same file name stay apart: "this/game"
    // and "other/game".
    const fs::path place = folder / (as.empty() ? program.filename().string() : as);
    fs::create_directories(place);
    const fs::path copy = place / program.filename();
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
    return copy;
}
