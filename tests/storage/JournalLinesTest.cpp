// The journal's lines, written and read back, and the file that holds them.
#include "Entries.h"
#include "storage/Journal.h"
#include "storage/JournalLines.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "sys/Locale.h"
#include "util/Cp1251.h"

#include <QFile>
#include <QRegularExpression>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

// An event as its line, for failure messages.
void PrintTo(const JournalEvent& event, std::ostream* os) {
    *os << JournalLineText(event, QDateTime(QDate(2000, 1, 1), QTime(0, 0)), u':').toStdString();
}

namespace {

const QString Name = QStringLiteral("История.txt");
// Day, month, hour, minute and second all have one digit, so a leading zero lost in writing shows
// in the expected text.
const QDateTime Moment(QDate(2014, 3, 5), QTime(9, 7, 3));
// The ends of the range a number in a line may have, -2147483648 and 2147483647; the unreadable
// lines further down go one past each.
constexpr qint32 Least = std::numeric_limits<qint32>::min();
constexpr qint32 Most = std::numeric_limits<qint32>::max();

// The moment and the separator matter to the player's line alone: the other events get them too,
// but their text holds no time.
TEST(JournalLines, HaveTheirFixedForms) {
    EXPECT_EQ(JournalLineText(PlayerNamed{QStringLiteral("Игрок")}, Moment, u':'),
              QStringLiteral("Игрок :> 05.03.2014 09:07:03"));
    // A year below 1000 is padded to four digits, 987 giving 0987, which keeps the date at a fixed
    // width. The separator goes between the time's parts only; the date has dots whatever it is.
    EXPECT_EQ(
        JournalLineText(PlayerNamed{QStringLiteral("Игрок")}, QDateTime(QDate(987, 12, 31), QTime(23, 59, 59)), u'.'),
        QStringLiteral("Игрок :> 31.12.0987 23.59.59"));
    EXPECT_EQ(JournalLineText(GameWon{}, Moment, u':'), QStringLiteral("   Победа!"));
    EXPECT_EQ(JournalLineText(GameLost{-12}, Moment, u':'), QStringLiteral("   Поражение! Ошибка -12 пикселов!"));
    EXPECT_EQ(JournalLineText(GameLost{7}, Moment, u':'), QStringLiteral("   Поражение! Ошибка 7 пикселов!"));
    EXPECT_EQ(JournalLineText(SettingsApplied{{150, 5, -50}}, Moment, u':'),
              QStringLiteral("   Параметры: dlina = 150; delta = 5; interval = -50"));
}

// Takes each event through the whole round trip: to text, to code page 1251 bytes and back through
// ReadJournalLine. A change to the form of a line has to be made in the writer and the reader
// together, or this test fails.
TEST(JournalLines, AreReadBackAsTheEventsTheyRecord) {
    struct Case {
        const char* what;
        JournalEvent event;
        // A case that gives only its description and event is written at Moment with colons.
        QDateTime moment = Moment;
        QChar separator = u':';
        std::optional<JournalEvent> kept = {};  // the event as the file keeps it, where that differs
    };
    // Names are free text and may look like other parts of the journal. The name "a :> 01.01.2020
    // 10:00:00" gives a line with two " :> " marks and two times; only the last of each belongs to
    // the line's form, and all before it is the name. In the same way a name equal to the victory
    // line is still a player, because a time follows it.
    const Case cases[] = {
        {"a player", PlayerNamed{QStringLiteral("Игрок")}},
        {"a name of one letter", PlayerNamed{QStringLiteral("a")}},
        {"a name of blanks", PlayerNamed{QStringLiteral("   ")}},
        {"a name holding the separator", PlayerNamed{QStringLiteral("a :> b")}},
        {"a name ending as a player's line", PlayerNamed{QStringLiteral("a :> 01.01.2020 10:00:00")}},
        {"a name that is a victory line", PlayerNamed{QStringLiteral("   Победа!")}},
        {"a name with a tab and digits", PlayerNamed{QStringLiteral("Петя\t2014")}},
        {"a name of the code page's own letters", PlayerNamed{QStringLiteral("ЁёЇїІіЄєЎўҐґ№«»")}},
        {"a letter beyond the code page kept as a question mark", PlayerNamed{QStringLiteral("Zoë")}, Moment, u':',
         PlayerNamed{QStringLiteral("Zo?")}},
        {"a long name", PlayerNamed{QString(1000, u'Ж')}},
        {"the last second of a leap day, blanks between the time's parts", PlayerNamed{QStringLiteral("Игрок")},
         QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), u' '},
        {"midnight, dots between the time's parts", PlayerNamed{QStringLiteral("Игрок")},
         QDateTime(QDate(2000, 1, 1), QTime(0, 0)), u'.'},
        {"the first year, dashes", PlayerNamed{QStringLiteral("Игрок")}, QDateTime(QDate(1, 1, 1), QTime(1, 2, 3)),
         u'-'},
        {"the last day of year 9999", PlayerNamed{QStringLiteral("Игрок")},
         QDateTime(QDate(9999, 12, 31), QTime(12, 0)), u':'},
        {"a victory", GameWon{}},
        {"a defeat", GameLost{-12}},
        {"a defeat without error", GameLost{0}},
        {"a defeat by one pixel", GameLost{7}},
        {"the least error", GameLost{Least}},
        {"the greatest error", GameLost{Most}},
        {"the default settings", SettingsApplied{{150, 5, 50}}},
        {"three different settings", SettingsApplied{{200, 3, 30}}},
        {"settings at the ends of 32 bits", SettingsApplied{{Least, 0, Most}}},
        {"negative settings", SettingsApplied{{-1, -20, -100}}},
    };
    for (const Case& c : cases) {
        // The conversion can lose letters: "Zoë" becomes "Zo?" here, before the reader sees it,
        // which is why that case has its own expected event.
        const QByteArray bytes = ToCp1251(JournalLineText(c.event, c.moment, c.separator));
        const JournalLine line = ReadJournalLine(bytes);
        // A wrong kind ends the test at once, since the event compared next has a meaning only in
        // a line read as one.
        ASSERT_EQ(line.kind, JournalLine::Kind::Event) << c.what;
        EXPECT_EQ(line.event, c.kept.value_or(c.event)) << c.what;
        // Only a player's line carries a date. For the other events the day must be null, so a
        // caller has to remember the day of the last player's line.
        EXPECT_EQ(line.day, std::holds_alternative<PlayerNamed>(c.event) ? c.moment.date() : QDate()) << c.what;
    }
}

