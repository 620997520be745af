#include "game/GameValues.h"

#include "storage/LineFiles.h"
#include "storage/SettingsFile.h"
#include "util/ExeFolder.h"
#include "util/Text.h"

QString SettingsPath;
QString HistoryPath;
QString GameState = StateIdle;
QString PlayerName;
QStringList SettingsLines;
qint32 SquareSize = 0;
qint32 RedSize = 0;
qint32 FrameWidth = 0;
qint32 TickInterval = 0;

namespace {

const QString SettingsFileName = QStringLiteral("Программа.ini");
const QString HistoryFileName = QStringLiteral("История.txt");

// The game values are 32-bit: a setting keeps the low 32 bits of its number.
qint32 SettingValue(const QString& key, const QString& fallback) {
    return static_cast<qint32>(static_cast<quint32>(ParseNumber(ValueOfKey(SettingsLines, key, fallback))));
}

}  // namespace

void LoadSettings(const QString& title) {
    SettingsPath = PathInFolder(ExeFolder(), SettingsFileName);
    QStringList lines;
    const TReadResult read = ReadLines(lines, SettingsPath);
    SettingsLines = SettingsTemplate(lines, title);
    // A file that exists but could not be read keeps the player's values: it
    // is left as it is rather than overwritten with defaults.
    if (read != TReadResult::Unreadable)
        WriteLineFile(SettingsLines, SettingsPath);
}

void ReadSettings() {
    SquareSize = SettingValue(KeySquareSize, DefaultSquareSize);
    FrameWidth = SettingValue(KeyFrameWidth, DefaultFrameWidth);
    TickInterval = SettingValue(KeyTickInterval, DefaultTickInterval);
}

void SaveSettings() {
    SetKeyValue(SettingsLines, KeySquareSize, QString::number(SquareSize));
    SetKeyValue(SettingsLines, KeyFrameWidth, QString::number(FrameWidth));
    SetKeyValue(SettingsLines, KeyTickInterval, QString::number(TickInterval));
    WriteLineFile(SettingsLines, SettingsPath);
}

void OpenHistory() {
    HistoryPath = PathInFolder(ExeFolder(), HistoryFileName);
    if (!FileExistsExact(HistoryPath))
        CreateEmptyFile(HistoryPath);
}

void AppendHistory(const QString& line) {
    AppendLine(HistoryPath, line);
}
