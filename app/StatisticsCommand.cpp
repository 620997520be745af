/*
 * Prints a journal's play statistics without starting the game. The path comes from the request or
 * from the folder search, the reader fills the statistics object, and the finished table goes to
 * standard output; errors go to standard error, so redirected output holds nothing but the table.
 */
#include "app/StatisticsCommand.h"

#include "model/StatisticsTable.h"
#include "storage/Journal.h"
#include "storage/JournalStatistics.h"
#include "storage/PlayerFolder.h"
#include "sys/Console.h"
#include "util/Paths.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

QString ReasonText(JournalReadEnd end) {
    return end == JournalReadEnd::Missing
               ? QCoreApplication::translate("StatisticsCommand", "файл не найден")
               : QCoreApplication::translate("StatisticsCommand", "файл не удаётся прочитать");
}

}  // namespace

QString DefaultJournalPath() {
    // The folder a run would choose, except that a data folder a run would
    // make is only named here.
    const std::vector<QString> dataFolders = GameDataFolders();
    std::optional<QString> folder = PlayerFolder(ExeFolder(), dataFolders, MissingFolders::LeftAlone);
    // With no usable folder the first candidate still supplies a path, so the error line can name
    // a concrete file.
    if (!folder && !dataFolders.empty())
        folder = dataFolders.front();
    return FoundJournalPath(PathInFolder(folder, Journal::FileName));
}

int PrintStatistics(const StatisticsRequest& request) {
    const QString path = request.file ? *request.file : DefaultJournalPath();
    PlayStatistics statistics(request.player);
    const JournalReadEnd end = ReadPlayStatistics(path, statistics);
    if (end != JournalReadEnd::Read) {
        std::fprintf(stderr, "kvadrola: %s: %s\n", path.toUtf8().constData(), ReasonText(end).toUtf8().constData());
        return 1;
    }
    // A failed write also ends in status 1, though without a message.
    return WriteStandardOutput(StatisticsTable(statistics)) ? 0 : 1;
}
