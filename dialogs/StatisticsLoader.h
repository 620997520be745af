#pragma once
// Reads a journal's figures on a thread of its own, so that the game stays
// responsive however large the journal is; one reading at a time, which can
// be cancelled and is always waited for before the next begins.
#include "model/PlayStatistics.h"
#include "storage/JournalReader.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

class StatisticsLoader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~StatisticsLoader() override;

    // Begins reading `path`, keeping one player's games, or all, with their series.
    void start(const QString& path, const std::optional<QString>& player);
    // Cancels the reading under way and waits for its thread; no `loaded` follows.
    void stop();
    // Asks the reading under way to end; `loaded` follows with Cancelled.
    void cancel() { cancelled = true; }
    bool running() const { return thread != nullptr; }
    // Of the file, 0 to 100.
    int percentRead() const;

    const PlayStatistics& statistics() const { return *result; }
    JournalReadEnd end() const { return readEnd; }

signals:
    void loaded();

private:
    void finish();

    std::unique_ptr<QThread> thread;
    std::unique_ptr<PlayStatistics> result = std::make_unique<PlayStatistics>();
    JournalReadEnd readEnd = JournalReadEnd::Read;
    std::atomic<bool> cancelled = false;
    std::atomic<qint64> bytesRead = 0;
    std::atomic<qint64> fileSize = 0;
    quint64 readings = 0;  // numbers each reading, so that a stopped one's end is told apart
};
