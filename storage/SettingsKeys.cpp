#include "storage/SettingsKeys.h"

int FindKeyLine(const QStringList& lines, const QString& key) {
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
    return line.mid(line.indexOf(key) + key.size());
}

QString KeyLine(const QStringList& lines, const QString& key, const QString& fallback) {
    return key + ValueOfKey(lines, key, fallback);
}

void SetKeyValue(QStringList& lines, const QString& key, const QString& value) {
    const int index = FindKeyLine(lines, key);
    if (index < 0)
        lines.append(key + value);
    else
        lines[index] = key + value;
}

QStringList SettingsTemplate(const QStringList& lines) {
    return {
        QStringLiteral("[Программа: Квадрола]"),
        QString(),
        QStringLiteral("[Настройки пользователя программы]"),
        KeyLine(lines, KeySquareSize, DefaultSquareSize),
        KeyLine(lines, KeyFrameWidth, DefaultFrameWidth),
        KeyLine(lines, KeyTickInterval, DefaultTickInterval),
    };
}
