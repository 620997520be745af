// The statistics window opened from the game (F3) against the command line on
// the same journal, and the command line on its own, without a display.
#include "app/Program.h"
#include "dialogs/StatisticsChart.h"
#include "dialogs/StatisticsWindow.h"
#include "game/GameWindow.h"
#include "storage/Journal.h"
#include "support/JournalFixtures.h"
#include "support/Modal.h"
#include "support/TempFolder.h"
#include "sys/LockedFile.h"
#include "sys/NativePath.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Checks the player's figures from several sides: the modal StatisticsWindow, the program run as a
// separate process with --statistics, and expected tables kept in JournalFixtures or written out
// here. A window test registers its AnswerNextModal callback first and then opens the window; the
// callback waits for the reading to end, compares what is shown and closes the window, which lets
// the opening call return. RunGame and Row supply the command line's side as tab-separated text.
// The chart is tested by itself, through its spoken description and its painted pixels.
const QString JournalName = QStringLiteral("История.txt");

// What one run of the program left behind. Both streams are decoded as UTF-8, so Cyrillic text
// compares directly with the literals in the tests.
struct Printed {
    int status;
    QString out;
    QString err;
};

// The real program, with no display to be had.
Printed RunGame(const QStringList& arguments, const QString& executable = QStringLiteral(KVADROLA_EXE)) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit the display or the Qt platform chosen for the test run,
    // and a command line that needs a display would go unnoticed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    game.setProcessEnvironment(environment);
    game.start(executable, arguments);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(game.waitForFinished(30000));
    return {game.exitCode(), QString::fromUtf8(game.readAllStandardOutput()),
            QString::fromUtf8(game.readAllStandardError())};
}

// Finds a figure by its label's accessible name, which has to equal the caption. The "no figure"
// text keeps a missing label apart from an empty one, since an empty status is a valid result that
// one test expects.
QString ShownFigure(QWidget* window, const QString& caption) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->accessibleName() == caption)
            return label->text();
    return QStringLiteral("no figure ") + caption;
}

// The row of the command line's table that begins with these cells.
QStringList Row(const QString& table, const QString& start) {
    // The first line that matches wins. Callers index the returned cells directly, so they must
    // ask for a row that the table has.
    for (const QString& line : table.split(QLatin1Char('\n')))
        if (line.startsWith(start))
            return line.split(QLatin1Char('\t'));
    return {};
}

// Keeps the event loop running until the window has finished reading, for at most 10 seconds. A
// timeout is reported as a failure but leaves only this helper, so the caller still goes on to its
// own checks.
void WaitForFigures(StatisticsWindow* window) {
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->reading(); }, 10000));
}

TEST(StatisticsWindow, OpensWithF3AndShowsWhatTheCommandLinePrints) {
    TempFolder folder;
    folder.write(JournalName, JournalFixtures::InterleavedRuns());
    Program program(folder.path());
    GameWindow& game = program.gameWindow();
    EXPECT_EQ(game.findChild<QAction*>(QStringLiteral("statisticsAction"))->shortcut(), QKeySequence(Qt::Key_F3));
    const QString path = folder.file(JournalName);
    // Set as the callback's last step, so the check after openStatistics proves that the callback
    // ran to its end; a fatal assertion inside it would return early without stopping the test.
    bool answered = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* window = qobject_cast<StatisticsWindow*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Статистика"));
        WaitForFigures(window);
        // No player named yet in this run: every player's figures.
        auto* players = window->findChild<QComboBox*>();
        EXPECT_EQ(players->currentText(), StatisticsWindow::allPlayers());
        const Printed all = RunGame({QStringLiteral("--statistics=") + path});
        EXPECT_EQ(all.out, JournalFixtures::InterleavedRunsFigures);
        EXPECT_EQ(window->figuresText(), all.out);
        const QStringList allRow = Row(all.out, QStringLiteral("all\t"));
        // Cells of the printed row are counted from 0: 3 is the games, 5 the win percentage, 6 the
        // mean error and 11 the best winning streak.
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Игр")), allRow[3]);
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Побед, %")), allRow[5]);
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Средняя ошибка, пикселов")), allRow[6]);
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Лучшая серия побед")), allRow[11]);
        auto* table = window->findChild<QTableWidget*>();
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("200/3/30"));
        // The window's columns are numbered differently from the printed cells: the win percentage
        // is column 3 here and cell 5 there.
        EXPECT_EQ(table->item(0, 3)->text(), Row(all.out, QStringLiteral("settings\t200/3/30"))[5]);

        // One player's figures, as --player gives them.
        players->setCurrentIndex(players->findText(QStringLiteral("Борис")));
        // QComboBox emits activated only when the user picks an item, not on setCurrentIndex, so
        // the choice is signalled by hand.
        emit players->activated(players->currentIndex());
        WaitForFigures(window);
        const Printed one = RunGame({QStringLiteral("--statistics=") + path, QStringLiteral("--player=Борис")});
        EXPECT_EQ(window->figuresText(), one.out);
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Игр")), QStringLiteral("1"));
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Текущая серия побед")), QStringLiteral("0"));
        // Escape closes the dialog, without which openStatistics below would not return.
        QTest::keyClick(window, Qt::Key_Escape);
        answered = true;
    });
    game.openStatistics();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(program.statisticsWindow().isVisible());
    // Reading must leave the journal unchanged byte for byte.
    EXPECT_EQ(folder.read(JournalName), JournalFixtures::InterleavedRuns());
}

