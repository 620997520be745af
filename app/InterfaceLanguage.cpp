/*
 * Picks the interface language and keeps the matching translators installed. A remembered choice
 * wins over the system's list; the game's catalogue and Qt's are then loaded independently, so one
 * that fails to load does not hold back the other.
 */
#include "app/InterfaceLanguage.h"

#include "storage/LanguageChoice.h"
#include "sys/Locale.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace {

// The game's catalogues are built into the program; Qt's own lie in Qt's
// folder of translations, or, where the program carries them (Windows),
// beside the game's.
const QString CataloguePrefix = QStringLiteral(":/i18n/");

bool LoadQtCatalogue(QTranslator& translator, const QString& language) {
    const QString name = QStringLiteral("qtbase_") + language;
    if (QFile::exists(CataloguePrefix + name + QStringLiteral(".qm")))
        return translator.load(name, CataloguePrefix);
    return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

QString LanguageForSystem(const QStringList& wanted) {
    if (wanted.isEmpty())
        return RussianLanguage;
    for (const QString& language : wanted) {
        const QString withoutTerritory = language.section(QLatin1Char('_'), 0, 0);
        // Both forms of one language are tried before the next language, so the system's order of
        // preference outranks an exact territory match further down.
        for (const QString& tried : {language, withoutTerritory})
            if (SpokenLanguages.contains(tried))
                return tried;
    }
    return EnglishLanguage;
}

InterfaceTranslations::InterfaceTranslations() {
    chosen = RememberedLanguage();
    if (chosen.isEmpty())
        chosen = LanguageForSystem(PreferredLanguages());
    if (game.load(QStringLiteral("kvadrola_") + chosen, CataloguePrefix))
        QCoreApplication::installTranslator(&game);
    if (LoadQtCatalogue(qt, chosen))
        QCoreApplication::installTranslator(&qt);
}

// Removing a translator that was never installed, because its load failed, does nothing but return
// false.
InterfaceTranslations::~InterfaceTranslations() {
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&game);
}
