#pragma once
// Text helpers shared by every layer. They keep no state.
#include <QString>

// Removes leading and trailing blanks (U+0020 only; tabs stay).
QString TrimSpaces(const QString& text);

// Lowers Latin A-Z and Cyrillic А-Я only; Ё and every other character stay.
QString LowerCyr(const QString& text);
