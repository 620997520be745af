#pragma once
// The settings file as a line list searched by key text ("dlina=" ...).
#include <QString>
#include <QStringList>

inline const QString KeySquareSize = QStringLiteral("dlina=");
inline const QString KeyFrameWidth = QStringLiteral("delta=");
inline const QString KeyTickInterval = QStringLiteral("interval=");
inline const QString DefaultSquareSize = QStringLiteral("150");
inline const QString DefaultFrameWidth = QStringLiteral("5");
inline const QString DefaultTickInterval = QStringLiteral("50");

// Index of the last line containing `key` anywhere (case-sensitive), or -1.
int FindKeyLine(const QStringList& lines, const QString& key);
// Text after the first occurrence of `key` in its line, or `fallback`.
QString ValueOfKey(const QStringList& lines, const QString& key, const QString& fallback);
// `key` followed by ValueOfKey.
QString KeyLine(const QStringList& lines, const QString& key, const QString& fallback);
// Replaces the key's line by key + value, or appends it as the last line.
void SetKeyValue(QStringList& lines, const QString& key, const QString& value);

// The six-line normalised form of a settings file read as `lines`. Its
// header names the program in Russian whatever the interface's language: the
// file's bytes are the same for every player.
QStringList SettingsTemplate(const QStringList& lines);
