#pragma once
// The three settings of a game, each described once: its key in the settings
// file, its default, the range the settings dialog brings it into and the
// dialog's texts for it. The settings file, the dialog and the statistics
// take all of these from here. Values are 32-bit like the game's other
// numbers; a value read from a hand-edited settings file may lie outside its
// range.
#include <QtGlobal>
#include <algorithm>
#include <iterator>
#include <string_view>

struct SettingRange {
    qint64 lowest;
    qint64 highest;

    // Compared on the whole 64-bit number, so every number above the range
    // gives the highest value.
    qint32 clamp(qint64 value) const { return qint32(std::clamp(value, lowest, highest)); }
};

struct SettingDescriptor {
    // The settings file finds a setting's line as the last one that holds
    // this key anywhere (storage/SettingsKeys.h), so no key may be part of
    // another: checked below.
    std::string_view fileKey;
    qint32 defaultValue;
    SettingRange range;
    // The dialog's texts, translated in the context "SettingsDialog": the
    // caption beside the field (%1 and %2 the range's ends), the field's
    // accessible name and its accessible description (the range again).
    const char* caption;
    const char* name;
    const char* rangeText;
};

inline constexpr SettingDescriptor SquareSizeSetting{
    "dlina=",
    150,
    {50, 400},
    QT_TRANSLATE_NOOP("SettingsDialog", "Размер квадрата (%1-%2):"),
    QT_TRANSLATE_NOOP("SettingsDialog", "Размер квадрата"),
    QT_TRANSLATE_NOOP("SettingsDialog", "От %1 до %2 пикселов"),
};
inline constexpr SettingDescriptor FrameWidthSetting{
    "delta=",
    5,
    {2, 20},
    QT_TRANSLATE_NOOP("SettingsDialog", "Ширина рамки квадрата (%1-%2):"),
    QT_TRANSLATE_NOOP("SettingsDialog", "Ширина рамки квадрата"),
    QT_TRANSLATE_NOOP("SettingsDialog", "От %1 до %2 пикселов"),
};
inline constexpr SettingDescriptor TickIntervalSetting{
    "interval=",
    50,
    {10, 100},
    QT_TRANSLATE_NOOP("SettingsDialog", "Интервал обновления (%1-%2 мс):"),
    QT_TRANSLATE_NOOP("SettingsDialog", "Интервал обновления"),
    QT_TRANSLATE_NOOP("SettingsDialog", "От %1 до %2 миллисекунд"),
};

struct GameSettings {
    qint32 squareSize = SquareSizeSetting.defaultValue;      // side of the blue square, pixels
    qint32 frameWidth = FrameWidthSetting.defaultValue;      // thickness of its frame, pixels
    qint32 tickInterval = TickIntervalSetting.defaultValue;  // period of the shrinking ticks, milliseconds

    bool operator==(const GameSettings&) const = default;
};

// The settings in the order of the settings file's lines and of the
// statistics' key, each with the member it describes.
struct SettingOfGame {
    const SettingDescriptor& setting;
    qint32 GameSettings::*value;
};
inline constexpr SettingOfGame EverySetting[] = {
    {SquareSizeSetting, &GameSettings::squareSize},
    {FrameWidthSetting, &GameSettings::frameWidth},
    {TickIntervalSetting, &GameSettings::tickInterval},
};

// What the program holds before the settings file is read: a value the read
// did not reach stays 0.
inline constexpr GameSettings UnreadSettings{0, 0, 0};

namespace SettingsCheck {
// By position: compilers need not compare the addresses of two constants
// at compile time.
constexpr bool NoKeyIsPartOfAnother() {
    const std::size_t count = std::size(EverySetting);
    for (std::size_t one = 0; one < count; ++one)
        for (std::size_t other = 0; other < count; ++other)
            if (one != other &&
                EverySetting[other].setting.fileKey.find(EverySetting[one].setting.fileKey) != std::string_view::npos)
                return false;
    return true;
}
}  // namespace SettingsCheck
static_assert(SettingsCheck::NoKeyIsPartOfAnother(), "a settings key is part of another and would find its line");
