#pragma once
// The two requests a player may give on the command line. Everything else is
// left to Qt's own options or ignored.
#include <QString>
#include <QStringList>
#include <optional>

// The text to print for "--help" (or "-h") or "--version" among the
// arguments (the program's name first, as main() gets them), in the
// interface's language; none when neither is there and the game is to start.
std::optional<QString> CommandLineAnswer(const QStringList& arguments);
