#pragma once
// The language the game speaks in a run, chosen once at start before any
// text is made: the player's own pick where one is remembered
// (storage/LanguageChoice.h), else the first of the system's languages
// (sys/Locale.h) that the game has a catalogue of.
#include <QString>
#include <QStringList>
#include <QTranslator>

// The interface language for the system's `wanted` languages: the first that
// the game speaks, tried as it stands ("en_GB") and then without its
// territory ("en"); Russian, the game's own, when nothing is wanted (the C
// locale); English when the game speaks none of them.
QString LanguageForSystem(const QStringList& wanted);

// The game's catalogue and Qt's own for the run's language, installed on the
// running application for as long as this object lives. Russian is the
// language the texts are written in: it needs Qt's catalogue and, for the
// plural forms of counted texts, a small one of the game's.
class InterfaceTranslations {
public:
    InterfaceTranslations();
    ~InterfaceTranslations();
    InterfaceTranslations(const InterfaceTranslations&) = delete;
    InterfaceTranslations& operator=(const InterfaceTranslations&) = delete;

    const QString& language() const { return chosen; }

private:
    QString chosen;
    QTranslator game;
    QTranslator qt;
};
