#pragma once
// The interface language a player picked in the game, remembered for that
// player where the platform keeps a program's preferences (a file under
// ~/.config/kvadrola on Linux, HKEY_CURRENT_USER\Software\kvadrola on
// Windows): never in the game's own files, whose bytes are the same in every
// language.
#include <QString>
#include <QStringList>

// The language codes a player may pick; an empty code follows the system.
inline const QString RussianLanguage = QStringLiteral("ru");
inline const QString EnglishLanguage = QStringLiteral("en");
// The languages the game has catalogues of, Russian (its own) first.
inline const QStringList SpokenLanguages = {RussianLanguage, EnglishLanguage};

// The remembered pick, empty when the player follows the system or when what
// is remembered is no language the game speaks (a hand-edited value).
QString RememberedLanguage();

// Remembers `language` (RussianLanguage, EnglishLanguage, or empty to follow
// the system); false when the preferences could not be written.
bool RememberLanguage(const QString& language);
