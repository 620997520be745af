#include "storage/LineFiles.h"

#include "storage/Attempts.h"
#include "storage/EntrySearch.h"
#include "storage/LineSplitting.h"
#include "sys/FileReplacement.h"
#include "sys/LockedFile.h"
#include "sys/NativePath.h"
#include "util/Cp1251.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>

namespace {

// Files are read, and written, in pieces of this size.
constexpr qsizetype PieceSize = 61440;
constexpr char LineEnd[] = "\r\n";

// A file read into lines is held several times over: as bytes, as text and as
// a list whose every line costs a few dozen bytes, even an empty one. At 16 MiB
// that stays under half a gigabyte in the worst case, thousands of times the
// settings file this program writes. A larger file counts as unreadable.
constexpr qint64 LargestFileRead = qint64(16) << 20;

// The bytes of the file from where it stands, each piece's bytes up to its
// first NUL byte. False when a read fails or the file is larger than
// LargestFileRead.
bool ReadText(LockedFile& file, QByteArray& text) {
    if (file.size() > LargestFileRead)
        return false;
    text.clear();
    text.reserve(file.size() + PieceSize);
    for (;;) {
        const qsizetype kept = text.size();
        if (kept > LargestFileRead)  // grown since it was opened
            return false;
        text.resize(kept + PieceSize);
        const qint64 got = file.readPiece(text.data() + kept, PieceSize);
        if (got <= 0) {
            text.resize(kept);
            return got == 0;
        }
        const void* nul = std::memchr(text.constData() + kept, 0, got);
        text.resize(nul ? static_cast<const char*>(nul) - text.constData() : kept + got);
    }
}

bool WriteText(const QByteArray& text, FileReplacement& replacement) {
    for (qsizetype at = 0; at < text.size(); at += PieceSize)
        if (!replacement.write(text.constData() + at, std::min(PieceSize, text.size() - at)))
            return false;
    return true;
}

bool CreateWithText(const QByteArray& path, const QByteArray& text) {
    FileReplacement replacement;
    return replacement.beginCreating(path) == ReplacementStart::Begun && WriteText(text, replacement) &&
           replacement.commit();
}

FileOutcome Outcome(bool done) {
    return done ? FileOutcome::Done : FileOutcome::Refused;
}

// What must precede a line added to the file so that its last line ends
// with CR LF, as the text form ends every line: nothing after CR LF, a lone
// LF or no byte at all, LF after a lone CR, CR LF after any other byte. None
// when the last byte cannot be read.
std::optional<QByteArray> LineEndBefore(LockedFile& file) {
    if (file.size() == 0)
        return QByteArray();
    char last = 0;
    if (!file.seek(file.size() - 1) || file.readPiece(&last, 1) != 1)
        return std::nullopt;
    switch (last) {
    case '\n':
        return QByteArray();
    case '\r':
        return QByteArray("\n");
    default:
        return QByteArray(LineEnd);
    }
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

ReadResult ReadLines(QStringList& lines, const QString& path) {
    const EntrySearch entry = SearchEntry(path);
    if (!entry.found()) {
        lines.clear();
        return ReadResult::Missing;
    }
    LockedFile file;
    if (!Attempt([&] { return file.open(entry.filePath, LockMode::Shared); }))
        return ReadResult::Unreadable;
    try {
        QByteArray text;
        if (!ReadText(file, text))
            return ReadResult::Unreadable;
        QStringList read = SplitLines(FromCp1251(text));
        lines.swap(read);
    } catch (const std::bad_alloc&) {
        return ReadResult::Unreadable;
    }
    return ReadResult::Read;
}

bool ReadLineFile(QStringList& lines, const QString& path) {
    return ReadLines(lines, path) == ReadResult::Read;
}

FileOutcome TryWriteLineFile(const QStringList& lines, const QString& path) {
    const EntrySearch entry = SearchEntry(path);
    const QByteArray text = ToCp1251(TextForm(lines));
    if (!entry.found())
        return Outcome(!entry.nameTaken && CreateWithText(entry.newFilePath, text));
    LockedFile file;
    if (const FileOutcome opened = file.open(entry.filePath, LockMode::Exclusive); opened != FileOutcome::Done)
        return opened;
    // A link's file is rewritten where it lies: a new file in its place would
    // leave temporary files in a folder that is not the game's.
    if (entry.linked)
        return Outcome(file.replaceTail(0, text));
    FileReplacement replacement;
    switch (replacement.beginReplacing(entry.filePath, file)) {
    case ReplacementStart::Begun:
        return Outcome(WriteText(text, replacement) && replacement.commit());
    case ReplacementStart::FolderReadOnly:
        return Outcome(file.replaceTail(0, text));
    case ReplacementStart::Failed:
        break;
    }
    return FileOutcome::Refused;
}

bool WriteLineFile(const QStringList& lines, const QString& path) {
    return Attempt([&] { return TryWriteLineFile(lines, path); });
}

FileOutcome TryAppendLines(const QString& path, const QStringList& lines) {
    EntrySearch entry = SearchEntry(path);
    if (!entry.found()) {
        CreateEmptyFile(path);
        entry = SearchEntry(path);
        if (!entry.found())
            return FileOutcome::Refused;
    }
    // The lines go after the last byte under an exclusive lock, in one write,
    // whatever the size of the file: other appenders wait for it, and a write
    // that fails is taken back whole.
    LockedFile file;
    if (const FileOutcome opened = file.open(entry.filePath, LockMode::Exclusive); opened != FileOutcome::Done)
        return opened;
    const std::optional<QByteArray> lineEnd = LineEndBefore(file);
    return Outcome(lineEnd && file.replaceTail(file.size(), *lineEnd + ToCp1251(TextForm(lines))));
}

void AppendLine(const QString& path, const QString& line) {
    Attempt([&] { return TryAppendLines(path, {line}); });
}

bool FileExistsExact(const QString& path) {
    return SearchEntry(path).found();
}

void CreateEmptyFile(const QString& path) {
    const EntrySearch entry = SearchEntry(path);
    if (!entry.nameTaken)
        CreateNewEmptyFile(entry.newFilePath);
}

void RemoveAbandonedTemporaryFiles(const QString& folder) {
    RemoveAbandonedReplacements(ToNativePath(folder));
}
