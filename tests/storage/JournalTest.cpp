/*
 * Runs whole journals through the reader and the statistics and compares the resulting table as
 * text. Figures puts the bytes into a temporary file, has ReadPlayStatistics fill a PlayStatistics
 * from it and renders that with StatisticsTable. Below that level, ReadJournal takes the file in
 * pieces of JournalPieceSize, and the lines it hands over must be those ForEachLine finds in the
 * whole text. A second callback gets the bytes done and the file's size, and ends the reading by
 * returning false.
 */
#include "model/StatisticsTable.h"
#include "storage/JournalReader.h"
#include "storage/JournalStatistics.h"
#include "storage/LineSplitting.h"
#include "support/JournalFixtures.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "util/Cp1251.h"

#include <gtest/gtest.h>

namespace {

using JournalFixtures::Header;

const QString Name = QStringLiteral("История.txt");

// The journal's bytes, the player kept (none: all) and the whole table.
struct Fixture {
    const char* name;
    QByteArray bytes;
    std::optional<QString> player;
    QString figures;
};

// Each call has a folder of its own, so no fixture sees another's file. A failed check in here
// does not stop it: the table is still returned and compared.
QString Figures(const QByteArray& bytes, const std::optional<QString>& player) {
    TempFolder folder;
    folder.write(Name, bytes);
    PlayStatistics statistics(player);
    EXPECT_EQ(ReadPlayStatistics(folder.file(Name), statistics), JournalReadEnd::Read);
    EXPECT_EQ(folder.read(Name), bytes);  // reading changes nothing
    return StatisticsTable(statistics);
}

TEST(JournalStatistics, FixturesGiveTheirExactFigures) {
    const Fixture fixtures[] = {
        {"empty file",
         {},
         std::nullopt,
         Header + "all\t*\t0\t0\t0\t-\t-\t-\t0\t0\t-\t0\nnote\tunreadable_lines\t0\tfirst_at\t0\n"},
        {"one run",
         ToCp1251("Игрок :> 05.03.2014 09:07:03\r\n   Победа!\r\n"
                  "   Поражение! Ошибка -12 пикселов!\r\n   Поражение! Ошибка 5 пикселов!\r\n"),
         std::nullopt,
         Header + "all\t*\t1\t3\t1\t33.3\t5.7\t5.0\t1\t1\t-2.3\t1\n"
                  "player\tИгрок\t1\t3\t1\t33.3\t5.7\t5.0\t1\t1\t-2.3\t1\n"
                  "settings\tunknown\t0\t3\t1\t33.3\t5.7\t5.0\t1\t1\t-2.3\t1\n"
                  "day\t2014-03-05\t0\t3\t1\t33.3\t5.7\t5.0\t1\t1\t-2.3\t1\n"
                  "note\tunreadable_lines\t0\tfirst_at\t0\n"},
        {"a run without games", ToCp1251("Игрок :> 05.03.2014 09:07:03\n"), std::nullopt,
         Header + "all\t*\t1\t0\t0\t-\t-\t-\t0\t0\t-\t0\n"
                  "player\tИгрок\t1\t0\t0\t-\t-\t-\t0\t0\t-\t0\n"
                  "note\tunreadable_lines\t0\tfirst_at\t0\n"},
        {"interleaved runs", JournalFixtures::InterleavedRuns(), std::nullopt, JournalFixtures::InterleavedRunsFigures},
        {"one player of them", JournalFixtures::InterleavedRuns(), QStringLiteral("Борис"),
         Header + "all\t*\t1\t1\t0\t0.0\t7.0\t7.0\t0\t1\t7.0\t0\n"
                  "player\tБорис\t1\t1\t0\t0.0\t7.0\t7.0\t0\t1\t7.0\t0\n"
                  "settings\t200/3/30\t0\t1\t0\t0.0\t7.0\t7.0\t0\t1\t7.0\t0\n"
                  "day\t2024-03-02\t0\t1\t0\t0.0\t7.0\t7.0\t0\t1\t7.0\t0\n"
                  "note\tunreadable_lines\t0\tfirst_at\t0\n"},
        {"a player not in the journal", JournalFixtures::InterleavedRuns(), QStringLiteral("Никто"),
         Header + "all\t*\t0\t0\t0\t-\t-\t-\t0\t0\t-\t0\nnote\tunreadable_lines\t0\tfirst_at\t0\n"},
        // Results before any player line, every kind of line end, a broken
        // settings line making the settings unknown again, damaged lines.
        {"broken lines and mixed line ends",
         ToCp1251("   Победа!\r"
                  "   Параметры: dlina = 100; delta = 2; interval = 10\n"
                  "   Поражение! Ошибка -3 пикселов!\r\n"
                  "\r\n"
                  "   Параметры: dlina = x\r\n"
                  "   Поражение! Ошибка 4 пикселов!\n"
                  "    Победа!\n"
                  "   Поражение! Ошибка 2147483648 пикселов!\n"
                  "Петя :> 01.01.2020 10:00\n"
                  "   Победа!"),
         std::nullopt,
         Header + "all\t*\t0\t4\t2\t50.0\t1.8\t1.5\t1\t1\t0.3\t1\n"
                  "player\t(без имени)\t0\t4\t2\t50.0\t1.8\t1.5\t1\t1\t0.3\t1\n"
                  "settings\t100/2/10\t0\t1\t0\t0.0\t3.0\t3.0\t1\t0\t-3.0\t0\n"
                  "settings\tunknown\t0\t3\t2\t66.7\t1.3\t0.0\t0\t1\t1.3\t1\n"
                  "day\tunknown\t0\t4\t2\t50.0\t1.8\t1.5\t1\t1\t0.3\t1\n"
                  "note\tunreadable_lines\t4\tfirst_at\t5\n"},
        // A CR and CR CR LF: the empty line between counts for the line numbers.
        {"line numbers count empty lines", ToCp1251("a\r\r\nb\n"), std::nullopt,
         Header + "all\t*\t0\t0\t0\t-\t-\t-\t0\t0\t-\t0\nnote\tunreadable_lines\t2\tfirst_at\t1\n"},
    };
    for (const Fixture& fixture : fixtures)
        EXPECT_EQ(Figures(fixture.bytes, fixture.player), fixture.figures) << fixture.name;
}

// Each line as its length and its last bytes: the lines here are too long to print.
QStringList Described(const QList<QByteArray>& lines) {
    QStringList described;
    // The last three bytes are given in hex, so that a NUL at the end shows: the line "a" becomes
    // "1:61", and a cut line ends in 00.
    for (const QByteArray& line : lines)
        described.append(QStringLiteral("%1:%2").arg(line.size()).arg(QString::fromLatin1(line.right(3).toHex())));
    return described;
}

QList<QByteArray> LinesRead(const QString& path) {
    QList<QByteArray> lines;
    const JournalReadEnd end = ReadJournal(
        path,
        [&](qint64 number, QByteArrayView line) {
            // Numbers start at 1 and leave no gaps; the list has not yet taken this line, hence
            // the 1 added to its size.
            EXPECT_EQ(number, lines.size() + 1);
            // The view is copied, because the list is used after the callback has returned.
            lines.append(line.toByteArray());
        },
        [](qint64, qint64) { return true; });
    EXPECT_EQ(end, JournalReadEnd::Read);
    return lines;
}

// The lines the game's own reader finds in the whole text.
QList<QByteArray> LinesOfWholeText(const QByteArray& text) {
    QList<QByteArray> lines;
    // The length leaves out the line's end, so CR, LF and CR LF all give the same bytes here.
    ForEachLine(text, [&](qsizetype start, qsizetype length) { lines.append(text.mid(start, length)); });
    return lines;
}

TEST(JournalReader, SplitsLinesAcrossItsPiecesAsAWholeReadWould) {
    TempFolder folder;
    // Lines up to the border between the first two pieces, then a CR LF, a
    // lone CR or CR CR LF placed across it.
    const qsizetype border = qsizetype(JournalPieceSize);
    // Lines of 1000 bytes with their LF, as many as fit whole before the border.
    const QByteArray lines = QByteArray(999, 'x').append('\n').repeated(border / 1000);
    // Fills up to one byte before the border, so that the first byte of each tail is the last of
    // the first piece. With pieces of 65536 bytes that would be 65 lines and 535 bytes of 'w',
    // 65535 in all.
    const QByteArray filler = lines + QByteArray(border - 1 - lines.size(), 'w');
    // With "\r\nz" the CR ends one piece and the LF begins the next, and the two must still be one
    // line end. With "\r\r\n" the second CR begins the piece, so an empty line lies between. The
    // empty tail ends the file just before the border.
    for (const QByteArray& tail :
         {QByteArray("\r\nz"), QByteArray("\r\r\n"), QByteArray("a\rb\r"), QByteArray("\n\n"), QByteArray("")}) {
        folder.write(Name, filler + tail);
        EXPECT_EQ(Described(LinesRead(folder.file(Name))), Described(LinesOfWholeText(filler + tail)))
            << tail.toStdString();
    }
    // A line longer than any the game writes is cut and marked as unreadable.
    const QByteArray longLine(LongestJournalLine + 10, 'y');
    folder.write(Name, "a\n" + longLine + "\nb");
    // The mark is a NUL byte after the bytes kept, so a cut line is one byte longer than
    // LongestJournalLine. The other ten bytes are dropped, and "b" still comes out as the third
    // line.
    EXPECT_EQ(Described(LinesRead(folder.file(Name))),
              Described({"a", longLine.left(LongestJournalLine) + QByteArray(1, '\0'), "b"}));
}

TEST(JournalReader, TellsAMissingFileFromAnUnreadableOneAndStopsWhenAsked) {
    TempFolder folder;
    PlayStatistics statistics;
    EXPECT_EQ(ReadPlayStatistics(folder.file(Name), statistics), JournalReadEnd::Missing);
    EXPECT_EQ(ReadPlayStatistics(folder.path(), statistics), JournalReadEnd::Unreadable);  // a folder
    // Three full pieces, so that two would still be left to read when the callback refuses after
    // the first.
    folder.write(Name, QByteArray(3 * qsizetype(JournalPieceSize), '\n'));
    int asked = 0;
    EXPECT_EQ(ReadPlayStatistics(folder.file(Name), statistics,
                                 [&](qint64 done, qint64 size) {
                                     EXPECT_EQ(size, 3 * JournalPieceSize);
                                     EXPECT_EQ(done, JournalPieceSize);
                                     ++asked;
                                     return false;
                                 }),
              JournalReadEnd::Cancelled);
    // Once refused, the reader must not ask again.
    EXPECT_EQ(asked, 1);
}

}  // namespace
