#pragma once
// A fresh temporary folder for one test, removed afterwards.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempFolder {
public:
    QString Path() const { return Dir.path(); }
    QString File(const QString& name) const { return Dir.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir Dir;
};
