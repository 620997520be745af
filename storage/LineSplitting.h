#pragma once
// The one rule by which a text falls into lines, for QString and for the
// Windows-1251 bytes of a file alike (CR and LF are single bytes there): a
// line ends at CR LF, a lone CR or a lone LF.
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <type_traits>

namespace LineSplitting {

// Where `wanted` first occurs in chars[from, size); `size` where it does not.
template <class Char>
qsizetype NextOf(const Char* chars, qsizetype from, qsizetype size, char16_t wanted) {
    if constexpr (sizeof(Char) == 1) {
        const void* found = std::memchr(chars + from, int(wanted), size_t(size - from));
        return found ? static_cast<const Char*>(found) - chars : size;
    } else {
        return std::find(chars + from, chars + size, Char(wanted)) - chars;
    }
}

}  // namespace LineSplitting

// Calls visit(start, length) for every line of chars[0, size) that a line end
// closes, and returns where the rest, which no line end closes, begins. A CR
// that is the last character ends its line: a stream whose next piece starts
// with LF must skip that LF (the second half of a CR LF).
template <class Char, class Visit>
qsizetype ForEachEndedLine(const Char* chars, qsizetype size, Visit visit) {
    using LineSplitting::NextOf;
    qsizetype start = 0;
    qsizetype nextCr = -1;  // each found once and kept while it lies ahead
    qsizetype nextLf = -1;
    for (;;) {
        if (nextCr < start)
            nextCr = NextOf(chars, start, size, u'\r');
        if (nextLf < start)
            nextLf = NextOf(chars, start, size, u'\n');
        qsizetype at = std::min(nextCr, nextLf);
        if (at == size)
            return start;
        visit(start, at - start);
        if (at == nextCr && at + 1 < size && chars[at + 1] == Char(u'\n'))
            ++at;
        start = at + 1;
    }
}

// Calls visit(start, length) for every line of `text`; the end of the text
// ends a last line that has no line end, and a text ending in a line end
// yields no extra empty line.
template <class Text, class Visit>
void ForEachLine(const Text& text, Visit visit) {
    const qsizetype rest = ForEachEndedLine(text.constData(), text.size(), visit);
    if (rest < text.size())
        visit(rest, text.size() - rest);
}
