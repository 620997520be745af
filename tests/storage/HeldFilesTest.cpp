// Another process holds one of the player's files so that it cannot be
// written (on Windows a program that opened it sharing reading at most): what
// the game writes waits, with the event loop running, and reaches the file in
// its order once the file is free; the failure is signalled once.
#include "Entries.h"
#include "FaultProcesses.h"
#include "model/JournalEvents.h"
#include "storage/Journal.h"
#include "storage/JournalLines.h"
#include "storage/SettingsFile.h"
#include "support/QtPrinting.h"
#include "support/RunEvents.h"
#include "support/TempFolder.h"
#include "util/Cp1251.h"

#include <QDateTime>
#include <QDir>
#include <optional>

#include <gtest/gtest.h>

namespace {

const QString JournalName = QStringLiteral("История.txt");

QByteArray LineBytes(const JournalEvent& event) {
    return ToCp1251(JournalLineText(event, QDateTime(), QChar(':'))) + "\r\n";
}

// How many times `write` has signalled its failure.
class Failures {
public:
    explicit Failures(const DeferredWrite& write) {
        QObject::connect(&write, &DeferredWrite::failed, [this] { ++count; });
    }
    int count = 0;
};

TEST(HeldFile, JournalLinesWaitWithoutBlockingAndFollowInTheirOrder) {
    for (const char* mode : {"shared", "exclusive"}) {
        SCOPED_TRACE(mode);
        TempFolder folder;
        folder.write(JournalName, "old\r\n");
        Journal journal(folder.path());
        const Failures failures(journal.writing());
        std::optional<Holder> holder;
        ASSERT_TRUE(holder.emplace(folder.file(JournalName), mode).holds());

        // The line waits in memory; its attempts run from the event loop.
        journal.record(GameWon{});
        EXPECT_EQ(journal.unwrittenLines().size(), 1);
        EXPECT_EQ(failures.count, 0);
        ASSERT_TRUE(RunEventsUntil([&] { return failures.count > 0; }));
        journal.record(GameLost{-12});
        RunEventsFor(DeferredWrite::StuckRetryMs * 3 / 2);
        EXPECT_EQ(failures.count, 1);
        EXPECT_EQ(journal.unwrittenLines().size(), 2);

        holder.reset();
        ASSERT_TRUE(RunEventsUntil([&] { return !journal.writing().pending(); }));
        journal.record(SettingsApplied{{200, 3, 30}});
        EXPECT_FALSE(journal.writing().pending());
        EXPECT_EQ(folder.read(JournalName), "old\r\n" + LineBytes(GameWon{}) + LineBytes(GameLost{-12}) +
                                                LineBytes(SettingsApplied{{200, 3, 30}}));

        // Held again later: said again.
        ASSERT_TRUE(holder.emplace(folder.file(JournalName), mode).holds());
        journal.record(GameWon{});
        ASSERT_TRUE(RunEventsUntil([&] { return failures.count == 2; }));
        holder.reset();
    }
}

// A journal whose name a folder takes refuses every line at once: the lines
// wait the same way and go into the journal made once the folder is gone.
TEST(HeldFile, ARefusingJournalKeepsItsLinesUntilItTakesThem) {
    TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(JournalName));
    Journal journal(folder.path());
    const Failures failures(journal.writing());
    journal.record(GameWon{});
    EXPECT_EQ(failures.count, 1);
    journal.record(GameLost{3});
    ASSERT_TRUE(QDir(folder.path()).rmdir(JournalName));
    ASSERT_TRUE(RunEventsUntil([&] { return !journal.writing().pending(); }));
    EXPECT_EQ(failures.count, 1);
    EXPECT_EQ(folder.read(JournalName), LineBytes(GameWon{}) + LineBytes(GameLost{3}));
}

TEST(HeldFile, SavedSettingsWaitAndAreWrittenOnceTheFileIsFree) {
    TempFolder folder;
    SettingsFile file(folder.path());
    file.load();
    const QByteArray loaded = folder.read(SettingsFile::FileName);
    const Failures failures(file.writing());
    {
        Holder holder(folder.file(SettingsFile::FileName), "shared");
        ASSERT_TRUE(holder.holds());
        file.save({222, 5, 50});
        file.save({333, 7, 70});
        ASSERT_TRUE(RunEventsUntil([&] { return failures.count == 1; }));
        EXPECT_EQ(folder.read(SettingsFile::FileName), loaded);
    }
    ASSERT_TRUE(RunEventsUntil([&] { return !file.writing().pending(); }));
    SettingsFile reread(folder.path());
    reread.load();
    GameSettings settings{};
    reread.readInto(settings);
    EXPECT_EQ(settings, (GameSettings{333, 7, 70}));
}

// The end of the run gives what waits the attempts a blocking write has.
TEST(HeldFile, WhatWaitsAtTheEndIsWrittenIfTheFileIsFreedInTime) {
    TempFolder folder;
    folder.write(JournalName, "old\r\n");
    {
        Holder holder(folder.file(JournalName), "shared", 200);
        ASSERT_TRUE(holder.holds());
        Journal journal(folder.path());
        journal.record(GameWon{});
        EXPECT_TRUE(journal.writing().pending());
    }
    EXPECT_EQ(folder.read(JournalName), "old\r\n" + LineBytes(GameWon{}));
}

}  // namespace