// Each caption with the figure beside it, and each heading with its column,
// against the table worked out by hand; the copy is that of the command line.
TEST(StatisticsWindow, ShowsEveryFigureUnderItsOwnCaption) {
    TempFolder folder;
    folder.write(JournalName, JournalFixtures::DistinctFigures());
    // The window takes a function that gives the journal's path, so it can be tested without a
    // Program. The lambda refers to folder, which therefore has to outlive the window.
    StatisticsWindow window([&] { return folder.file(JournalName); });
    AnswerNextModal([&](QWidget*) {
        WaitForFigures(&window);
        auto* form = window.findChild<QFormLayout*>();
        ASSERT_NE(form, nullptr);
        QStringList summary;
        // Caption and value are paired by their row in the form, not by accessible name, so a
        // figure placed beside the wrong caption is caught.
        for (int row = 0; row < form->rowCount(); ++row) {
            const auto* caption = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            const auto* value = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
            summary.append(caption->text() + QLatin1Char(' ') + value->text());
        }
        // The totals agree with the two settings rows below. Wins are 3 + 2 = 5 of 6 + 3 = 9
        // games, or 55.6 %. The error sums are 6 * 3.5 = 21 and 7 (2.3 is 7 / 3 rounded), so the
        // mean is 28 / 9 = 3.1. With signs they are 3 and -7, which gives -4 / 9 = -0.4. The
        // median is 0.0 because more than half of the games were won, with no error.
        EXPECT_EQ(summary,
                  QStringList(
                      {QStringLiteral("Запусков: 4"), QStringLiteral("Игр: 9"), QStringLiteral("Побед: 5"),
                       QStringLiteral("Побед, %: 55.6"), QStringLiteral("Средняя ошибка, пикселов: 3.1"),
                       QStringLiteral("Медиана ошибки, пикселов: 0.0"), QStringLiteral("Рано (квадрат ещё велик): 3"),
                       QStringLiteral("Поздно (квадрат уже мал): 1"), QStringLiteral("Средняя ошибка со знаком: -0.4"),
                       QStringLiteral("Лучшая серия побед: 2"), QStringLiteral("Текущая серия побед: 0")}));
        auto* table = window.findChild<QTableWidget*>();
        QList<QStringList> shown;
        QStringList headings;
        for (int column = 0; column < table->columnCount(); ++column)
            headings.append(table->horizontalHeaderItem(column)->text());
        // The headings go in as the first row, so a single comparison covers their order, the
        // number of rows and each cell.
        shown.append(headings);
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells.append(table->item(row, column)->text());
            shown.append(cells);
        }
        const auto cells = [](const char* tabbed) { return QString::fromUtf8(tabbed).split(QLatin1Char('\t')); };
        EXPECT_EQ(shown, QList<QStringList>({cells("Параметры\tИгр\tПобед\tПобед, %\tСредняя ошибка\tМедиана ошибки\t"
                                                   "Рано\tПоздно\tОшибка со знаком\tЛучшая серия"),
                                             cells("150/5/50\t6\t3\t50.0\t3.5\t1.5\t2\t1\t0.5\t2"),
                                             cells("200/3/30\t3\t2\t66.7\t2.3\t0.0\t1\t0\t-2.3\t2")}));
        EXPECT_EQ(window.figuresText(), JournalFixtures::DistinctFiguresTable);
        window.reject();
    });
    window.openFor(QString());
    EXPECT_EQ(RunGame({QStringLiteral("--statistics=") + folder.file(JournalName)}).out,
              JournalFixtures::DistinctFiguresTable);
}

