#pragma once
// The one place where text meets the Windows-1251 bytes of the game's files.
#include <QByteArray>
#include <QString>

// Every character Windows-1251 cannot hold becomes "?". Bytes that the code
// page leaves undefined round-trip unchanged through FromCp1251/ToCp1251.
QByteArray ToCp1251(const QString& text);
QString FromCp1251(const QByteArray& bytes);
// The text as the game's files keep it: FromCp1251(ToCp1251(text)), so that
// a name typed «Zoë» is found as the «Zo?» the journal holds.
QString KeptInCp1251(const QString& text);
