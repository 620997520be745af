#include "model/StatisticsTable.h"

#include "model/FigureTexts.h"

#include <QStringList>

namespace {

const QString Header = QStringLiteral(
    "kind\tkey\truns\tgames\twins\twin_pct\tmean_abs_error\tmedian_abs_error\tearly\tlate\tmean_error\tbest_streak\n");

// A tab or a line end inside a player's name would break the row apart.
QString CellText(QString text) {
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString Row(const QString& kind, const QString& key, const PlayTally& tally, bool countsRuns) {
    const FigureTexts figures(tally);
    const QStringList cells =
        QStringList{kind, CellText(key), countsRuns ? figures.runs : QStringLiteral("0")} + figures.gameColumns();
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

}  // namespace

QString StatisticsTable(const PlayStatistics& statistics) {
    QString table = Header + Row(QStringLiteral("all"), QStringLiteral("*"), statistics.all(), true);
    for (const KeyedTally& row : statistics.players())
        table += Row(QStringLiteral("player"), row.key, row.tally, true);
    for (const KeyedTally& row : statistics.settingsRows())
        table += Row(QStringLiteral("settings"), row.key, row.tally, false);
    for (const KeyedTally& row : statistics.dayRows())
        table += Row(QStringLiteral("day"), row.key, row.tally, false);
    table += QStringLiteral("note\tunreadable_lines\t%1\tfirst_at\t%2\n")
                 .arg(statistics.unreadableLines())
                 .arg(statistics.firstUnreadableLine());
    return table;
}
