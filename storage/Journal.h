#pragma once
// "История.txt", the journal: the run's events for people to read, one line
// an event (storage/JournalLines), appended as they happen.
#include "model/JournalEvents.h"

#include <QString>
#include <optional>

class Journal {
public:
    // The file of that name in `folder`; no file at all where the folder is unknown.
    explicit Journal(const std::optional<QString>& folder);

    const QString& path() const { return filePath; }

    // Creates an empty journal where none exists.
    void createIfMissing();

    // Appends the event's line; a player's line carries the local time it is
    // written, with the system's time separator.
    void record(const JournalEvent& event);

    static const QString FileName;

private:
    QString filePath;
};
