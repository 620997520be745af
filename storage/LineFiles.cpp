#include "storage/LineFiles.h"

#include "storage/Attempts.h"
#include "storage/EntrySearch.h"
#include "storage/LineSplitting.h"
#include "storage/TextForm.h"
#include "sys/FileReplacement.h"
#include "sys/LockedFile.h"
#include "sys/NativePath.h"
#include "util/Cp1251.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

namespace {

// Files are read, and written, in pieces of this size.
constexpr qsizetype PieceSize = 61440;
constexpr char LineEnd[] = "\r\n";

// A file read into lines is held several times over: as bytes, as text and as
// a list whose every line costs a few dozen bytes, even an empty one. At 16 MiB
// that stays under half a gigabyte in the worst case, thousands of times the
// settings file this program writes. A larger file counts as unreadable.
constexpr qint64 LargestFileRead = qint64(16) << 20;

// An append copies the file, which needs as much free space again and keeps
// the game waiting meanwhile: 2 GiB, a history of some eighty million games,
// is as far as that goes. A larger file is left as it is.
constexpr qint64 LargestFileAppended = qint64(2) << 30;

// Reading a file into lines drops what follows a NUL byte in its piece;
// appending keeps every byte, so a damaged history loses nothing more.
enum class TNulBytes { EndPiece, Keep };

// The bytes of the file from where it stands. False when a read fails or the
// file is larger than LargestFileRead.
bool ReadText(TLockedFile& file, QByteArray& text, TNulBytes nulBytes) {
    if (file.Size() > LargestFileRead)
        return false;
    text.clear();
    text.reserve(file.Size() + PieceSize);
    for (;;) {
        const qsizetype kept = text.size();
        if (kept > LargestFileRead)  // grown since it was opened
            return false;
        text.resize(kept + PieceSize);
        const qint64 got = file.ReadPiece(text.data() + kept, PieceSize);
        if (got <= 0) {
            text.resize(kept);
            return got == 0;
        }
        const void* nul = nulBytes == TNulBytes::EndPiece ? std::memchr(text.constData() + kept, 0, got) : nullptr;
        text.resize(nul ? static_cast<const char*>(nul) - text.constData() : kept + got);
    }
}

// Reads the file from where it stands to its end and hands the text form of
// every piece to `take`. The number of bytes read; -1 when a read fails,
// `take` fails, or the file grows past LargestFileAppended.
qint64 ReadTextForm(TLockedFile& file, TTextFormStream& form, const std::function<bool(const QByteArray&)>& take) {
    QByteArray piece(PieceSize, Qt::Uninitialized);
    QByteArray out;
    qint64 size = 0;
    for (;;) {
        const qint64 got = file.ReadPiece(piece.data(), PieceSize);
        if (got < 0 || size > LargestFileAppended)
            return -1;
        out.clear();
        if (got == 0) {
            form.Finish(out);
            return take(out) ? size : -1;
        }
        form.Feed(piece.constData(), got, out);
        if (!take(out))
            return -1;
        size += got;
    }
}

bool WriteText(const QByteArray& text, TFileReplacement& replacement) {
    for (qsizetype at = 0; at < text.size(); at += PieceSize)
        if (!replacement.Write(text.constData() + at, std::min(PieceSize, text.size() - at)))
            return false;
    return true;
}

bool CreateWithText(const QByteArray& path, const QByteArray& text) {
    TFileReplacement replacement;
    return replacement.BeginCreating(path) == TReplacementStart::Begun && WriteText(text, replacement) &&
           replacement.Commit();
}

bool OpenLocked(TLockedFile& file, const QByteArray& path, TLockMode mode) {
    return Attempt([&] { return file.Open(path, mode); });
}

// Where the folder takes no temporary file: a file already in its text form
// gets the line after its last byte; any other is rewritten whole, in memory.
bool AppendInPlace(TLockedFile& file, const QByteArray& added) {
    TTextFormStream form;
    const qint64 size = ReadTextForm(file, form, [](const QByteArray&) { return true; });
    if (size < 0)
        return false;
    if (!form.Changed())
        return file.ReplaceTail(size, added);
    QByteArray text;
    return file.Rewind() && ReadText(file, text, TNulBytes::Keep) && file.ReplaceTail(0, TextFormOf(text) + added);
}

}  // namespace

