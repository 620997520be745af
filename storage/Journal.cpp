/*
 * Queues each event's line in unwritten and lets writes append the whole queue, clearing it only
 * on Done, which keeps waiting lines in order.
 */
#include "storage/Journal.h"

#include "storage/JournalLines.h"
#include "storage/LineFiles.h"
#include "sys/Locale.h"
#include "util/Paths.h"

const QString Journal::FileName = QStringLiteral("История.txt");

Journal::Journal(const std::optional<QString>& folder)
    : filePath(PathInFolder(folder, FileName)), writes([this] {
          const FileOutcome outcome = TryAppendLines(filePath, unwritten);
          if (outcome == FileOutcome::Done)
              unwritten.clear();
          return outcome;
      }) {}

Journal::~Journal() {
    // Must run here, while unwritten and filePath, which the attempt uses, still exist.
    writes.finish();
}

void Journal::createIfMissing() {
    if (!FileExistsExact(filePath))
        CreateEmptyFile(filePath);
}

void Journal::record(const JournalEvent& event) {
    if (filePath.isEmpty())
        return;
    unwritten.append(JournalLineText(event, QDateTime::currentDateTime(), TimeSeparator()));
    writes.request();
}
