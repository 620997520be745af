#include "storage/Journal.h"

#include "storage/JournalLines.h"
#include "storage/LineFiles.h"
#include "sys/Locale.h"
#include "util/Paths.h"

const QString Journal::FileName = QStringLiteral("История.txt");

Journal::Journal(const std::optional<QString>& folder) : filePath(PathInFolder(folder, FileName)) {}

void Journal::createIfMissing() {
    if (!FileExistsExact(filePath))
        CreateEmptyFile(filePath);
}

void Journal::record(const JournalEvent& event) {
    AppendLine(filePath, JournalLineText(event, QDateTime::currentDateTime(), TimeSeparator()));
}
