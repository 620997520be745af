// The game's folder among the player's data: on POSIX from XDG_DATA_HOME and
// HOME, on Windows the roaming application data folder.
#include "util/DataFolder.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QByteArray>

namespace {

#ifndef _WIN32
// Sets or unsets a variable for one scope and puts the old value back.
class TVariable {
public:
    TVariable(const char* name, const char* value) : Name(name), Was(qEnvironmentVariableIsSet(name)) {
        Old = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~TVariable() {
        if (Was)
            qputenv(Name, Old);
        else
            qunsetenv(Name);
    }

private:
    const char* Name;
    bool Was;
    QByteArray Old;
};

struct TDataCase {
    const char* What;
    const char* DataHome;
    const char* Home;
    std::optional<QString> Expected;
};

TEST(GameDataFolder, FollowsXdgDataHomeThenHome) {
    const TDataCase cases[] = {
        {"XDG_DATA_HOME set", "/data/own", "/home/ivan", QStringLiteral("/data/own/kvadrola")},
        {"XDG_DATA_HOME with a trailing slash", "/data/own/", "/home/ivan", QStringLiteral("/data/own/kvadrola")},
        {"XDG_DATA_HOME unset", nullptr, "/home/ivan", QStringLiteral("/home/ivan/.local/share/kvadrola")},
        {"XDG_DATA_HOME empty", "", "/home/ivan", QStringLiteral("/home/ivan/.local/share/kvadrola")},
        {"XDG_DATA_HOME relative", "data", "/home/ivan", QStringLiteral("/home/ivan/.local/share/kvadrola")},
        {"HOME the root", nullptr, "/", QStringLiteral("/.local/share/kvadrola")},
        // Bytes that are not UTF-8 come back as the same bytes (sys/NativePath.h).
        {"a folder named in Windows-1251", "/\xC8\xE3\xF0\xE0", nullptr,
         QStringView(u"/\xDCC8\xDCE3\xDCF0\xDCE0/kvadrola").toString()},
        {"neither set", nullptr, nullptr, std::nullopt},
        {"HOME relative", nullptr, "ivan", std::nullopt},
    };
    for (const TDataCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TVariable dataHome("XDG_DATA_HOME", c.DataHome);
        const TVariable home("HOME", c.Home);
        EXPECT_EQ(GameDataFolder(), c.Expected);
    }
}
#else
// The system asked, not the variable; the two agree unless someone changed it.
TEST(GameDataFolder, IsKvadrolaInTheRoamingApplicationData) {
    const QString appData = qEnvironmentVariable("APPDATA");
    ASSERT_FALSE(appData.isEmpty());
    EXPECT_EQ(GameDataFolder(), appData + QStringLiteral("\\kvadrola"));
}
#endif

}  // namespace
