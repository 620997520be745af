// Without a display the program says so in one line instead of letting the
// Qt platform plugin abort.
#include "app/DisplayCheck.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <optional>

namespace {

const char* const Variables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};

// Sets the three variables for one case and puts the old values back after.
class DisplayEnvironment {
public:
    DisplayEnvironment(const char* platform, const char* x11, const char* wayland) {
        const char* values[] = {platform, x11, wayland};
        for (int i = 0; i < 3; ++i) {
            if (qEnvironmentVariableIsSet(Variables[i]))
                Saved[i] = qgetenv(Variables[i]);
            if (values[i])
                qputenv(Variables[i], values[i]);
            else
                qunsetenv(Variables[i]);
        }
    }
    ~DisplayEnvironment() {
        for (int i = 0; i < 3; ++i) {
            if (Saved[i])
                qputenv(Variables[i], *Saved[i]);
            else
                qunsetenv(Variables[i]);
        }
    }

private:
    std::optional<QByteArray> Saved[3];
};

struct DisplayCase {
    const char* platform;
    const char* x11;
    const char* wayland;
    bool windowsPossible;
};

TEST(DisplayCheck, WindowsPossibleOnlyWithADisplayOrAnotherPlatform) {
    const DisplayCase cases[] = {
        {nullptr, nullptr, nullptr, false},
        {nullptr, "", "", false},
        {nullptr, ":0", nullptr, true},
        {nullptr, nullptr, "wayland-0", true},
        {"offscreen", nullptr, nullptr, true},
        {"vnc:size=800x600", nullptr, nullptr, true},
        {"xcb", nullptr, nullptr, false},
        {"xcb", ":1", nullptr, true},
        {"xcb", nullptr, "wayland-0", false},
        {"wayland-egl", nullptr, nullptr, false},
        {"wayland-egl", nullptr, "wayland-0", true},
        {"wayland;xcb", ":0", nullptr, true},
        {"wayland;xcb", nullptr, nullptr, false},
        {"", ":0", nullptr, true},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "QT_QPA_PLATFORM=" << (c.platform ? c.platform : "(unset)")
                                        << " DISPLAY=" << (c.x11 ? c.x11 : "(unset)")
                                        << " WAYLAND_DISPLAY=" << (c.wayland ? c.wayland : "(unset)"));
        const DisplayEnvironment environment(c.platform, c.x11, c.wayland);
        EXPECT_EQ(MissingDisplayMessage().isEmpty(), c.windowsPossible);
    }
}

TEST(DisplayCheck, MessageIsOneLineNamingWhatIsMissing) {
    const DisplayEnvironment environment(nullptr, nullptr, nullptr);
    const QString message = MissingDisplayMessage();
    EXPECT_FALSE(message.contains(QLatin1Char('\n')));
    EXPECT_TRUE(message.contains(QLatin1String("DISPLAY")));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Квадрола")));
}

}  // namespace
