#pragma once
// What the game asks its field to show, one drawing step at a time. Each step
// draws over what the field already shows, except where it says it wipes.
#include <QString>
#include <QtGlobal>
#include <variant>

// The field is wiped white and shown so at once.
struct WipeField {};

// A blue band `frameWidth` thick around a white inside, outer side `squareSize`.
struct BlueFrame {
    qint32 squareSize;
    qint32 frameWidth;
};

// A solid red square; on a freshly whitened field when `onWhite`.
struct RedSquare {
    qint32 side;
    bool onWhite;
};

struct WelcomeScreen {};

struct VictoryTexts {
    QString playerName;
};

struct DefeatTexts {
    QString playerName;
    qint32 error;
};

using FieldStep = std::variant<WipeField, BlueFrame, RedSquare, WelcomeScreen, VictoryTexts, DefeatTexts>;
