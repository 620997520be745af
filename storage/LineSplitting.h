#pragma once
// The one rule by which a text falls into lines, for QString and for the
// Windows-1251 bytes of a file alike (CR and LF are single bytes there).
#include <QtGlobal>

// Calls visit(start, length) for every line of `text`: a line ends at CR LF,
// a lone CR or a lone LF; the end of the text ends a last line that has no
// line end; a text ending in a line end yields no extra empty line.
template <class Text, class Visit>
void ForEachLine(const Text& text, Visit visit) {
    const auto* chars = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype at = 0;
    while (at < size) {
        const auto c = chars[at];
        if (c != u'\r' && c != u'\n') {
            ++at;
            continue;
        }
        visit(start, at - start);
        at += (c == u'\r' && at + 1 < size && chars[at + 1] == u'\n') ? 2 : 1;
        start = at;
    }
    if (start < size)
        visit(start, size - start);
}
