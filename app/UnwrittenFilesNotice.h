#pragma once
// The notices that one of the player's files does not take what the game
// writes (another program holds it, or it refuses writing): the game plays on
// and writes it as soon as the file takes it.
#include <QString>

class Journal;
class QObject;
class SettingsFile;

// The messages, in the interface's language, without their full stops.
QString JournalUnwrittenMessage();
QString SettingsUnwrittenMessage();

// Shows each file's notice in the error box when its writing fails, from the
// event loop, once until the file has been written again.
void ReportUnwrittenFiles(QObject* context, const SettingsFile& settingsFile, const Journal& journal);
