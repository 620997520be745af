#pragma once
// Text, number and path helpers shared by every layer. They keep no state.
#include <QString>
#include <QtGlobal>

// Reads the number out of free text: every character but "0123456789-" is
// dropped, a minus survives only in front, nothing left reads as 0.
// Throws EConvertError when the digits lie outside the signed 64-bit range.
qint64 ParseNumber(const QString& text);

// Removes leading and trailing blanks (U+0020 only; tabs stay).
QString TrimSpaces(const QString& text);

// Lowers Latin A-Z and Cyrillic А-Я only; Ё and every other character stay.
QString LowerCyr(const QString& text);

struct TPathParts {
    QString Folder;     // before the last "\" or "/", without it
    QString Name;       // between the separator and the last dot after it
    QString Extension;  // after that dot, empty when there is none
};
TPathParts SplitPath(const QString& path);
QString FolderOf(const QString& path);
QString FileNameOf(const QString& path);  // name and extension joined by a dot
