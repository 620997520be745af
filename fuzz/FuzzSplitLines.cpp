// Line splitting of whatever bytes a file may hold: the lines never contain a
// line break, and writing them back and splitting again gives the same lines.
#include "storage/LineFiles.h"
#include "util/Cp1251.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FromCp1251(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList lines = SplitLines(text);
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            std::abort();
    if (SplitLines(TextForm(lines)) != lines)
        std::abort();
    if (FromCp1251(ToCp1251(text)) != text)
        std::abort();
    return 0;
}
