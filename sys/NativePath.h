#pragma once
// Paths as the system holds them (bytes) and as the program holds them (text),
// converted without loss. A name is UTF-8 as a rule, but a folder unpacked
// from an old archive may be named in another code page: each byte that is
// not part of valid UTF-8 becomes one of the lone surrogates U+DC80 to U+DCFF
// and turns back into the same byte, so a path the system gave names the same
// entry when it is handed back.
#include <QByteArray>
#include <QString>

QString FromNativePath(const QByteArray& bytes);

// The bytes of `path`; empty, which every system call refuses, for a text no
// path can be: one holding a NUL character, or lone surrogates that would not
// read back as the same text.
QByteArray ToNativePath(const QString& path);
