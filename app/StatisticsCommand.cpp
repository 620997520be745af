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

const QString StatisticsOption = QStringLiteral("--statistics");
const QString PlayerOption = QStringLiteral("--player=");

QString ReasonText(JournalReadEnd end) {
    return end == JournalReadEnd::Missing
               ? QCoreApplication::translate("StatisticsCommand", "файл не найден")
               : QCoreApplication::translate("StatisticsCommand", "файл не удаётся прочитать");
}

}  // namespace

std::optional<StatisticsRequest> StatisticsRequestOf(const QStringList& arguments) {
    std::optional<StatisticsRequest> request;
    std::optional<QString> player;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == StatisticsOption)
            request = StatisticsRequest{};
        else if (argument.startsWith(StatisticsOption + QLatin1Char('=')))
            request = StatisticsRequest{argument.mid(StatisticsOption.size() + 1), std::nullopt};
        else if (argument.startsWith(PlayerOption))
            player = argument.mid(PlayerOption.size());
    }
    if (request)
        request->player = player;
    return request;
}

QString DefaultJournalPath() {
    // The folder a run would choose, except that a data folder a run would
    // make is only named here.
    const std::vector<QString> dataFolders = GameDataFolders();
    std::optional<QString> folder = PlayerFolder(ExeFolder(), dataFolders, MissingFolders::LeftAlone);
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
    return WriteStandardOutput(StatisticsTable(statistics)) ? 0 : 1;
}
