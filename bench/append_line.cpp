// The cost of appending one history line, against the floor: reading the same
// bytes and rewriting them atomically with plain C stdio (temporary file,
// fflush + fsync, rename). Prints the medians per history size.
#include "storage/LineFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QString Line = QStringLiteral("   Поражение! Ошибка -12 пикселов!");

QByteArray HistoryOfSize(qsizetype size) {
    QByteArray history;
    history.reserve(size + 64);
    for (int game = 0; history.size() < size; ++game)
        history += game % 10 == 0 ? QByteArray("\xC8\xE3\xF0\xEE\xEA :> 05.03.2014 09:07:03\r\n")
                                  : QByteArray("   \xCF\xEE\xE1\xE5\xE4\xE0!\r\n");
    return history;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot prepare %s\n", qPrintable(path));
}

// Read whole, add the line, write a temporary file, flush it to the disk and
// rename it over the original.
void FloorAppend(const std::string& path, const std::string& line) {
    std::vector<char> bytes;
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        char buffer[61440];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(in);
    }
    bytes.insert(bytes.end(), line.begin(), line.end());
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

struct TSize {
    const char* Label;
    qsizetype Bytes;
    int Runs;
};

}  // namespace

int main() {
    QTemporaryDir folder;
    const QString ours = folder.filePath(QStringLiteral("История.txt"));
    const QString floor = folder.filePath(QStringLiteral("floor.txt"));
    const std::string floorPath = QFile::encodeName(floor).toStdString();
    const std::string floorLine =
        "   \xCF\xEE\xF0\xE0\xE6\xE5\xED\xE8\xE5! \xCE\xF8\xE8\xE1\xEA\xE0 -12 "
        "\xEF\xE8\xEA\xF1\xE5\xEB\xEE\xE2!\r\n";

    std::printf("folder: %s\n", qPrintable(folder.path()));
    std::printf("%-8s %5s %16s %16s %7s\n", "history", "runs", "AppendLine ms", "floor ms", "ratio");
    for (const TSize size : {TSize{"10 KB", 10 << 10, 200}, TSize{"1 MB", 1 << 20, 60}, TSize{"10 MB", 10 << 20, 21}}) {
        const QByteArray history = HistoryOfSize(size.Bytes);
        WriteBytes(ours, history);
        WriteBytes(floor, history);
        std::vector<double> oursTimes, floorTimes;
        // Alternate the two so that both meet the same state of the disk.
        for (int run = 0; run < size.Runs; ++run) {
            oursTimes.push_back(MillisecondsOf([&] { AppendLine(ours, Line); }));
            floorTimes.push_back(MillisecondsOf([&] { FloorAppend(floorPath, floorLine); }));
        }
        if (QFile(ours).size() != QFile(floor).size())
            std::fprintf(stderr, "the two files differ in size: the comparison is void\n");
        const double oursMedian = Median(oursTimes);
        const double floorMedian = Median(floorTimes);
        std::printf("%-8s %5d %16.3f %16.3f %7.2f\n", size.Label, size.Runs, oursMedian, floorMedian,
                    oursMedian / floorMedian);
    }
    return 0;
}
