// Appending a line to a real file holding whatever bytes: afterwards the file
// holds, byte for byte, every old line followed by CR LF and then the new
// line with its CR LF, and nothing else is left in the folder.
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

// The old bytes cut into lines at CR LF, a lone CR or a lone LF, the plain
// way, each line followed by CR LF; then the new line.
QByteArray Expected(const QByteArray& old, const QByteArray& line) {
    QByteArray out;
    qsizetype start = 0;
    for (qsizetype at = 0; at < old.size(); ++at) {
        if (old[at] != '\r' && old[at] != '\n')
            continue;
        out += old.mid(start, at - start) + "\r\n";
        if (old[at] == '\r' && at + 1 < old.size() && old[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < old.size())
        out += old.mid(start) + "\r\n";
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
