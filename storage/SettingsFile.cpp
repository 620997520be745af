#include "storage/SettingsFile.h"

#include "storage/LineFiles.h"
#include "storage/SettingsKeys.h"
#include "util/Numbers.h"
#include "util/Paths.h"

const QString SettingsFile::FileName = QStringLiteral("Программа.ini");

SettingsFile::SettingsFile(const std::optional<QString>& folder)
    : filePath(PathInFolder(folder, FileName)), writes([this] { return TryWriteLineFile(fileLines, filePath); }) {}

SettingsFile::~SettingsFile() {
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
    const auto value = [this](const QString& key, const QString& fallback) {
        return qint32(quint32(ParseNumber(ValueOfKey(fileLines, key, fallback))));
    };
    settings.squareSize = value(KeySquareSize, DefaultSquareSize);
    settings.frameWidth = value(KeyFrameWidth, DefaultFrameWidth);
    settings.tickInterval = value(KeyTickInterval, DefaultTickInterval);
}

void SettingsFile::save(const GameSettings& settings) {
    SetKeyValue(fileLines, KeySquareSize, QString::number(settings.squareSize));
    SetKeyValue(fileLines, KeyFrameWidth, QString::number(settings.frameWidth));
    SetKeyValue(fileLines, KeyTickInterval, QString::number(settings.tickInterval));
    if (!filePath.isEmpty())
        writes.request();
}
