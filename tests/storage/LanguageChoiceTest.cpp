// The interface language a player picked, remembered apart from the game's files.
#include "storage/LanguageChoice.h"

#include "support/QtPrinting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

#ifndef _WIN32
// Fixture that points the native user scope of QSettings at a temporary folder, so a test never
// meets the preferences of the person running it or a pick left by another test.
class LanguageChoice : public ::testing::Test {
protected:
    // Qt reads XDG_CONFIG_HOME once a process: each test names its own folder.
    LanguageChoice() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path()); }

    // Must stay declared above `preferences`, whose initialiser calls config.path(): members are
    // built in the order of their declaration, and both are ready before the constructor's body
    // runs.
    TempFolder config;
    const QString preferences = config.path() + QStringLiteral("/kvadrola/kvadrola.conf");
};

TEST_F(LanguageChoice, APickIsRememberedUntilThePlayerFollowsTheSystemAgain) {
    EXPECT_EQ(RememberedLanguage(), QString()) << "nothing picked yet";
    for (const QString& language : {EnglishLanguage, RussianLanguage}) {
        ASSERT_TRUE(RememberLanguage(language));
        EXPECT_EQ(RememberedLanguage(), language);
    }
    EXPECT_TRUE(QFile::exists(preferences)) << "kept where the platform keeps a program's preferences";
    ASSERT_TRUE(RememberLanguage(QString()));
    EXPECT_EQ(RememberedLanguage(), QString());
}

TEST_F(LanguageChoice, AHandEditedValueFollowsTheSystemAndAnUnwritablePlaceSaysSo) {
    QDir().mkpath(config.path() + QStringLiteral("/kvadrola"));
    // One value that parses but is no language on offer, and one file whose bytes are no settings
    // at all: both must read as nothing picked.
    for (const QByteArray& edited : {QByteArray("[General]\nlanguage=de\n"), QByteArray("\xff\xfe garbage\n[\n")}) {
        QFile file(preferences);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(edited);
        file.close();
        EXPECT_EQ(RememberedLanguage(), QString()) << edited.toStdString();
    }
    QFile::remove(preferences);
    QDir(config.path()).rmdir(QStringLiteral("kvadrola"));
    // A plain file under the folder's name keeps the folder from being made even for root, whom
    // permission bits would not stop. The real folder has to go first, and rmdir takes it only
    // once it is empty.
    QFile blocker(config.path() + QStringLiteral("/kvadrola"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder would be";
    blocker.close();
    EXPECT_FALSE(RememberLanguage(EnglishLanguage));
    EXPECT_EQ(RememberedLanguage(), QString());
}
#endif

}  // namespace
