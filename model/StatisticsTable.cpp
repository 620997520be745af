/*
 * Builds the table as one string, each tally becoming a row through FigureTexts. Header and rows
 * walk FigureColumns with the same condition, which keeps every figure under its name; a change to
 * one loop must be made in the other.
 */
#include "model/StatisticsTable.h"

#include "model/FigureTexts.h"

#include <QStringList>

QString StatisticsTableHeader() {
    QStringList names = {QStringLiteral("kind"), QStringLiteral("key")};
    for (const FigureColumn& column : FigureColumns)
        if (column.tableName)
            names.append(QString::fromLatin1(column.tableName));
    return names.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

namespace {

// A tab or a line end inside a player's name would break the row apart.
QString CellText(QString text) {
    // Each character becomes one space, so a CR LF pair leaves two.
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The runs of a settings or day row are 0: runs are counted by player alone.
QString Row(const QString& kind, const QString& key, const PlayTally& tally) {
    const FigureTexts figures(tally);
    QStringList cells = {kind, CellText(key)};
    for (const FigureColumn& column : FigureColumns)
        if (column.tableName)
            cells.append(figures.*column.text);
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

}  // namespace

QString StatisticsTable(const PlayStatistics& statistics) {
    // The total has no key of its own, so "*" fills the cell and the columns stay aligned.
    QString table = StatisticsTableHeader() + Row(QStringLiteral("all"), QStringLiteral("*"), statistics.all());
    for (const KeyedTally& row : statistics.players())
        table += Row(QStringLiteral("player"), row.key, row.tally);
    for (const KeyedTally& row : statistics.settingsRows())
        table += Row(QStringLiteral("settings"), row.key, row.tally);
    for (const KeyedTally& row : statistics.dayRows())
        table += Row(QStringLiteral("day"), row.key, row.tally);
    // This row has five cells of its own rather than the header's columns; first_at is 0 when
    // every line was readable.
    table += QStringLiteral("note\tunreadable_lines\t%1\tfirst_at\t%2\n")
                 .arg(statistics.unreadableLines())
                 .arg(statistics.firstUnreadableLine());
    return table;
}
