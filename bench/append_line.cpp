// The cost of appending one journal line, against two floors written with
// plain C stdio: the copy (read the file whole, write it with the line to a
// temporary file, fflush + fsync, rename) and the bare append (open for
// appending, fwrite, fflush + fdatasync). Then the game's two risks on a big
// journal: copies of the game appending at once (lines lost), and the
// longest time one line keeps the game waiting.
//
//   bench_append_line [folder]   the files go to a temporary folder in `folder`
//                                (default: the system's), removed at the end
#include "storage/LineFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QString Line = QStringLiteral("   Поражение! Ошибка -12 пикселов!");
const std::string LineBytes =
    "   \xCF\xEE\xF0\xE0\xE6\xE5\xED\xE8\xE5! \xCE\xF8\xE8\xE1\xEA\xE0 -12 "
    "\xEF\xE8\xEA\xF1\xE5\xEB\xEE\xE2!\r\n";

// Lines of a journal as the game writes them, `size` bytes or a little more.
QByteArray JournalOfSize(qint64 size) {
    QByteArray journal;
    journal.reserve(size + 64);
    for (int game = 0; journal.size() < size; ++game)
        journal += game % 10 == 0 ? QByteArray("\xC8\xE3\xF0\xEE\xEA :> 05.03.2014 09:07:03\r\n")
                                  : QByteArray("   \xCF\xEE\xE1\xE5\xE4\xE0!\r\n");
    return journal;
}

// A journal of `size` bytes: up to 64 MiB written whole; beyond, a hole with
// 1 MiB of lines at each end, so that gigabytes take neither minutes nor disk.
bool MakeJournal(const QString& path, qint64 size) {
    constexpr qint64 WrittenWhole = qint64(64) << 20;
    const QByteArray edge = JournalOfSize(size <= WrittenWhole ? size : 1 << 20);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(edge) != edge.size())
        return false;
    if (size <= WrittenWhole)
        return true;
    return file.seek(size - edge.size()) && file.write(edge) == edge.size();
}

void FloorCopy(const std::string& path) {
    std::vector<char> bytes;
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        std::vector<char> buffer(61440);
        for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
            bytes.insert(bytes.end(), buffer.data(), buffer.data() + got);
        std::fclose(in);
    }
    bytes.insert(bytes.end(), LineBytes.begin(), LineBytes.end());
    const std::string temp = path + ".tmp";
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fflush(out);
    fsync(fileno(out));
    std::fclose(out);
    std::rename(temp.c_str(), path.c_str());
}

void FloorAppend(const std::string& path) {
    if (FILE* out = std::fopen(path.c_str(), "ab")) {
        std::fwrite(LineBytes.data(), 1, LineBytes.size(), out);
        std::fflush(out);
        fdatasync(fileno(out));
        std::fclose(out);
    }
}

template <class Step>
double MillisecondsOf(Step step) {
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

qint64 LinesIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qint64 lines = 0;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 20);
        lines += piece.count('\n');
    }
    return lines;
}

struct Size {
    const char* label;
    qint64 bytes;
    int runs;
    int copyRuns;  // the copy floor is slow on big files
};

