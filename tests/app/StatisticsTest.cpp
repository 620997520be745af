// The statistics window opened from the game (F3) against the command line on
// the same journal, and the command line on its own, without a display.
#include "app/Program.h"
#include "dialogs/StatisticsWindow.h"
#include "game/GameWindow.h"
#include "support/JournalFixtures.h"
#include "support/Modal.h"
#include "support/TempFolder.h"
#include "sys/LockedFile.h"
#include "sys/NativePath.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

const QString Journal = QStringLiteral("История.txt");

struct Printed {
    int status;
    QString out;
    QString err;
};

// The real program, with no display to be had.
Printed RunGame(const QStringList& arguments, const QString& executable = QStringLiteral(KVADROLA_EXE)) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    game.setProcessEnvironment(environment);
    game.start(executable, arguments);
    EXPECT_TRUE(game.waitForFinished(30000));
    return {game.exitCode(), QString::fromUtf8(game.readAllStandardOutput()),
            QString::fromUtf8(game.readAllStandardError())};
}

QString ShownFigure(QWidget* window, const QString& caption) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->accessibleName() == caption)
            return label->text();
    return QStringLiteral("no figure ") + caption;
}

// The row of the command line's table that begins with these cells.
QStringList Row(const QString& table, const QString& start) {
    for (const QString& line : table.split(QLatin1Char('\n')))
        if (line.startsWith(start))
            return line.split(QLatin1Char('\t'));
    return {};
}

void WaitForFigures(StatisticsWindow* window) {
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->reading(); }, 10000));
}

TEST(StatisticsWindow, OpensWithF3AndShowsWhatTheCommandLinePrints) {
    TempFolder folder;
    folder.write(Journal, JournalFixtures::InterleavedRuns());
    Program program(folder.path());
    GameWindow& game = program.gameWindow();
    EXPECT_EQ(game.findChild<QAction*>(QStringLiteral("statisticsAction"))->shortcut(), QKeySequence(Qt::Key_F3));
    const QString path = folder.file(Journal);
    bool answered = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* window = qobject_cast<StatisticsWindow*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Статистика"));
        WaitForFigures(window);
        // No player named yet in this run: every player's figures.
        auto* players = window->findChild<QComboBox*>();
        EXPECT_EQ(players->currentText(), StatisticsWindow::AllPlayers);
        const Printed all = RunGame({QStringLiteral("--statistics=") + path});
        EXPECT_EQ(all.out, JournalFixtures::InterleavedRunsFigures);
        EXPECT_EQ(window->figuresText(), all.out);
        const QStringList allRow = Row(all.out, QStringLiteral("all\t"));
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Игр")), allRow[3]);
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Побед, %")), allRow[5]);
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Средняя ошибка, пикселов")), allRow[6]);
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Лучшая серия побед")), allRow[11]);
        auto* table = window->findChild<QTableWidget*>();
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("200/3/30"));
        EXPECT_EQ(table->item(0, 3)->text(), Row(all.out, QStringLiteral("settings\t200/3/30"))[5]);

        // One player's figures, as --player gives them.
        players->setCurrentIndex(players->findText(QStringLiteral("Борис")));
        emit players->activated(players->currentIndex());
        WaitForFigures(window);
        const Printed one = RunGame({QStringLiteral("--statistics=") + path, QStringLiteral("--player=Борис")});
        EXPECT_EQ(window->figuresText(), one.out);
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Игр")), QStringLiteral("1"));
        EXPECT_EQ(ShownFigure(window, QStringLiteral("Текущая серия побед")), QStringLiteral("0"));
        QTest::keyClick(window, Qt::Key_Escape);
        answered = true;
    });
    game.openStatistics();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(program.statisticsWindow().isVisible());
    EXPECT_EQ(folder.read(Journal), JournalFixtures::InterleavedRuns());
}

TEST(StatisticsWindow, SaysSoWhenThereAreNoGamesAndShowsProgressWhileTheJournalIsHeld) {
    TempFolder folder;
    folder.write(Journal, "Игрок :> 05.03.2014 09:07:03\r\n");
    StatisticsWindow window([&] { return folder.file(Journal); });
    // Another copy of the game holds the journal for a while: the reading
    // waits, and the progress bar with its cancel button appears meanwhile.
    auto held = std::make_unique<LockedFile>();
    ASSERT_EQ(held->open(ToNativePath(folder.file(Journal)), LockMode::Exclusive), FileOutcome::Done);
    AnswerNextModal([&](QWidget*) {
        auto* progress = window.findChild<QProgressBar*>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 5000));
        held.reset();
        WaitForFigures(&window);
        EXPECT_FALSE(progress->isVisible());
        EXPECT_EQ(ShownFigure(&window, QStringLiteral("Состояние")), QStringLiteral("Игр ещё нет."));
        EXPECT_EQ(ShownFigure(&window, QStringLiteral("Игр")), QStringLiteral("0"));
        EXPECT_EQ(ShownFigure(&window, QStringLiteral("Побед, %")), QStringLiteral("-"));
        window.reject();
    });
    window.openFor(QStringLiteral("Игрок"));
    EXPECT_EQ(window.findChild<QComboBox*>()->itemText(0), QStringLiteral("Игрок"));

    // «Отмена» ends a reading that waits for the held journal, and the window says so.
    held = std::make_unique<LockedFile>();
    ASSERT_EQ(held->open(ToNativePath(folder.file(Journal)), LockMode::Exclusive), FileOutcome::Done);
    AnswerNextModal([&](QWidget*) {
        auto* progress = window.findChild<QProgressBar*>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 5000));
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Отмена"))
                button->click();
        WaitForFigures(&window);
        EXPECT_TRUE(ShownFigure(&window, QStringLiteral("Состояние")).startsWith(QStringLiteral("Чтение отменено")));
        window.reject();
    });
    window.openFor(QStringLiteral("Игрок"));
}

TEST(StatisticsCommand, PrintsTheJournalBesideTheGameWithoutADisplayAndCreatesNothing) {
    TempFolder folder;
    const QString executable = folder.file(QStringLiteral("kvadrola"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVADROLA_EXE), executable));
    folder.write(Journal, JournalFixtures::InterleavedRuns());
    const Printed printed = RunGame({QStringLiteral("--statistics")}, executable);
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.out, JournalFixtures::InterleavedRunsFigures);
    EXPECT_EQ(printed.err, QString());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("kvadrola"), Journal}));
    EXPECT_EQ(folder.read(Journal), JournalFixtures::InterleavedRuns());
}

TEST(StatisticsCommand, NamesAMissingOrUnreadableFileOnOneLineAndFails) {
    TempFolder folder;
    const QStringList files = {folder.file(QStringLiteral("нет.txt")), folder.path()};
    for (const QString& file : files) {
        const Printed printed = RunGame({QStringLiteral("--statistics=") + file});
        EXPECT_EQ(printed.status, 1) << file.toStdString();
        EXPECT_EQ(printed.out, QString());
        EXPECT_TRUE(printed.err.startsWith(QStringLiteral("kvadrola: ") + file + QStringLiteral(": ")));
        EXPECT_EQ(printed.err.count(QLatin1Char('\n')), 1);
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(RunGame({QStringLiteral("--help")}).out.contains(QStringLiteral("--statistics")));
}

}  // namespace
