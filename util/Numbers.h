#pragma once
// Number helpers shared by every layer.
#include <QString>
#include <QtGlobal>
#include <initializer_list>

// Reads the number out of free text: every character but "0123456789-" is
// dropped, a minus survives only in front, nothing left reads as 0.
// Throws ConvertError when the digits lie outside the signed 64-bit range.
qint64 ParseNumber(const QString& text);

// The greatest and the least of one or more values, compared signed.
qint32 MaxOf(std::initializer_list<qint32> values);
qint32 MinOf(std::initializer_list<qint32> values);

// A whole number from 0 to limit - 1 from Qt's system-seeded generator; it
// feeds the pauses between file attempts, so two copies of the game that
// wait for one file do not retry in step.
int RandomBelow(int limit);
