#include "dialogs/StatisticsLoader.h"

#include "storage/JournalStatistics.h"

StatisticsLoader::~StatisticsLoader() {
    stop();
}

void StatisticsLoader::start(const QString& path, const std::optional<QString>& player) {
    stop();
    cancelled = false;
    bytesRead = 0;
    fileSize = 0;
    auto statistics = std::make_shared<PlayStatistics>(player, true);
    auto end = std::make_shared<JournalReadEnd>(JournalReadEnd::Read);
    thread.reset(QThread::create([this, path, statistics, end] {
        *end = ReadPlayStatistics(path, *statistics, [this](qint64 done, qint64 size) {
            bytesRead = done;
            fileSize = size;
            return !cancelled;
        });
    }));
    // Queued to this object's thread: the figures are taken over there.
    // A reading stopped meanwhile may still have its end queued: it is left unread.
    connect(thread.get(), &QThread::finished, this, [this, statistics, end, reading = ++readings] {
        if (reading != readings || !thread)
            return;
        result = std::make_unique<PlayStatistics>(std::move(*statistics));
        readEnd = *end;
        finish();
        emit loaded();
    });
    thread->start();
}

void StatisticsLoader::stop() {
    if (!thread)
        return;
    cancelled = true;
    ++readings;
    finish();
}

void StatisticsLoader::finish() {
    thread->wait();
    thread.reset();
}

int StatisticsLoader::percentRead() const {
    const qint64 size = fileSize;
    return size > 0 ? int(bytesRead * 100 / size) : 0;
}
