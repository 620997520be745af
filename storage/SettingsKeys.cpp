/*
 * Finds, reads and replaces settings by searching the lines for key text. Reading and storing both
 * go through FindKeyLine, so they agree on the line when a key is repeated. SettingsTemplate uses
 * the same lookup to carry values into a fresh list, which drops unrelated lines and duplicates.
 */
#include "storage/SettingsKeys.h"

QString FileKey(const SettingDescriptor& setting) {
    return QString::fromLatin1(setting.fileKey);
}

int FindKeyLine(const QStringList& lines, const QString& key) {
    // Searched from the end, so the last duplicate wins.
    for (qsizetype index = lines.size() - 1; index >= 0; --index)
        if (lines[index].contains(key))
            return int(index);
    return -1;
}

QString ValueOfKey(const QStringList& lines, const QString& key, const QString& fallback) {
    const int index = FindKeyLine(lines, key);
    if (index < 0)
        return fallback;
    const QString& line = lines[index];
    // Text before the key is ignored: for the key "dlina=", the line " dlina=12" gives "12".
    return line.mid(line.indexOf(key) + key.size());
}

void SetKeyValue(QStringList& lines, const QString& key, const QString& value) {
    const int index = FindKeyLine(lines, key);
    if (index < 0)
        lines.append(key + value);
    else
        lines[index] = key + value;
}

QString SettingText(const QStringList& lines, const SettingDescriptor& setting) {
    return ValueOfKey(lines, FileKey(setting), QString::number(setting.defaultValue));
}

QStringList SettingsTemplate(const QStringList& lines) {
    QStringList normal = {
        QStringLiteral("[Программа: Квадрола]"),
        QString(),
        QStringLiteral("[Настройки пользователя программы]"),
    };
    for (const SettingOfGame& each : EverySetting)
        normal.append(FileKey(each.setting) + SettingText(lines, each.setting));
    return normal;
}
