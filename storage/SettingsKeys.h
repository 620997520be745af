#pragma once
// The settings file as a line list searched by key text ("dlina=" ...). A
// setting's line is the last one that holds its key anywhere, so no key may be
// part of another; the keys, and the check that none is, are the settings'
// descriptors' (model/GameSettings.h).
#include "model/GameSettings.h"

#include <QString>
#include <QStringList>

// The setting's key as the file spells it.
QString FileKey(const SettingDescriptor& setting);

// Index of the last line containing `key` anywhere (case-sensitive), or -1.
int FindKeyLine(const QStringList& lines, const QString& key);
// Text after the first occurrence of `key` in its line, or `fallback`.
QString ValueOfKey(const QStringList& lines, const QString& key, const QString& fallback);
// Replaces the key's line by key + value, or appends it as the last line.
void SetKeyValue(QStringList& lines, const QString& key, const QString& value);

// The text of the setting's value in `lines`, its default where no line holds its key.
QString SettingText(const QStringList& lines, const SettingDescriptor& setting);

// The six-line normalised form of a settings file read as `lines`: a header,
// then each setting's line in order. The header names the program in Russian
// whatever the interface's language: the file's bytes are the same for every
// player.
QStringList SettingsTemplate(const QStringList& lines);
