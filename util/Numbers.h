#pragma once
#include <QtGlobal>
#include <initializer_list>

// The greatest and the least of one or more values, compared signed.
qint32 MaxOf(std::initializer_list<qint32> values);
qint32 MinOf(std::initializer_list<qint32> values);