// The journal keeps names in Windows-1251: a name typed with a letter it
// lacks is there with "?" in its place, and is looked up so.
TEST(StatisticsWindow, FindsThePlayerByTheNameAsTheJournalKeepsIt) {
    TempFolder folder;
    Journal journal(folder.path());
    journal.createIfMissing();
    // One won and one lost game follow the name, so the counts of 2 and 1 below come out only if
    // the lookup finds the name in its stored form.
    for (const JournalEvent& event :
         {JournalEvent(PlayerNamed{QStringLiteral("Zoë")}), JournalEvent(GameWon{}), JournalEvent(GameLost{4})})
        journal.record(event);
    StatisticsWindow window([&] { return journal.path(); });
    AnswerNextModal([&](QWidget*) {
        WaitForFigures(&window);
        EXPECT_EQ(ShownFigure(&window, QStringLiteral("Состояние")), QString());
        EXPECT_EQ(ShownFigure(&window, QStringLiteral("Игр")), QStringLiteral("2"));
        EXPECT_EQ(ShownFigure(&window, QStringLiteral("Побед")), QStringLiteral("1"));
        // The player once, under the name as typed.
        auto* players = window.findChild<QComboBox*>();
        QStringList names;
        for (int item = 0; item < players->count(); ++item)
            names.append(players->itemText(item));
        // If the stored spelling were listed beside the typed one, a third item, "Zo?", would
        // appear here.
        EXPECT_EQ(names, QStringList({QStringLiteral("Zoë"), StatisticsWindow::allPlayers()}));
        window.reject();
    });
    window.openFor(QStringLiteral("Zoë"));
}

// What a screen reader hears of the curve, and the win band painted where it was in force.
TEST(StatisticsChart, SaysItsFirstAndLastBlockMeansAndPaintsTheBand) {
    StatisticsChart chart;
    // The chart is never shown or placed in a layout, so it gets its size by hand before it is
    // painted.
    chart.resize(chart.sizeHint());
    // Renders the chart into an image with grab, which needs no visible window, and looks for the
    // band's exact colour; a single matching pixel is enough.
    const auto paintsBand = [&chart] {
        const QImage painted = chart.grab().toImage();
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixel(x, y) == qRgb(200, 220, 255))
                    return true;
        return false;
    };
    GameSeries series;
    // Nineteen games, one short of the 20 that the chart's message asks for, with errors of 2 and
    // -3 in turn.
    for (int game = 0; game < 19; ++game)
        series.add(false, game % 2 == 0 ? 2 : -3, 10);
    chart.setSeries(series);
    EXPECT_EQ(chart.accessibleDescription(), QStringLiteral("Слишком мало игр для кривой: нужно не меньше 20."));
    EXPECT_FALSE(paintsBand());
    // Six more games make 25. The first of them, -5, completes the second block of ten and counts
    // as 5, since the means ignore the sign. The other five do not fill a block: they are in the
    // total of 25 but in neither mean.
    for (const qint32 error : {-5, 7, 1, 0, 9, 4})
        series.add(error == 0, error, 10);
    chart.setSeries(series);
    // Two whole blocks: (5 * 2 + 5 * 3) / 10 and (5 * 2 + 4 * 3 + 5) / 10.
    EXPECT_EQ(chart.accessibleDescription(),
              QStringLiteral("25 игр; средняя ошибка первых 10 игр 2.5, последних 10 игр 2.7 пикселов."));
    EXPECT_TRUE(paintsBand());
}

