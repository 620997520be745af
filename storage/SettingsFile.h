#pragma once
// "Программа.ini": the settings file as a line list in memory, its start-up
// normalisation, and the three game settings read from it and stored back.
#include "model/GameSettings.h"
#include "storage/DeferredWrite.h"

#include <QString>
#include <QStringList>
#include <optional>

class SettingsFile {
public:
    // The file of that name in `folder`; no file at all where the folder is unknown.
    explicit SettingsFile(const std::optional<QString>& folder);
    ~SettingsFile();

    const QString& path() const { return filePath; }
    const QStringList& lines() const { return fileLines; }

    // Reads the file, brings it to its normal form and writes it back; a
    // file that exists but could not be read is left as it is rather than
    // overwritten with defaults.
    void load();

    // The three values in order, each the low 32 bits of its number or its
    // default. A number beyond 64 bits throws ConvertError, leaving the
    // values before it read and the later ones as they were.
    void readInto(GameSettings& settings) const;

    // Puts the three values into the lines and writes the file; when the
    // file cannot take them yet (another program holds it, or it refuses
    // writing) they are written as soon as it does (storage/DeferredWrite),
    // at the end of the run with the last attempts.
    void save(const GameSettings& settings);

    // The writing of the saved values, whose `failed` says that they wait.
    const DeferredWrite& writing() const { return writes; }

    static const QString FileName;

private:
    QString filePath;
    QStringList fileLines;
    DeferredWrite writes;
};