// A line that begins as settings but cannot be read has a kind of its own, because it still tells
// that the settings changed: the statistics then count the games after it under unknown settings.
TEST(JournalLines, ThatTheGameDoesNotWriteAreEmptyBrokenSettingsOrUnreadable) {
    using Kind = JournalLine::Kind;
    // Numbers are taken only in the form the writer gives them, so 007 and -0 are refused though
    // they have a value, and 2147483648 is refused as one more than 32 bits hold. The last case
    // ends in a NUL character: ReadJournal puts that byte after a line it has cut, so the cut line
    // cannot pass for an event.
    const std::pair<QString, Kind> cases[] = {
        {"", Kind::Empty},
        {"Игрок :> 05.03.2014 09-07:03", Kind::Unreadable},   // two different separators
        {"Игрок :> 05.03.2014 0907:03", Kind::Unreadable},    // a short time
        {"Игрок :> 05.03.2014 09:07", Kind::Unreadable},      // no seconds
        {"Игрок :>  05.03.2014 09:07:03", Kind::Unreadable},  // wrong blanks
        {"Игрок :> 05.03.2014 09:07:03 ", Kind::Unreadable},
        {"Игрок :> 31.02.2014 09:07:03", Kind::Unreadable},  // no such day
        {"Игрок :> 05.03.2014 24:00:00", Kind::Unreadable},  // no such time
        {"Игрок :> 05.03.2014 09:07:0x", Kind::Unreadable},
        {"Игрок :> 05.03.2014 09707703", Kind::Unreadable},  // a digit as the separator
        {"  Победа!", Kind::Unreadable},
        {"   Победа! ", Kind::Unreadable},
        {"   Поражение! Ошибка 2147483648 пикселов!", Kind::Unreadable},  // beyond 32 bits
        {"   Поражение! Ошибка -2147483649 пикселов!", Kind::Unreadable},
        {"   Поражение! Ошибка 99999999999999999999 пикселов!", Kind::Unreadable},
        {"   Поражение! Ошибка 007 пикселов!", Kind::Unreadable},
        {"   Поражение! Ошибка -0 пикселов!", Kind::Unreadable},
        {"   Поражение! Ошибка  7 пикселов!", Kind::Unreadable},
        {"   Поражение! Ошибка 7 пикселов", Kind::Unreadable},  // truncated
        {"   Поражение! Ошибка - пикселов!", Kind::Unreadable},
        {"   Параметры: dlina = 200; delta = 3", Kind::BrokenSettings},
        {"   Параметры: dlina = 200; delta = 3; interval = 30;", Kind::BrokenSettings},
        {"   Параметры: dlina = 9999999999; delta = 3; interval = 30", Kind::BrokenSettings},
        {"мусор", Kind::Unreadable},
        {QStringLiteral("   Победа!") + QChar(0), Kind::Unreadable},
    };
    // Only the kind is compared; nothing is asked of the event or the day of a line that is not an
    // event.
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(ReadJournalLine(ToCp1251(text)).kind, kind) << text.toStdString();
}