TEST(StatisticsWindow, SaysSoWhenThereAreNoGamesAndShowsProgressWhileTheJournalIsHeld) {
    TempFolder folder;
    // The journal names a player but holds no game.
    folder.write(JournalName, "Игрок :> 05.03.2014 09:07:03\r\n");
    StatisticsWindow window([&] { return folder.file(JournalName); });
    // Another copy of the game holds the journal for a while: the reading
    // waits, and the progress bar with its cancel button appears meanwhile.
    auto held = std::make_unique<LockedFile>();
    ASSERT_EQ(held->open(ToNativePath(folder.file(JournalName)), LockMode::Exclusive), FileOutcome::Done);
    AnswerNextModal([&](QWidget*) {
        auto* progress = window.findChild<QProgressBar*>();
        // The bar is waited for, not expected at once, because it appears only after the window
        // has opened and the reading has been held up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 5000));
        // The lock is owned through a pointer so that it can be released at this very moment,
        // while the window is open; the waiting reading then gets the journal and finishes.
        held.reset();
        WaitForFigures(&window);
        EXPECT_FALSE(progress->isVisible());
        EXPECT_EQ(ShownFigure(&window, QStringLiteral("Состояние")), QStringLiteral("Игр ещё нет."));
        EXPECT_EQ(ShownFigure(&window, QStringLiteral("Игр")), QStringLiteral("0"));
        // With no games there is nothing to divide by, so the percentage is a dash while the count
        // is a plain 0.
        EXPECT_EQ(ShownFigure(&window, QStringLiteral("Побед, %")), QStringLiteral("-"));
        window.reject();
    });
    window.openFor(QStringLiteral("Игрок"));
    // The name given to openFor heads the list even though this player has no games.
    EXPECT_EQ(window.findChild<QComboBox*>()->itemText(0), QStringLiteral("Игрок"));

    // «Отмена» ends a reading that waits for the held journal, and the window says so.
    held = std::make_unique<LockedFile>();
    ASSERT_EQ(held->open(ToNativePath(folder.file(JournalName)), LockMode::Exclusive), FileOutcome::Done);
    AnswerNextModal([&](QWidget*) {
        auto* progress = window.findChild<QProgressBar*>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 5000));
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Отмена"))
                button->click();
        // The journal is still locked here, so it is the cancelling, and not a released lock, that
        // ends the reading.
        WaitForFigures(&window);
        EXPECT_TRUE(ShownFigure(&window, QStringLiteral("Состояние")).startsWith(QStringLiteral("Чтение отменено")));
        window.reject();
    });
    window.openFor(QStringLiteral("Игрок"));
}

TEST(StatisticsCommand, PrintsTheJournalBesideTheGameWithoutADisplayAndCreatesNothing) {
    TempFolder folder;
    const QString executable = folder.file(QStringLiteral("kvadrola"));
    // Without a path, --statistics reads the journal that lies beside the executable, so the
    // program itself is copied into the folder. QFile::copy carries over the permissions, which
    // keeps the copy executable.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVADROLA_EXE), executable));
    folder.write(JournalName, JournalFixtures::InterleavedRuns());
    const Printed printed = RunGame({QStringLiteral("--statistics")}, executable);
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.out, JournalFixtures::InterleavedRunsFigures);
    EXPECT_EQ(printed.err, QString());
    // Hidden entries are listed too, so a settings file, a lock file or a temporary file left
    // behind would show up. The names come sorted, Latin before Cyrillic.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("kvadrola"), JournalName}));
    EXPECT_EQ(folder.read(JournalName), JournalFixtures::InterleavedRuns());
}

TEST(StatisticsCommand, NamesAMissingOrUnreadableFileOnOneLineAndFails) {
    TempFolder folder;
    // Two ways to fail: a file that does not exist, and a folder where a file is expected.
    const QStringList files = {folder.file(QStringLiteral("нет.txt")), folder.path()};
    for (const QString& file : files) {
        const Printed printed = RunGame({QStringLiteral("--statistics=") + file});
        EXPECT_EQ(printed.status, 1) << file.toStdString();
        EXPECT_EQ(printed.out, QString());
        EXPECT_TRUE(printed.err.startsWith(QStringLiteral("kvadrola: ") + file + QStringLiteral(": ")));
        // Exactly one line break, so the message neither spreads over several lines nor lacks its
        // ending.
        EXPECT_EQ(printed.err.count(QLatin1Char('\n')), 1);
    }
    // The failed runs must not have created the missing journal or anything else in the folder.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(RunGame({QStringLiteral("--help")}).out.contains(QStringLiteral("--statistics")));
}

}  // namespace
