#pragma once
// The text form of the bytes of a file, as this program writes its files:
// every line, the last one included, ends with CR LF, where a line ends at
// CR LF, a lone CR or a lone LF. Every other byte, NUL included, is kept.
#include <QByteArray>

// The text form of bytes that arrive piece by piece; a CR LF split between
// two pieces stays one line end.
class TTextFormStream {
public:
    // Appends the text form of the next bytes to `out`.
    void Feed(const char* bytes, qsizetype size, QByteArray& out);
    // Appends what the end of the bytes adds: the line end of a last line
    // that has none.
    void Finish(QByteArray& out);
    // Whether the text form differs from the bytes fed so far.
    bool Changed() const { return Differs; }

private:
    bool PendingCr = false;  // the last byte was a CR, perhaps the start of a CR LF
    bool InLine = false;     // bytes have come since the last line end
    bool Differs = false;
};

QByteArray TextFormOf(const QByteArray& bytes);
