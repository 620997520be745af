// Appending a line to a real file holding whatever bytes: afterwards the file
// holds, byte for byte, the old bytes, the line end that their last line
// lacked (CR LF, or the LF of a last lone CR), and the new line with its CR
// LF; nothing else is left in the folder.
//
// Input: one byte whose lowest bit says whether the file exists, two bytes of
// the old contents' length (least significant first), the old contents, and
// the Windows-1251 bytes of the line.
//
// Every run flushes the file to the disk: TMPDIR=/dev/shm makes runs cheaper.
#include "storage/LineFiles.h"
#include "util/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// The old bytes as they are, their last line ended, then the new line.
QByteArray Expected(const QByteArray& old, const QByteArray& line) {
    QByteArray out = old;
    if (old.endsWith('\r'))
        out += '\n';
    else if (!old.isEmpty() && !old.endsWith('\n'))
        out += "\r\n";
    return out + line + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QString name = QStringLiteral("История.txt");
    const QString path = folder.filePath(name);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool exists = !input.isEmpty() && (input[0] & 1);
    const qsizetype length = input.size() < 3 ? 0 : quint8(input[1]) | quint8(input[2]) << 8;
    const QByteArray old = input.mid(3, length);
    const QByteArray line = input.size() > 3 + length ? input.mid(3 + length) : QByteArray();

    QFile::remove(path);
    if (exists) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
            std::abort();
    }
    // AppendLine leaves the file's folder as the current directory; the
    // fuzzer's own paths are relative to the one it started in.
    const QString current = QDir::currentPath();
    AppendLine(path, FromCp1251(line));
    QDir::setCurrent(current);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != Expected(exists ? old : QByteArray(), line))
        std::abort();
    if (QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) !=
        QStringList{name})
        std::abort();
    return 0;
}
