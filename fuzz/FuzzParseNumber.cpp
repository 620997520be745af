// ParseNumber of any text either gives a number or fails with the conversion
// error; the number's own decimal text reads back as the same number.
#include "util/Cp1251.h"
#include "util/Errors.h"
#include "util/Text.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FromCp1251(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        const qint64 value = ParseNumber(text);
        if (ParseNumber(QString::number(value)) != value)
            std::abort();
    } catch (const ConvertError& error) {
        if (!error.message().endsWith(QStringLiteral("' is not a valid integer value")))
            std::abort();
    }
    return 0;
}
