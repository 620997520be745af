/*
 * Keeps the picked language code in the user's native preferences, reading and writing under the
 * same names. A code is checked against SpokenLanguages when read, not when written.
 */
#include "storage/LanguageChoice.h"

#include <QSettings>

namespace {

const QString LanguageKey = QStringLiteral("language");

const QString ProgramName = QStringLiteral("kvadrola");

}  // namespace

QString RememberedLanguage() {
    const QSettings preferences(QSettings::NativeFormat, QSettings::UserScope, ProgramName, ProgramName);
    const QString language = preferences.value(LanguageKey).toString();
    return SpokenLanguages.contains(language) ? language : QString();
}

bool RememberLanguage(const QString& language) {
    QSettings preferences(QSettings::NativeFormat, QSettings::UserScope, ProgramName, ProgramName);
    if (language.isEmpty())
        preferences.remove(LanguageKey);
    else
        preferences.setValue(LanguageKey, language);
    // Writes the change out now, so that the status below covers the write.
    preferences.sync();
    return preferences.status() == QSettings::NoError;
}
