#pragma once
// "История.txt": the journal of the run for people to read, one line an event.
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

    // Appends the event's line; a player's line carries the time it is written.
    void record(const JournalEvent& event);

    static const QString FileName;

private:
    QString filePath;
};
