/*
 * Keeps the settings as lines in memory, which load() fills, readInto() parses and save() changes
 * before requesting a write. The write callback reads the lines when it runs, not when it was
 * requested. A delayed write therefore stores the newest values.
 */
#include "storage/SettingsFile.h"

#include "storage/LineFiles.h"
#include "storage/SettingsKeys.h"
#include "util/Numbers.h"
#include "util/Paths.h"

const QString SettingsFile::FileName = QStringLiteral("Программа.ini");

SettingsFile::SettingsFile(const std::optional<QString>& folder)
    : filePath(PathInFolder(folder, FileName)), writes([this] { return TryWriteLineFile(fileLines, filePath); }) {}

SettingsFile::~SettingsFile() {
    // Finished here, while the lines and the path the callback uses still exist.
    writes.finish();
}

void SettingsFile::load() {
    QStringList read;
    const ReadResult result = ReadLines(read, filePath);
    fileLines = SettingsTemplate(read);
    if (result != ReadResult::Unreadable)
        WriteLineFile(fileLines, filePath);
}

void SettingsFile::readInto(GameSettings& settings) const {
    // Going through quint32 keeps the low 32 bits: 4294967297 becomes 1, 4294967295 becomes -1.
    for (const SettingOfGame& each : EverySetting)
        settings.*each.value = qint32(quint32(ParseNumber(SettingText(fileLines, each.setting))));
}

void SettingsFile::save(const GameSettings& settings) {
    for (const SettingOfGame& each : EverySetting)
        SetKeyValue(fileLines, FileKey(each.setting), QString::number(settings.*each.value));
    if (!filePath.isEmpty())
        writes.request();
}
