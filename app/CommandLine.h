#pragma once
// The command line, read in one place. Only the program's own options count,
// and only in exactly these forms: "-h" or "--help", "--version",
// "--statistics" or "--statistics=FILE", "--player=NAME" (the last of each
// wins). Every other argument, Qt's own options and unknown ones alike, is
// left to Qt or ignored, wherever it stands.
//
// QCommandLineParser would read a different command line: it has no option
// whose value may be left out ("--statistics[=FILE]"), takes the argument
// after a bare "--player" as its value, reads "-help" as "--help" (or as
// "-h" among short options, like "-platformpluginpath") and stops at "--".
#include "app/StatisticsCommand.h"

#include <QString>
#include <QStringList>

struct CommandLineRequest {
    // What is done, in this order of precedence: help, version, statistics,
    // else the game starts.
    enum class Answer { Help, Version, Statistics, Game };
    Answer answer = Answer::Game;
    StatisticsRequest statistics;  // with Answer::Statistics

    bool operator==(const CommandLineRequest&) const = default;
};

// The request among the arguments (the program's name first, as main() gets them).
CommandLineRequest ReadCommandLine(const QStringList& arguments);

// What "--help" and "--version" print, in the interface's language.
QString HelpText();
QString VersionText();
