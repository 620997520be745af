#pragma once
// The process-wide game values, shared by the game window and the settings
// dialog, and the start-up and saving steps of the two files they keep.
#include <QString>
#include <QStringList>
#include <QtGlobal>

inline const QString StateIdle = QStringLiteral("0");
inline const QString StateShow = QStringLiteral("показ");
inline const QString StatePlay = QStringLiteral("игра");
inline const QString StateWon = QStringLiteral("победа");
inline const QString StateLost = QStringLiteral("поражение");

extern QString SettingsPath;
extern QString HistoryPath;
extern QString GameState;
extern QString PlayerName;
extern QStringList SettingsLines;
extern qint32 SquareSize;
extern qint32 RedSize;
extern qint32 FrameWidth;
extern qint32 TickInterval;

// Reads "Программа.ini" beside the executable into SettingsLines, normalises
// it and writes it back (never over a file that exists but could not be read).
void LoadSettings(const QString& title);
// SquareSize, FrameWidth, TickInterval from SettingsLines, in this order; a
// value beyond 64 bits throws EConvertError and leaves the later ones as they were.
void ReadSettings();
// Puts the three values into SettingsLines and writes the settings file.
void SaveSettings();
// Sets HistoryPath and creates an empty "История.txt" where none exists.
void OpenHistory();
// Appends one line to the history file.
void AppendHistory(const QString& line);