QStringList SplitLines(const QString& text) {
    QStringList lines;
    ForEachLine(text, [&](qsizetype start, qsizetype length) { lines.append(text.mid(start, length)); });
    return lines;
}

QString TextForm(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1String(LineEnd);
    return text;
}

TReadResult ReadLines(QStringList& lines, const QString& path) {
    const TEntrySearch entry = SearchEntry(path);
    if (!entry.Found()) {
        lines.clear();
        return TReadResult::Missing;
    }
    TLockedFile file;
    if (!OpenLocked(file, entry.FilePath, TLockMode::Shared))
        return TReadResult::Unreadable;
    try {
        QByteArray text;
        if (!ReadText(file, text, TNulBytes::EndPiece))
            return TReadResult::Unreadable;
        QStringList read = SplitLines(FromCp1251(text));
        lines.swap(read);
    } catch (const std::bad_alloc&) {
        return TReadResult::Unreadable;
    }
    return TReadResult::Read;
}

bool ReadLineFile(QStringList& lines, const QString& path) {
    return ReadLines(lines, path) == TReadResult::Read;
}

bool WriteLineFile(const QStringList& lines, const QString& path) {
    const TEntrySearch entry = SearchEntry(path);
    const QByteArray text = ToCp1251(TextForm(lines));
    if (!entry.Found())
        return !entry.NameTaken && CreateWithText(entry.NewFilePath, text);
    TLockedFile file;
    if (!OpenLocked(file, entry.FilePath, TLockMode::Exclusive))
        return false;
    TFileReplacement replacement;
    switch (replacement.BeginReplacing(entry.FilePath, file)) {
    case TReplacementStart::Begun:
        return WriteText(text, replacement) && replacement.Commit();
    case TReplacementStart::FolderReadOnly:
        return file.ReplaceTail(0, text);
    case TReplacementStart::Failed:
        break;
    }
    return false;
}

void AppendLine(const QString& path, const QString& line) {
    TEntrySearch entry = SearchEntry(path);
    if (!entry.Found()) {
        CreateEmptyFile(path);
        entry = SearchEntry(path);
        if (!entry.Found())
            return;
    }
    // Read, extend and write back under one exclusive lock, so that a second
    // appender waits for the new file instead of rewriting the old one; a
    // file that could not be read is left alone rather than shrunk. The old
    // bytes pass through in pieces, whatever the size of the file.
    TLockedFile file;
    if (!OpenLocked(file, entry.FilePath, TLockMode::Exclusive) || file.Size() > LargestFileAppended)
        return;
    try {
        const QByteArray added = ToCp1251(line) + LineEnd;
        TFileReplacement replacement;
        switch (replacement.BeginReplacing(entry.FilePath, file)) {
        case TReplacementStart::Begun: {
            TTextFormStream form;
            const auto write = [&](const QByteArray& bytes) {
                return replacement.Write(bytes.constData(), bytes.size());
            };
            if (ReadTextForm(file, form, write) >= 0 && write(added))
                replacement.Commit();
            break;
        }
        case TReplacementStart::FolderReadOnly:
            AppendInPlace(file, added);
            break;
        case TReplacementStart::Failed:
            break;
        }
    } catch (const std::bad_alloc&) {
        // The line is dropped and the file left as it was.
    }
}

bool FileExistsExact(const QString& path) {
    return SearchEntry(path).Found();
}

void CreateEmptyFile(const QString& path) {
    const TEntrySearch entry = SearchEntry(path);
    if (!entry.NameTaken)
        CreateNewEmptyFile(entry.NewFilePath);
}

void RemoveAbandonedTemporaryFiles(const QString& folder) {
    RemoveAbandonedReplacements(ToNativePath(folder));
}
