#include "storage/JournalLines.h"

#include "util/Cp1251.h"

#include <QLatin1StringView>
#include <QTime>
#include <array>
#include <limits>
#include <optional>

namespace {

// A fixed part of the lines: its text for writing, its bytes in the file for reading.
struct FixedPart {
    explicit FixedPart(const QString& written) : text(written), bytes(ToCp1251(written)) {}
    QString text;
    QByteArray bytes;
};

// "NAME :> MOMENT"
const FixedPart PlayerSeparator(QStringLiteral(" :> "));
const FixedPart Victory(QStringLiteral("   Победа!"));
// "   Поражение! Ошибка ERROR пикселов!"
const FixedPart DefeatStart(QStringLiteral("   Поражение! Ошибка "));
const FixedPart DefeatEnd(QStringLiteral(" пикселов!"));
// "   Параметры: dlina = SIZE; delta = FRAME; interval = TICK"; a line that
// begins as SettingsStart does is meant as one even where it cannot be read.
const FixedPart SettingsStart(QStringLiteral("   Параметры"));
const FixedPart SettingsParts[] = {FixedPart(SettingsStart.text + QStringLiteral(": dlina = ")),
                                   FixedPart(QStringLiteral("; delta = ")), FixedPart(QStringLiteral("; interval = "))};

// The moment that ends a player's line: each letter is one digit of the
// number it names (day, Month, year, hour, minute, second), ':' the time
// separator, any other character itself.
constexpr QLatin1StringView MomentForm("dd.MM.yyyy hh:mm:ss");
constexpr QLatin1StringView MomentLetters("dMyhms");
using MomentNumbers = std::array<int, MomentLetters.size()>;

// The number a character of MomentForm is a digit of; none for the other characters.
std::optional<qsizetype> NumberOf(QLatin1Char character) {
    const qsizetype at = MomentLetters.indexOf(character);
    return at < 0 ? std::nullopt : std::optional(at);
}

QString MomentText(const QDateTime& moment, QChar separator) {
    const QDate day = moment.date();
    const QTime time = moment.time();
    const MomentNumbers numbers = {day.day(), day.month(), day.year(), time.hour(), time.minute(), time.second()};
    QString text;
    for (qsizetype at = 0; at < MomentForm.size();) {
        const QLatin1Char character = MomentForm[at];
        const std::optional<qsizetype> number = NumberOf(character);
        if (!number) {
            text += character == u':' ? separator : QChar(character);
            ++at;
            continue;
        }
        qsizetype digits = 0;
        while (at + digits < MomentForm.size() && MomentForm[at + digits] == character)
            ++digits;
        text += QStringLiteral("%1").arg(numbers[*number], int(digits), 10, QLatin1Char('0'));
        at += digits;
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The day of a moment in MomentForm; none when it is not that form or no real moment.
std::optional<QDate> DayOf(QByteArrayView text) {
    MomentNumbers numbers = {};
    std::optional<char> separator;
    for (qsizetype at = 0; at < MomentForm.size(); ++at) {
        const QLatin1Char expected = MomentForm[at];
        const char c = text[at];
        if (const std::optional<qsizetype> number = NumberOf(expected)) {
            if (!IsDigit(c))
                return std::nullopt;
            numbers[*number] = numbers[*number] * 10 + (c - '0');
        } else if (expected == u':') {
            if (IsDigit(c) || (separator && c != *separator))
                return std::nullopt;
            separator = c;
        } else if (c != expected.toLatin1()) {
            return std::nullopt;
        }
    }
    const auto [dayOfMonth, month, year, hour, minute, second] = numbers;
    const QDate day(year, month, dayOfMonth);
    if (!day.isValid() || !QTime::isValid(hour, minute, second))
        return std::nullopt;
    return day;
}

// A signed 32-bit number as QString::number writes it: a minus only before a
// number other than 0, no leading zeros. Consumes it from the start of `text`.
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

JournalLine LineOf(JournalLine::Kind kind) {
    JournalLine line;
    line.kind = kind;
    return line;
}

JournalLine EventLine(const JournalEvent& event, QDate day = {}) {
    return {JournalLine::Kind::Event, event, day};
}

JournalLine Defeat(QByteArrayView text) {
    if (!TakeText(text, DefeatStart.bytes))
        return {};
    const std::optional<qint32> error = TakeNumber(text);
    return error && text == DefeatEnd.bytes ? EventLine(GameLost{*error}) : JournalLine{};
}

JournalLine Settings(QByteArrayView text) {
    qint32 values[std::size(SettingsParts)] = {};
    for (qsizetype i = 0; i < qsizetype(std::size(SettingsParts)); ++i) {
        const std::optional<qint32> value = TakeText(text, SettingsParts[i].bytes) ? TakeNumber(text) : std::nullopt;
        if (!value)
            return LineOf(JournalLine::Kind::BrokenSettings);
        values[i] = *value;
    }
    if (!text.isEmpty())
        return LineOf(JournalLine::Kind::BrokenSettings);
    return EventLine(SettingsApplied{{values[0], values[1], values[2]}});
}

}  // namespace

QString JournalLineText(const JournalEvent& event, const QDateTime& moment, QChar timeSeparator) {
    struct {
        const QDateTime& moment;
        QChar separator;
        QString operator()(const PlayerNamed& named) const {
            return named.playerName + PlayerSeparator.text + MomentText(moment, separator);
        }
        QString operator()(const GameWon&) const { return Victory.text; }
        QString operator()(const GameLost& lost) const {
            return DefeatStart.text + QString::number(lost.error) + DefeatEnd.text;
        }
        QString operator()(const SettingsApplied& applied) const {
            const GameSettings& settings = applied.settings;
            const qint32 values[std::size(SettingsParts)] = {settings.squareSize, settings.frameWidth,
                                                             settings.tickInterval};
            QString line;
            for (qsizetype i = 0; i < qsizetype(std::size(SettingsParts)); ++i)
                line += SettingsParts[i].text + QString::number(values[i]);
            return line;
        }
    } lineOf{moment, timeSeparator};
    return std::visit(lineOf, event);
}

JournalLine ReadJournalLine(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return LineOf(JournalLine::Kind::Empty);
    if (bytes.contains('\0'))
        return {};
    // The moment ends the line, so the separator before it is the last one
    // followed by a moment; the name may hold " :> " itself.
    const qsizetype nameLength = bytes.size() - MomentForm.size() - PlayerSeparator.bytes.size();
    if (nameLength >= 0 && bytes.sliced(nameLength, PlayerSeparator.bytes.size()) == PlayerSeparator.bytes) {
        if (const std::optional<QDate> day = DayOf(bytes.sliced(bytes.size() - MomentForm.size())))
            return EventLine(PlayerNamed{FromCp1251(bytes.first(nameLength).toByteArray())}, *day);
    }
    if (bytes == Victory.bytes)
        return EventLine(GameWon{});
    if (bytes.startsWith(SettingsStart.bytes))
        return Settings(bytes);
    return Defeat(bytes);
}
