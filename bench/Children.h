#pragma once
// What the start-up and idle benchmarks share: a private X server, programs
// started with their first-paint report on a pipe, what /proc says about them,
// and medians.
#include <sys/types.h>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Xvfb on the first free display, ended with the object; display() is empty
// when it did not start.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    const std::string& display() const { return name; }
    pid_t id() const { return pid; }

private:
    pid_t pid = -1;
    std::string name;
};

// The first-paint report of ui/ShownProbe.
struct ShownReport {
    long long steadyNs;
    long long cpuNs;
};

// A program started under the given Qt platform (and display, for xcb) with
// KVADROLA_REPORT_SHOWN set; killed with the object.
class Child {
public:
    Child(const std::filesystem::path& program, const char* argument, const std::string& platform,
          const std::string& display);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t id() const { return pid; }
    long long startedNs() const { return started; }
    // Waits at most timeoutMs for the first-paint line.
    std::optional<ShownReport> waitShown(int timeoutMs);

private:
    pid_t pid = -1;
    int output = -1;
    long long started = 0;
};

long long SteadyNs();
// A "Name: value" field of /proc/<pid>/status, e.g. VmRSS in kB; -1 if unknown.
long StatusField(pid_t pid, const std::string& field);
// Voluntary context switches of all the process's threads: how often it woke up.
long WakeUps(pid_t pid);
// Processor time the live threads of the process have used, in ms.
double CpuMs(pid_t pid);
void SleepMs(int ms);
// The machine's load averages over 1, 5 and 15 minutes.
std::string LoadAverage();

// A private folder with copies of the programs: the game writes its settings
// and journal beside its executable, and all start from the same disk cache.
struct Workspace {
    std::filesystem::path folder;
    Workspace();
    ~Workspace();
    std::filesystem::path copy(const std::filesystem::path& program, const std::string& as = {}) const;
};

template <class Value>
Value Median(std::vector<Value> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