void OneAppend(const QDir& folder) {
    const QString ours = folder.filePath(QStringLiteral("История.txt"));
    const QString copy = folder.filePath(QStringLiteral("copy.txt"));
    const QString append = folder.filePath(QStringLiteral("append.txt"));
    const std::string copyPath = QFile::encodeName(copy).toStdString();
    const std::string appendPath = QFile::encodeName(append).toStdString();
    std::printf("one append, median ms\n%-8s %5s %12s %12s %12s %10s %10s\n", "journal", "runs", "AppendLine",
                "copy floor", "append floor", "/copy", "/append");
    const Size sizes[] = {{"10 KB", 10 << 10, 200, 200}, {"100 MB", 100 << 20, 20, 5}, {"2 GB", 2000000000, 5, 2}};
    for (const Size& size : sizes) {
        if (!MakeJournal(ours, size.bytes) || !MakeJournal(copy, size.bytes) || !MakeJournal(append, size.bytes)) {
            std::fprintf(stderr, "cannot prepare the %s files\n", size.label);
            return;
        }
        const qint64 before = QFile(ours).size();
        std::vector<double> oursTimes, copyTimes, appendTimes;
        // Alternate them so that all meet the same state of the disk.
        for (int run = 0; run < size.runs; ++run) {
            oursTimes.push_back(MillisecondsOf([&] { AppendLine(ours, Line); }));
            appendTimes.push_back(MillisecondsOf([&] { FloorAppend(appendPath); }));
            if (run < size.copyRuns)
                copyTimes.push_back(MillisecondsOf([&] { FloorCopy(copyPath); }));
        }
        const qint64 expected = before + size.runs * qint64(LineBytes.size());
        if (QFile(ours).size() != expected)
            std::fprintf(stderr, "%s: AppendLine left %lld bytes, not %lld\n", size.label,
                         static_cast<long long>(QFile(ours).size()), static_cast<long long>(expected));
        const double oursMedian = Median(oursTimes);
        const double copyMedian = Median(copyTimes);
        const double appendMedian = Median(appendTimes);
        std::printf("%-8s %5d %12.3f %12.3f %12.3f %10.2f %10.2f\n", size.label, size.runs, oursMedian, copyMedian,
                    appendMedian, oursMedian / copyMedian, oursMedian / appendMedian);
        std::fflush(stdout);
        for (const QString& path : {ours, copy, append})
            QFile::remove(path);
    }
}

// `copies` processes append `lines` lines each at the same time.
void CopiesAtOnce(const QDir& folder, int copies, int lines, qint64 bytes) {
    const QString path = folder.filePath(QStringLiteral("История.txt"));
    if (!MakeJournal(path, bytes))
        return;
    const qint64 before = LinesIn(path);
    const auto start = Clock::now();
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t child = fork();
        if (child == 0) {
            for (int line = 0; line < lines; ++line)
                AppendLine(path, QStringLiteral("copy %1 line %2").arg(copy).arg(line));
            _exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children)
        waitpid(child, nullptr, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const qint64 added = LinesIn(path) - before;
    const qint64 wanted = qint64(copies) * lines;
    std::printf("\n%d copies x %d appends on %lld MB: %lld of %lld lines lost, %.1f s in all\n", copies, lines,
                static_cast<long long>(bytes >> 20), static_cast<long long>(wanted - added),
                static_cast<long long>(wanted), seconds);
    std::fflush(stdout);
    QFile::remove(path);
}

// The longest and the median time one line keeps the game's thread waiting.
void Stall(const QDir& folder, qint64 bytes, int lines) {
    const QString path = folder.filePath(QStringLiteral("История.txt"));
    if (!MakeJournal(path, bytes))
        return;
    std::vector<double> times;
    for (int line = 0; line < lines; ++line)
        times.push_back(MillisecondsOf([&] { AppendLine(path, Line); }));
    std::printf("\nstall per line on %lld MB, %d lines: longest %.3f ms, median %.3f ms\n",
                static_cast<long long>(bytes >> 20), lines, *std::max_element(times.begin(), times.end()),
                Median(times));
    QFile::remove(path);
}

}  // namespace

int main(int argc, char** argv) {
    const QString base = argc > 1 ? QFile::decodeName(argv[1]) : QDir::tempPath();
    QTemporaryDir temporary(base + QStringLiteral("/bench_append_line-XXXXXX"));
    if (!temporary.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(base));
        return 1;
    }
    const QDir folder(temporary.path());
    std::printf("folder: %s\n", qPrintable(folder.path()));
    OneAppend(folder);
    CopiesAtOnce(folder, 8, 50, qint64(100) << 20);
    Stall(folder, qint64(700) << 20, 20);
    return 0;
}
