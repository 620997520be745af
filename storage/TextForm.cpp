/*
 * Rewrites line ends as CR LF in one pass, whether the input comes whole or in pieces. Feed holds
 * a CR back until the next byte shows whether an LF belongs to it. Finish must therefore follow
 * the last piece, or a final CR is lost.
 */
#include "storage/TextForm.h"

void TTextFormStream::Feed(const char* bytes, qsizetype size, QByteArray& out) {
    const qsizetype start = out.size();
    out.resize(start + 2 * size);  // a lone CR or LF becomes two bytes
    char* to = out.data() + start;
    for (const char* at = bytes; at < bytes + size; ++at) {
        const char c = *at;
        if (PendingCr) {
            PendingCr = false;
            *to++ = '\r';
            *to++ = '\n';
            if (c == '\n')
                continue;
            // The held CR stood alone: "a\rb" becomes "a\r\nb".
            Differs = true;
        }
        if (c == '\r') {
            PendingCr = true;
            InLine = false;
        } else if (c == '\n') {
            *to++ = '\r';
            *to++ = '\n';
            InLine = false;
            Differs = true;
        } else {
            *to++ = c;
            InLine = true;
        }
    }
    out.resize(to - out.constData());
}

void TTextFormStream::Finish(QByteArray& out) {
    // Input ending in a CR or in text gets its line end here; empty input gets none.
    if (PendingCr || InLine) {
        out.append("\r\n");
        Differs = true;
    }
    PendingCr = InLine = false;
}

QByteArray TextFormOf(const QByteArray& bytes) {
    TTextFormStream form;
    QByteArray out;
    form.Feed(bytes.constData(), bytes.size(), out);
    form.Finish(out);
    return out;
}
