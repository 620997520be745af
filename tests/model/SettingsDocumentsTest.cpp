// The README and the manual pages state the settings' ranges in their own
// words; the numbers must be the descriptors'.
#include "model/GameSettings.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>

namespace {

using Ranges = QList<std::pair<qint64, qint64>>;

// The ranges ("50–400", "50\(en400") on the first line of the document that
// holds `marker`, in order.
Ranges RangesOnLine(const QString& path, const QString& marker) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression range(QStringLiteral(R"((\d+)(?:–|\\\(en)(\d+))"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.contains(marker))
            continue;
        Ranges found;
        for (const QRegularExpressionMatch& match : range.globalMatch(line))
            found.append({match.captured(1).toLongLong(), match.captured(2).toLongLong()});
        return found;
    }
    return {};
}

TEST(SettingsDocuments, TheReadmeAndTheManualPagesStateTheDescriptorsRanges) {
    Ranges expected;
    for (const SettingOfGame& each : EverySetting)
        expected.append({each.setting.range.lowest, each.setting.range.highest});
    const struct {
        const char* document;
        const char* marker;
    } documents[] = {
        {"README.md", "**F5**"},
        {"resources/kvadrola.6", "The settings:"},
        {"resources/kvadrola.ru.6", "Настройки:"},
    };
    for (const auto& d : documents)
        EXPECT_EQ(
            RangesOnLine(QStringLiteral(KV_SOURCE_DIR "/") + QLatin1String(d.document), QString::fromUtf8(d.marker)),
            expected)
            << d.document;
}

}  // namespace
