#include "storage/JournalReader.h"

#include "storage/Attempts.h"
#include "storage/LineSplitting.h"
#include "sys/FileAccess.h"
#include "sys/LockedFile.h"
#include "sys/NativePath.h"

#include <QByteArray>
#include <algorithm>

namespace {

// Splits a stream of bytes into lines by the game's one line rule, keeping
// only the line not yet ended.
class LineStream {
public:
    explicit LineStream(const std::function<void(qint64, QByteArrayView)>& visit) : take(visit) {}

    void feed(const char* bytes, qint64 size) {
        qint64 skipped = 0;
        if (crJustEnded && size > 0 && bytes[0] == '\n')
            skipped = 1;  // the LF of a CR LF split between two pieces
        const char* rest = bytes + skipped;
        const qsizetype restSize = qsizetype(size - skipped);
        crJustEnded = restSize > 0 && rest[restSize - 1] == '\r';
        const qsizetype unended =
            ForEachEndedLine(rest, restSize, [&](qsizetype start, qsizetype length) { endLine(rest + start, length); });
        if (unended < restSize) {
            keep(rest + unended, restSize - unended);
            begun = true;
        }
    }

    // The end of the file ends a last line that has no line end.
    void finish() {
        if (begun)
            endLine();
    }

private:
    void keep(const char* bytes, qint64 size) {
        const qint64 room = LongestJournalLine - line.size();
        line.append(bytes, qsizetype(std::min(size, std::max<qint64>(room, 0))));
        overlong = overlong || size > room;
    }

    // Ends the line whose last bytes are these: a line that lies whole in
    // one piece is handed on where it lies, without a copy.
    void endLine(const char* bytes, qint64 size) {
        if (!begun && size <= LongestJournalLine) {
            take(++number, QByteArrayView(bytes, qsizetype(size)));
            return;
        }
        keep(bytes, size);
        endLine();
    }

    void endLine() {
        if (overlong)
            line.append('\0');
        take(++number, line);
        line.truncate(0);  // keeps its memory for the next long line
        overlong = false;
        begun = false;
    }

    const std::function<void(qint64, QByteArrayView)>& take;
    QByteArray line;
    qint64 number = 0;
    bool crJustEnded = false;  // a CR ended the last piece; an LF starting the next belongs to it
    bool overlong = false;
    bool begun = false;  // bytes of a line not yet ended have been seen
};

}  // namespace

JournalReadEnd ReadJournal(const QString& path, const std::function<void(qint64, QByteArrayView)>& take,
                           const std::function<bool(qint64, qint64)>& goOn) {
    const QByteArray nativePath = ToNativePath(path);
    QByteArray piece(qsizetype(JournalPieceSize), Qt::Uninitialized);
    LineStream lines(take);
    qint64 offset = 0;
    for (;;) {
        LockedFile file;
        // While another copy holds the file, each new attempt may be called off.
        bool cancelled = false;
        const auto open = [&] {
            const FileOutcome outcome = file.open(nativePath, LockMode::Shared);
            cancelled = outcome == FileOutcome::Held && !goOn(offset, std::max(file.size(), offset));
            return cancelled ? FileOutcome::Refused : outcome;
        };
        if (!Attempt(open)) {
            if (cancelled)
                return JournalReadEnd::Cancelled;
            return offset == 0 && !EntryExists(path) ? JournalReadEnd::Missing : JournalReadEnd::Unreadable;
        }
        const qint64 size = file.size();
        const qint64 got = file.seek(offset) ? file.readPiece(piece.data(), JournalPieceSize) : -1;
        file.close();
        if (got < 0)
            return JournalReadEnd::Unreadable;
        lines.feed(piece.constData(), got);
        offset += got;
        if (got < JournalPieceSize) {
            lines.finish();
            return JournalReadEnd::Read;
        }
        if (!goOn(offset, std::max(size, offset)))
            return JournalReadEnd::Cancelled;
    }
}
