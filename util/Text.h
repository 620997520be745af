#pragma once
// Text, number and path helpers shared by every layer. They keep no state.
#include <QString>
#include <QtGlobal>
#include <optional>

// Reads the number out of free text: every character but "0123456789-" is
// dropped, a minus survives only in front, nothing left reads as 0.
// Throws ConvertError when the digits lie outside the signed 64-bit range.
qint64 ParseNumber(const QString& text);

// Removes leading and trailing blanks (U+0020 only; tabs stay).
QString TrimSpaces(const QString& text);

// Lowers Latin A-Z and Cyrillic А-Я only; Ё and every other character stay.
QString LowerCyr(const QString& text);

// Paths are taken apart at the last separator: "/", and on Windows "\" as
// well; elsewhere "\" is an ordinary character of a name.
struct PathParts {
    QString folder;     // before the last separator, without it
    QString name;       // between the separator and the last dot after it
    QString extension;  // after that dot, empty when there is none
};
PathParts SplitPath(const QString& path);
QString FolderOf(const QString& path);
QString FileNameOf(const QString& path);  // name and extension joined by a dot

// The path of the file `fileName` in `folder` (a folder as FolderOf gives it:
// the empty text is the root). A folder that is not known gives no path, the
// empty text, which every file operation refuses.
QString PathInFolder(const std::optional<QString>& folder, const QString& fileName);
