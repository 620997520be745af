#include "storage/JournalReader.h"

#include "storage/Attempts.h"
#include "sys/FileAccess.h"
#include "sys/LockedFile.h"
#include "sys/NativePath.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace {

// Where the byte `wanted` first occurs in bytes[from, size); `size` where it does not.
qint64 NextByte(const char* bytes, qint64 from, qint64 size, char wanted) {
    const void* found = std::memchr(bytes + from, wanted, size_t(size - from));
    return found ? static_cast<const char*>(found) - bytes : size;
}

// Splits a stream of bytes into lines, keeping only the line not yet ended.
class LineStream {
public:
    explicit LineStream(const std::function<void(qint64, QByteArrayView)>& visit) : take(visit) {}

    void feed(const char* bytes, qint64 size) {
        qint64 start = 0;
        if (crJustEnded && size > 0 && bytes[0] == '\n')
            start = 1;  // the LF of a CR LF split between two pieces
        crJustEnded = false;
        // The next CR and the next LF, each found with memchr.
        qint64 nextCr = -1;
        qint64 nextLf = -1;
        for (;;) {
            if (nextCr < start)
                nextCr = NextByte(bytes, start, size, '\r');
            if (nextLf < start)
                nextLf = NextByte(bytes, start, size, '\n');
            qint64 at = std::min(nextCr, nextLf);
            if (at == size)
                break;
            endLine(bytes + start, at - start);
            if (at == nextCr) {
                if (at + 1 == size)
                    crJustEnded = true;
                else if (bytes[at + 1] == '\n')
                    ++at;
            }
            start = at + 1;
        }
        if (start < size) {
            keep(bytes + start, size - start);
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
