// The statistics of a journal (kvadrola --statistics, and the window's reading
// with its per-game series) against the floor: reading the same file in the
// same pieces and counting its line ends. Each measurement runs in a fresh
// process of this program, so that its peak resident set is its own; the bare
// process (started, nothing read) is the yardstick for memory.
#include "model/PlayStatistics.h"
#include "model/StatisticsTable.h"
#include "storage/JournalReader.h"
#include "storage/JournalStatistics.h"
#include "util/Cp1251.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The settings players keep coming back to.
const GameSettings Favourites[] = {{150, 5, 50}, {200, 3, 30}, {100, 2, 20}, {300, 10, 80}, {250, 4, 40}};

// Runs of one player each: a player line, now and then one of the favourite
// settings, then some games, about a third of them won, errors of a few
// dozen pixels.
QByteArray JournalOfSize(qint64 size) {
    QRandomGenerator random(21);
    const QStringList names = {QStringLiteral("Иван"), QStringLiteral("Мария"), QStringLiteral("Игрок")};
    QByteArray journal;
    journal.reserve(size + 4096);
    while (journal.size() < size) {
        journal += ToCp1251(QStringLiteral("%1 :> %2.%3.2024 %4:%5:%6\r\n")
                                .arg(names[random.bounded(3)])
                                .arg(random.bounded(1, 29), 2, 10, QLatin1Char('0'))
                                .arg(random.bounded(1, 13), 2, 10, QLatin1Char('0'))
                                .arg(random.bounded(24), 2, 10, QLatin1Char('0'))
                                .arg(random.bounded(60), 2, 10, QLatin1Char('0'))
                                .arg(random.bounded(60), 2, 10, QLatin1Char('0')));
        if (random.bounded(4) == 0) {
            const GameSettings settings = Favourites[random.bounded(qsizetype(std::size(Favourites)))];
            journal += ToCp1251(QStringLiteral("   Параметры: dlina = %1; delta = %2; interval = %3\r\n")
                                    .arg(settings.squareSize)
                                    .arg(settings.frameWidth)
                                    .arg(settings.tickInterval));
        }
        for (int game = random.bounded(1, 30); game > 0; --game)
            journal +=
                random.bounded(3) == 0
                    ? ToCp1251(QStringLiteral("   Победа!\r\n"))
                    : ToCp1251(
                          QStringLiteral("   Поражение! Ошибка %1 пикселов!\r\n").arg(random.bounded(-60, 61) | 1));
    }
    return journal;
}

// The floor: the file read in the reader's pieces, line ends counted.
qint64 CountLineEnds(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return -1;
    std::vector<char> piece(static_cast<size_t>(JournalPieceSize));
    qint64 ends = 0;
    for (size_t got; (got = std::fread(piece.data(), 1, piece.size(), file)) > 0;)
        ends += std::count(piece.begin(), piece.begin() + qsizetype(got), '\n');
    std::fclose(file);
    return ends;
}

// The peak resident set of this process so far, in kB (VmHWM). The parent's
// view (ru_maxrss) would include what the process held before its exec.
long PeakKb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    long kb = -1;
    char line[256];
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    if (status)
        std::fclose(status);
    return kb;
}

// In the measuring process: does the work once and prints its milliseconds and peak memory.
int Measure(const char* what, const char* path) {
    const auto start = Clock::now();
    qint64 check = 0;
    if (std::strcmp(what, "floor") == 0) {
        check = CountLineEnds(path);
    } else if (std::strcmp(what, "bare") != 0) {
        PlayStatistics statistics(std::nullopt, std::strcmp(what, "series") == 0);
        if (ReadPlayStatistics(QFile::decodeName(path), statistics) != JournalReadEnd::Read)
            return 1;
        check = StatisticsTable(statistics).size() + statistics.series().size();
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%.3f %ld %lld\n", ms, PeakKb(), static_cast<long long>(check));
    return 0;
}

struct Result {
    double ms;
    long peakKb;
};

Result MeasureInChild(const char* self, const char* what, const std::string& path) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {-1, -1};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execl(self, self, "--measure", what, path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    char text[128] = {};
    const ssize_t got = read(pipeEnds[0], text, sizeof text - 1);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Result result{-1, -1};
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text, "%lf %ld", &result.ms, &result.peakKb) != 2)
        return {-1, -1};
    return result;
}

Result MedianOf(std::vector<Result> results) {
    std::sort(results.begin(), results.end(), [](const Result& a, const Result& b) { return a.ms < b.ms; });
    Result middle = results[results.size() / 2];
    for (const Result& result : results)
        middle.peakKb = std::max(middle.peakKb, result.peakKb);
    return middle;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--measure") == 0)
        return Measure(argv[2], argv[3]);
    QTemporaryDir folder;
    const std::string path = QFile::encodeName(folder.filePath(QStringLiteral("История.txt"))).toStdString();
    const Result bare = MedianOf({MeasureInChild(argv[0], "bare", path), MeasureInChild(argv[0], "bare", path)});
    std::printf("bare process: peak RSS %ld kB\n", bare.peakKb);
    std::printf("%-7s %4s %10s %10s %6s %10s %14s %14s %14s\n", "journal", "runs", "stats ms", "floor ms", "ratio",
                "series ms", "floor +RSS kB", "stats +RSS kB", "series +RSS kB");
    struct Size {
        const char* label;
        qint64 bytes;
        int runs;
    };
    for (const Size size : {Size{"1 MB", 1 << 20, 7}, Size{"10 MB", 10 << 20, 5}, Size{"100 MB", 100 << 20, 3}}) {
        QFile file(QFile::decodeName(path.c_str()));
        const QByteArray journal = JournalOfSize(size.bytes);
        if (!file.open(QIODevice::WriteOnly) || file.write(journal) != journal.size())
            return 1;
        file.close();
        std::vector<Result> ours, floor, series;
        // Alternated, so that all meet the same state of the disk cache.
        for (int run = 0; run < size.runs; ++run) {
            floor.push_back(MeasureInChild(argv[0], "floor", path));
            ours.push_back(MeasureInChild(argv[0], "stats", path));
            series.push_back(MeasureInChild(argv[0], "series", path));
        }
        const Result o = MedianOf(ours), f = MedianOf(floor), s = MedianOf(series);
        std::printf("%-7s %4d %10.1f %10.1f %6.2f %10.1f %14ld %14ld %14ld\n", size.label, size.runs, o.ms, f.ms,
                    o.ms / f.ms, s.ms, f.peakKb - bare.peakKb, o.peakKb - bare.peakKb, s.peakKb - bare.peakKb);
    }
    return 0;
}
