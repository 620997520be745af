/*
 * Trims and lowers text by plain UTF-16 code comparisons, ignoring locale.
 */
#include "util/Text.h"

QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    // In all-blank text first already equals end, so nothing remains.
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

QString LowerCyr(const QString& text) {
    QString lowered = text;
    for (QChar& c : lowered) {
        const char16_t code = c.unicode();
        // Capitals sit 32 below their small letters: U+0410 becomes U+0430.
        if ((code >= u'A' && code <= u'Z') || (code >= u'\u0410' && code <= u'\u042F'))
            c = QChar(char16_t(code + 32));
    }
    return lowered;
}
