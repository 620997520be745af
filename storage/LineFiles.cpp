#include "storage/LineFiles.h"

#include "storage/Attempts.h"
#include "storage/EntrySearch.h"
#include "storage/LineSplitting.h"
#include "sys/FileReplacement.h"
#include "sys/LockedFile.h"
#include "util/Cp1251.h"

#include <algorithm>
#include <cstring>

namespace {

// Files are read, and written, in pieces of this size.
constexpr qsizetype PieceSize = 61440;
constexpr char LineEnd[] = "\r\n";

// Reading a file into lines drops what follows a NUL byte in its piece;
// appending keeps every byte, so a damaged history loses nothing more.
enum class TNulBytes { EndPiece, Keep };

// The bytes of the file. False when a read fails.
bool ReadText(TLockedFile& file, QByteArray& text, TNulBytes nulBytes) {
    text.clear();
    text.reserve(file.Size() + PieceSize);
    for (;;) {
        const qsizetype kept = text.size();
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

// Whether `text` is its own text form: every CR directly followed by an LF,
// no LF without its CR, and a line end at the end.
bool IsTextForm(const QByteArray& text) {
    if (text.isEmpty())
        return true;
    if (!text.endsWith(LineEnd))
        return false;
    const char* at = text.constData();
    const char* const end = at + text.size();
    qsizetype lineEnds = 0;
    while ((at = static_cast<const char*>(std::memchr(at, '\r', end - at)))) {
        if (at + 1 == end || at[1] != '\n')
            return false;
        ++lineEnds;
        at += 2;
    }
    return std::count(text.begin(), text.end(), '\n') == lineEnds;
}

// The text form of the lines of `text`; the text itself when it already is
// one, as a history written by this program always is.
QByteArray TextFormOf(const QByteArray& text) {
    if (IsTextForm(text))
        return text;
    QByteArray form;
    form.reserve(text.size() + 2);
    ForEachLine(text, [&](qsizetype start, qsizetype length) {
        form.append(text.constData() + start, length).append(LineEnd);
    });
    return form;
}

// Opens the existing file for writing, locked, and starts its replacement:
// one attempt, retried as opening always is.
bool OpenForReplacing(const QByteArray& path, TLockedFile& file, TFileReplacement& replacement) {
    return Attempt([&] { return file.Open(path, TLockMode::Exclusive) && replacement.Begin(path); });
}

bool WriteText(const QByteArray& text, TFileReplacement& replacement) {
    for (qsizetype at = 0; at < text.size(); at += PieceSize)
        if (!replacement.Write(text.constData() + at, std::min(PieceSize, text.size() - at)))
            return false;
    return true;
}

bool CreateWithText(const QByteArray& path, const QByteArray& text) {
    TFileReplacement replacement;
    return Attempt([&] { return replacement.Begin(path); }) && WriteText(text, replacement) &&
           replacement.CommitCreating();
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
    QByteArray text;
    if (!Attempt([&] { return file.Open(entry.FilePath, TLockMode::Shared); }) ||
        !ReadText(file, text, TNulBytes::EndPiece))
        return TReadResult::Unreadable;
    lines = SplitLines(FromCp1251(text));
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
    TFileReplacement replacement;
    return OpenForReplacing(entry.FilePath, file, replacement) && WriteText(text, replacement) &&
           replacement.CommitReplacing(file.PermissionBits());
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
    // file that could not be read is left alone rather than shrunk.
    TLockedFile file;
    TFileReplacement replacement;
    QByteArray text;
    if (!OpenForReplacing(entry.FilePath, file, replacement) || !ReadText(file, text, TNulBytes::Keep))
        return;
    if (WriteText(TextFormOf(text), replacement) && WriteText(ToCp1251(line) + LineEnd, replacement))
        replacement.CommitReplacing(file.PermissionBits());
}

bool FileExistsExact(const QString& path) {
    return SearchEntry(path).Found();
}

void CreateEmptyFile(const QString& path) {
    const TEntrySearch entry = SearchEntry(path);
    if (!entry.NameTaken)
        CreateNewEmptyFile(entry.NewFilePath);
}
