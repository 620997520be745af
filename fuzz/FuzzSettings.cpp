// Normalising any settings text gives the six-line form with the three keys
// in their places, and a value set afterwards reads back.
#include "storage/LineFiles.h"
#include "storage/SettingsKeys.h"
#include "util/Cp1251.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FromCp1251(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList lines = SettingsTemplate(SplitLines(text));
    if (lines.size() != 6 || !lines[3].startsWith(FileKey(SquareSizeSetting)) ||
        !lines[4].startsWith(FileKey(FrameWidthSetting)) || !lines[5].startsWith(FileKey(TickIntervalSetting)))
        std::abort();
    QStringList edited = lines;
    SetKeyValue(edited, FileKey(TickIntervalSetting), QStringLiteral("30"));
    if (ValueOfKey(edited, FileKey(TickIntervalSetting), QString()) != QStringLiteral("30"))
        std::abort();
    return 0;
}
