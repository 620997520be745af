// The game's folder among the player's data: on POSIX from XDG_DATA_HOME and
// HOME, on Windows the roaming application data folder.
#include "util/Paths.h"

#include "support/EnvironmentVariable.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <vector>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32
// The home folder the password database gives this process's user.
QString RegisteredHome() {
    const passwd* user = getpwuid(geteuid());
    return user ? QString::fromLocal8Bit(user->pw_dir) : QString();
}

struct DataCase {
    const char* what;
    const char* dataHome;
    const char* home;
    std::vector<QString> expected;
};

TEST(GameDataFolders, AreXdgDataHomeWhenAbsoluteThenTheHomeFolders) {
    const QString registered = RegisteredHome() + QStringLiteral("/.local/share/kvadrola");
    const DataCase cases[] = {
        {"XDG_DATA_HOME set",
         "/data/own",
         "/home/ivan",
         {QStringLiteral("/data/own/kvadrola"), QStringLiteral("/home/ivan/.local/share/kvadrola")}},
        {"XDG_DATA_HOME with a trailing slash",
         "/data/own/",
         "/home/ivan",
         {QStringLiteral("/data/own/kvadrola"), QStringLiteral("/home/ivan/.local/share/kvadrola")}},
        {"XDG_DATA_HOME unset", nullptr, "/home/ivan", {QStringLiteral("/home/ivan/.local/share/kvadrola")}},
        {"XDG_DATA_HOME empty", "", "/home/ivan", {QStringLiteral("/home/ivan/.local/share/kvadrola")}},
        {"XDG_DATA_HOME relative", "data", "/home/ivan", {QStringLiteral("/home/ivan/.local/share/kvadrola")}},
        {"HOME the root", nullptr, "/", {QStringLiteral("/.local/share/kvadrola")}},
        // Bytes that are not UTF-8 come back as the same bytes (sys/NativePath.h).
        {"a folder named in Windows-1251",
         "/\xC8\xE3\xF0\xE0",
         "/home/ivan",
         {QStringView(u"/\xDCC8\xDCE3\xDCF0\xDCE0/kvadrola").toString(),
          QStringLiteral("/home/ivan/.local/share/kvadrola")}},
        {"HOME unset", nullptr, nullptr, {registered}},
        {"HOME empty", nullptr, "", {registered}},
        {"HOME relative", "/data/own", "ivan", {QStringLiteral("/data/own/kvadrola"), registered}},
    };
    for (const DataCase& c : cases) {
        SCOPED_TRACE(c.what);
        const EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(GameDataFolders(), c.expected);
    }
}
#else
// The system asked, not the variable; the two agree unless someone changed it.
TEST(GameDataFolders, AreKvadrolaInTheRoamingApplicationData) {
    const QString appData = qEnvironmentVariable("APPDATA");
    ASSERT_FALSE(appData.isEmpty());
    EXPECT_EQ(GameDataFolders(), std::vector<QString>({appData + QStringLiteral("\\kvadrola")}));
}
#endif

}  // namespace
