#pragma once
// "История.txt", the journal: the run's events for people to read, one line
// an event (storage/JournalLines), appended as they happen. A line that cannot
// be written yet (another program holds the file, or it refuses writing) is
// kept, and written after the lines before it as soon as the file takes it
// (storage/DeferredWrite); at the end of the run it is given the last
// attempts.
#include "model/JournalEvents.h"
#include "storage/DeferredWrite.h"

#include <QString>
#include <QStringList>
#include <optional>

class Journal {
public:
    // The file of that name in `folder`; no file at all where the folder is unknown.
    explicit Journal(const std::optional<QString>& folder);
    ~Journal();

    const QString& path() const { return filePath; }

    // Creates an empty journal where none exists.
    void createIfMissing();

    // Appends the event's line; a player's line carries the local time it is
    // written, with the system's time separator.
    void record(const JournalEvent& event);

    // The lines not in the file yet, and their writing, whose `failed` says
    // that they wait.
    const QStringList& unwrittenLines() const { return unwritten; }
    const DeferredWrite& writing() const { return writes; }

    static const QString FileName;

private:
    QString filePath;
    QStringList unwritten;
    DeferredWrite writes;
};
