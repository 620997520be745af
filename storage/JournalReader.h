#pragma once
// Reads a journal that another copy of the game may be appending to at the
// same time: piece by piece, opening the file for each piece and closing it
// right after, so that it is never held longer than one piece's read, and
// with memory that does not grow with the file. Lines are split as the
// game's own reader splits them (CR LF, a lone CR or a lone LF); the file is
// never written.
#include <QByteArrayView>
#include <QString>
#include <functional>

enum class JournalReadEnd { Read, Missing, Unreadable, Cancelled };

// The largest piece read under one opening of the file.
inline constexpr qint64 JournalPieceSize = qint64(1) << 20;

// A line longer than this is no line the game writes; it is handed on as the
// start of it followed by a NUL byte, which no readable line holds.
inline constexpr qsizetype LongestJournalLine = 64 * 1024;

// Hands every line and its number (from 1, empty lines counted) to `take` in
// order, and asks `goOn` after every piece and before every new attempt on a
// file another process holds, with the bytes read so far and the file's size
// as far as known; false from it ends the reading as Cancelled.
JournalReadEnd ReadJournal(const QString& path, const std::function<void(qint64, QByteArrayView)>& take,
                           const std::function<bool(qint64, qint64)>& goOn);