TEST(Journal, OpenCreatesAnEmptyFileOnlyWhereThereIsNone) {
    TempFolder folder;
    Journal journal(folder.path());
    journal.createIfMissing();
    EXPECT_EQ(journal.path(), folder.file(Name));
    EXPECT_TRUE(QFile::exists(folder.file(Name)));
    EXPECT_EQ(folder.read(Name), QByteArray());
    folder.write(Name, "kept\r\n");
    // The second call finds a file with content and must neither empty nor replace it.
    journal.createIfMissing();
    EXPECT_EQ(folder.read(Name), QByteArray("kept\r\n"));
}

TEST(Journal, LeavesAFolderOfThatNameAlone) {
    TempFolder folder;
    MakeEntry(folder.path(), QStringLiteral("ИСТОРИЯ.txt"), MadeEntry::Directory);
    // Declared after the folder, the journal is destroyed before it, so whatever it still does
    // with its waiting line happens while the folder exists.
    Journal journal(folder.path());
    journal.createIfMissing();
    journal.record(GameWon{});
    EXPECT_EQ(EntryNames(folder.path()), QStringList({QStringLiteral("ИСТОРИЯ.txt")}));
}

TEST(Journal, RecordsEachEventAsItsLineInOrderAndRecreatesADeletedFile) {
    TempFolder folder;
    Journal journal(folder.path());
    journal.createIfMissing();
    // The journal takes the time by itself, so the test can only enclose it between two readings
    // of the clock, each widened by a second.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    journal.record(PlayerNamed{QStringLiteral("Игрок")});
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    journal.record(GameLost{-12});
    journal.record(SettingsApplied{{200, 10, 20}});
    const QByteArray written = folder.read(Name);
    // Keeps the CR LF with the line. Without one in the file indexOf gives -1 and one byte at most
    // is left, which the pattern below refuses.
    const QByteArray playerLine = written.left(written.indexOf("\r\n") + 2);
    // "Игрок :> " and the local time of writing, with the system's time separator.
    const QString separator = QRegularExpression::escape(QString(TimeSeparator()));
    // The name is spelled as code page 1251 bytes, and fromLatin1 turns each byte of the file into
    // the character of the same number, so the two match without any decoding.
    const QRegularExpressionMatch moment =
        QRegularExpression(
            QStringLiteral("^\xC8\xE3\xF0\xEE\xEA :> (\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d%1\\d\\d%1\\d\\d)\r\n$")
                .arg(separator))
            .match(QString::fromLatin1(playerLine));
    ASSERT_TRUE(moment.hasMatch()) << playerLine.toStdString();
    const QDateTime read =
        QDateTime::fromString(moment.captured(1).replace(TimeSeparator(), u':'), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    // The line holds whole seconds, so the lower bound drops its milliseconds: a clock at
    // 10:00:01.700 gives 10:00:00.700 in `before`, compared as 10:00:00.000.
    EXPECT_GE(read, before.addMSecs(-before.time().msec()));
    EXPECT_LE(read, after);
    EXPECT_EQ(written.mid(playerLine.size()),
              QByteArray("   \xCF\xEE\xF0\xE0\xE6\xE5\xED\xE8\xE5! \xCE\xF8\xE8\xE1\xEA\xE0 -12 "
                         "\xEF\xE8\xEA\xF1\xE5\xEB\xEE\xE2!\r\n"
                         "   \xCF\xE0\xF0\xE0\xEC\xE5\xF2\xF0\xFB: dlina = 200; delta = 10; "
                         "interval = 20\r\n"));
    ASSERT_TRUE(QFile::remove(folder.file(Name)));
    // The same journal goes on after its file is deleted: the new file gets this line only, and
    // the lines written earlier are not repeated.
    journal.record(GameWon{});
    EXPECT_EQ(folder.read(Name), QByteArray("   \xCF\xEE\xE1\xE5\xE4\xE0!\r\n"));
}

}  // namespace
