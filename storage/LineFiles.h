#pragma once
// Text files handled as line lists: read completely, changed in memory and
// written back completely, or extended by one line at their end. Opening a file another process holds is retried
// (300 attempts, 0-9 ms apart) so that holding it briefly does not make us
// fail; any other refusal ends the attempts at once. No operation shows
// anything; the yes/no result is the only report.
#include "sys/FileOutcome.h"

#include <QString>
#include <QStringList>

// Lines of a text: a line ends at CR LF, a lone CR or a lone LF; a final line
// end adds no empty line; the empty text gives no lines.
QStringList SplitLines(const QString& text);

// Every line followed by CR LF, the last one included.
QString TextForm(const QStringList& lines);

// Replaces `lines` by the lines of the file. False, with `lines` emptied, when
// the file is missing; false, with `lines` untouched, when it cannot be read
// (held, refused, a read failing part way, too large for memory).
bool ReadLineFile(QStringList& lines, const QString& path);

// ReadLineFile with the reason for a false, for callers that must not write
// over a file that exists but could not be read.
enum class ReadResult { Read, Missing, Unreadable };
ReadResult ReadLines(QStringList& lines, const QString& path);

// Replaces the file's contents by the text form of `lines`. True only when the
// whole new text is in the file; otherwise the file keeps its old contents.
// In a folder that takes no new file, and through a symbolic link, the file
// is rewritten in place, which an input/output error or a kill can leave
// part written (never with bytes that were not written).
bool WriteLineFile(const QStringList& lines, const QString& path);

// One attempt of WriteLineFile: Held when another process holds the file.
FileOutcome TryWriteLineFile(const QStringList& lines, const QString& path);

// Adds one line at the end of the file, creating the file when no entry of
// that name exists; a last line without its CR LF gets it first. One write
// after the last byte under an exclusive lock, flushed to the disk, so the
// cost does not grow with the file and concurrent appenders lose no line; a
// write that fails (a full disk, the file size limit) leaves the old size.
void AppendLine(const QString& path, const QString& line);

// One attempt of appending `lines` in one write as AppendLine appends one:
// Held when another process holds the file, Refused when the file cannot be
// made or written (nothing of the lines is then in it).
FileOutcome TryAppendLines(const QString& path, const QStringList& lines);

// True when the folder of `path` holds a plain file whose name equals the
// path's file name once both are lowered with LowerCyr. Leaves the folder as
// the process's current directory.
bool FileExistsExact(const QString& path);

// Creates the file with zero length; one attempt, failure ignored. Never
// touches an existing entry of that name.
void CreateEmptyFile(const QString& path);

// Removes the temporary files that copies of this program killed while
// writing left in `folder` (hidden ".kvadrola-<pid>-<n>.tmp" files); those of
// copies still writing stay. For the start of the program.
void RemoveAbandonedTemporaryFiles(const QString& folder);
