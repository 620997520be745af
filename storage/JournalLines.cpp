#include "storage/JournalLines.h"

#include "util/Cp1251.h"

#include <QTime>
#include <limits>
#include <optional>

namespace {

// The fixed parts, in the journal's own bytes.
const QByteArray PlayerSeparator = ToCp1251(QStringLiteral(" :> "));
const QByteArray Victory = ToCp1251(QStringLiteral("   Победа!"));
const QByteArray DefeatStart = ToCp1251(QStringLiteral("   Поражение! Ошибка "));
const QByteArray DefeatEnd = ToCp1251(QStringLiteral(" пикселов!"));
const QByteArray SettingsStart = ToCp1251(QStringLiteral("   Параметры"));
const QByteArray SettingsParts[] = {ToCp1251(QStringLiteral("   Параметры: dlina = ")), QByteArray("; delta = "),
                                    QByteArray("; interval = ")};

// "dd.mm.yyyy hh?nn?ss"
constexpr qsizetype DateTimeLength = 19;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int Digits(QByteArrayView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// The day of "dd.mm.yyyy hh?nn?ss"; none when it is not that form or no real moment.
std::optional<QDate> DayOf(QByteArrayView text) {
    for (const qsizetype at : {0, 1, 3, 4, 6, 7, 8, 9, 11, 12, 14, 15, 17, 18})
        if (!IsDigit(text[at]))
            return std::nullopt;
    const char separator = text[13];
    if (text[2] != '.' || text[5] != '.' || text[10] != ' ' || IsDigit(separator) || text[16] != separator)
        return std::nullopt;
    const QDate day(Digits(text, 6, 4), Digits(text, 3, 2), Digits(text, 0, 2));
    if (!day.isValid() || !QTime::isValid(Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)))
        return std::nullopt;
    return day;
}

// A signed 32-bit number as "%d" writes it: a minus only before a number
// other than 0, no leading zeros. Consumes it from the start of `text`.
std::optional<qint32> TakeNumber(QByteArrayView& text) {
    const bool negative = text.startsWith('-');
    qsizetype at = negative ? 1 : 0;
    const qsizetype first = at;
    qint64 value = 0;
    while (at < text.size() && IsDigit(text[at]) && at - first <= 10)
        value = value * 10 + (text[at++] - '0');
    const qsizetype digits = at - first;
    if (digits == 0 || digits > 10 || (digits > 1 && text[first] == '0') || (negative && value == 0))
        return std::nullopt;
    value = negative ? -value : value;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    text = text.sliced(at);
    return qint32(value);
}

bool TakeText(QByteArrayView& text, QByteArrayView part) {
    if (!text.startsWith(part))
        return false;
    text = text.sliced(part.size());
    return true;
}

JournalLine Defeat(QByteArrayView text) {
    JournalLine line;
    if (!TakeText(text, DefeatStart))
        return line;
    const std::optional<qint32> error = TakeNumber(text);
    if (error && text == DefeatEnd) {
        line.kind = JournalLine::Kind::Defeat;
        line.error = *error;
    }
    return line;
}

JournalLine Settings(QByteArrayView text) {
    JournalLine line;
    line.kind = JournalLine::Kind::BrokenSettings;
    qint32 values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<qint32> value = TakeText(text, SettingsParts[i]) ? TakeNumber(text) : std::nullopt;
        if (!value)
            return line;
        values[i] = *value;
    }
    if (text.isEmpty()) {
        line.kind = JournalLine::Kind::Settings;
        line.settings = {values[0], values[1], values[2]};
    }
    return line;
}

}  // namespace

JournalLine ReadJournalLine(QByteArrayView bytes) {
    JournalLine line;
    if (bytes.isEmpty()) {
        line.kind = JournalLine::Kind::Empty;
        return line;
    }
    if (bytes.contains('\0'))
        return line;
    // The date and time end the line, so the separator before them is the
    // last one followed by them; the name may hold " :> " itself.
    const qsizetype nameLength = bytes.size() - DateTimeLength - PlayerSeparator.size();
    if (nameLength >= 0 && bytes.sliced(nameLength, PlayerSeparator.size()) == PlayerSeparator) {
        if (const std::optional<QDate> day = DayOf(bytes.sliced(bytes.size() - DateTimeLength))) {
            line.kind = JournalLine::Kind::Player;
            line.player = FromCp1251(bytes.first(nameLength).toByteArray());
            line.day = *day;
            return line;
        }
    }
    if (bytes == Victory) {
        line.kind = JournalLine::Kind::Victory;
        return line;
    }
    if (bytes.startsWith(SettingsStart))
        return Settings(bytes);
    return Defeat(bytes);
}
