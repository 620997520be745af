// Without a display the program says so in one line, naming what it tried,
// instead of letting the Qt platform plugin abort. The displays are real: an
// Xvfb of its own, a free display number nobody serves, a listening Wayland
// socket and a stale one left behind by a compositor that is gone.
#include "app/DisplayCheck.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <memory>
#include <optional>

namespace {

// The arrays of values in the tests are matched to these names by index, so the order here and
// there must stay the same.
const char* const Variables[] = {"QT_QPA_PLATFORM",  "DISPLAY",         "WAYLAND_DISPLAY",
                                 "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR", "WAYLAND_SOCKET"};
constexpr int VariableCount = std::size(Variables);

// Sets the variables for one case and puts the old values back after.
class DisplayEnvironment {
public:
    // A missing value unsets the variable, while an empty one sets it to empty text; the cases
    // below need both. The array is taken by reference with its size, so one of another length
    // does not compile.
    explicit DisplayEnvironment(const std::optional<QByteArray> (&values)[VariableCount]) {
        for (int i = 0; i < VariableCount; ++i) {
            // Told apart from an empty value, so that the destructor unsets what was unset and
            // gives back empty text where there was some.
            if (qEnvironmentVariableIsSet(Variables[i]))
                saved[i] = qgetenv(Variables[i]);
            if (values[i])
                qputenv(Variables[i], *values[i]);
            else
                qunsetenv(Variables[i]);
        }
    }
    ~DisplayEnvironment() {
        for (int i = 0; i < VariableCount; ++i) {
            if (saved[i])
                qputenv(Variables[i], *saved[i]);
            else
                qunsetenv(Variables[i]);
        }
    }

private:
    std::optional<QByteArray> saved[VariableCount];
};

// Live is the suite's own Xvfb, Dead a display number with neither a lock file nor a socket.
enum class TX11 { Unset, Empty, Live, Dead };
// Stale and Missing both fail to connect, but for Stale the socket file exists and for Missing
// there is none.
enum class Wayland { Unset, Empty, Live, Stale, Missing };

// "name" of a Wayland socket in the runtime folder: a compositor listens on
// the live one; the stale one is a socket file nobody listens on.
const char* const LiveWayland = "wayland-live";
const char* const StaleWayland = "wayland-stale";
const char* const MissingWayland = "wayland-none";

// The X server and the sockets are made once for the suite and shared by its tests through the
// static members. The tests only connect to them or name them in the environment, so no test
// changes what the next one finds.
class DisplayCheck : public testing::Test {
protected:
    static void SetUpTestSuite() {
        x11 = std::make_unique<QProcess>();
        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output once it is ready for connections. Reading that line therefore gives the
        // number and waits for the start: "5\n" becomes ":5".
        x11->start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("64x64x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    // Each check connects and leaves: no reset in between.
                    QStringLiteral("-noreset")});
        // With no answer in 20 seconds `liveX` stays empty, and SetUp fails each test with a
        // message.
        if (x11->waitForReadyRead(20000))
            liveX = ':' + x11->readLine().trimmed();
        // Takes the first number from 600 up that has neither file: when X600 has a lock file and
        // 601 has nothing, `deadX` is ":601". Either file alone rules a number out, since a server
        // may be using it.
        for (int number = 600; deadX.isEmpty(); ++number)
            if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) &&
                !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                deadX = ':' + QByteArray::number(number);

        // Must come before makeSocket, which builds its paths in this folder.
        runtime = std::make_unique<QTemporaryDir>();
        // The live socket stays open until the suite ends. The stale one is bound and closed at
        // once: closing a socket does not remove its file, so the name remains with nobody behind
        // it.
        compositor = makeSocket(LiveWayland, true);
        ::close(makeSocket(StaleWayland, false));
    }
    static void TearDownTestSuite() {
        x11->kill();
        // Waits for the killed server to be gone before its QProcess is destroyed.
        x11->waitForFinished();
        x11.reset();
        ::close(compositor);
        // Last, as it deletes the folder in which the socket files lie.
        runtime.reset();
    }
    void SetUp() override {
        // A fatal failure here keeps the test's body from running, so the cases are not tried
        // against a server or socket that is not there.
        ASSERT_FALSE(liveX.isEmpty()) << "Xvfb did not start";
        ASSERT_GE(compositor, 0);
    }

    static std::optional<QByteArray> x11Value(TX11 x11) {
        switch (x11) {
        case TX11::Unset:
            return std::nullopt;
        case TX11::Empty:
            return QByteArray();
        case TX11::Live:
            return liveX;
        default:
            return deadX;
        }
    }
    // Bare names rather than paths: a Wayland client looks for them in XDG_RUNTIME_DIR, which the
    // first test points at the suite's folder.
    static std::optional<QByteArray> waylandValue(Wayland wayland) {
        switch (wayland) {
        case Wayland::Unset:
            return std::nullopt;
        case Wayland::Empty:
            return QByteArray();
        case Wayland::Live:
            return QByteArray(LiveWayland);
        case Wayland::Stale:
            return QByteArray(StaleWayland);
        default:
            return QByteArray(MissingWayland);
        }
    }
    static QByteArray runtimeFolder() { return QFile::encodeName(runtime->path()); }

private:
    // A socket file in the runtime folder; -1 when it cannot be made.
    static int makeSocket(const char* name, bool listening) {
        const QByteArray path = QFile::encodeName(runtime->filePath(QString::fromLatin1(name)));
        // Zeroed, because the copy below writes no terminator; the byte after the path must
        // already be 0.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // At least one byte must stay free for that terminator: where sun_path has 108 bytes, a
        // path of 107 fits and one of 108 is refused.
        if (size_t(path.size()) >= sizeof address.sun_path)
            return -1;
        path.toStdString().copy(address.sun_path, path.size());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A failed ::socket gives -1, on which ::bind fails as well, so this one condition covers
        // all three calls.
        if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            (listening && ::listen(socket, 64) != 0)) {
            ::close(socket);
            return -1;
        }
        return socket;
    }

    static inline std::unique_ptr<QProcess> x11;
    static inline std::unique_ptr<QTemporaryDir> runtime;
    // The listen backlog of 64 bounds how many of those connections can wait.
    static inline int compositor = -1;  // listens, never accepts: the kernel queues the checks' connections
    static inline QByteArray liveX;
    static inline QByteArray deadX;
};

// One row: the environment to set and the answer expected. A null `platform` or `sessionType`
// leaves its variable unset, which is not the same as "".
struct DisplayCase {
    const char* platform;
    TX11 x11;
    Wayland wayland;
    const char* sessionType;
    bool windowsPossible;
    const char* named;  // in the message when no window is possible
};

// The rows go from Qt's own choice to platforms named in QT_QPA_PLATFORM. With none named, either
// live display is enough, and a stale Wayland socket does not spoil a live X server. A named
// platform gets no such help: "xcb" with a dead X server fails although Wayland is live. In a list
// one usable entry suffices, so "offscreen;xcb" passes with a dead X server. Names count whatever
// their case but with their spaces: "XCB" passes, " xcb" does not. An empty WAYLAND_DISPLAY is
// expected to be reported as "wayland-0".
TEST_F(DisplayCheck, WindowsPossibleOnlyWhereAPlatformQtTriesCanOpenThem) {
    const DisplayCase cases[] = {
        {nullptr, TX11::Unset, Wayland::Unset, nullptr, false, "xcb: не задан DISPLAY"},
        {nullptr, TX11::Empty, Wayland::Unset, nullptr, false, "xcb: не задан DISPLAY"},
        {nullptr, TX11::Live, Wayland::Unset, nullptr, true, nullptr},
        {nullptr, TX11::Dead, Wayland::Unset, nullptr, false, "xcb: X-сервер DISPLAY=:"},
        {nullptr, TX11::Unset, Wayland::Live, nullptr, true, nullptr},
        {nullptr, TX11::Unset, Wayland::Stale, nullptr, false, "wayland: нет композитора на /"},
        {nullptr, TX11::Unset, Wayland::Missing, nullptr, false, "wayland-none; xcb: не задан DISPLAY"},
        {nullptr, TX11::Live, Wayland::Stale, nullptr, true, nullptr},
        {nullptr, TX11::Dead, Wayland::Empty, nullptr, false, "wayland-0; xcb: X-сервер"},
        {nullptr, TX11::Unset, Wayland::Unset, "wayland", false, "wayland-0"},
        {nullptr, TX11::Live, Wayland::Unset, "wayland", true, nullptr},
        {"offscreen", TX11::Unset, Wayland::Unset, nullptr, true, nullptr},
        {"vnc:size=800x600", TX11::Unset, Wayland::Unset, nullptr, true, nullptr},
        {"offscreen;xcb", TX11::Dead, Wayland::Unset, nullptr, true, nullptr},
        {"nonesuch", TX11::Live, Wayland::Live, nullptr, false, "nonesuch: платформа Qt не установлена"},
        {" xcb", TX11::Live, Wayland::Unset, nullptr, false, " xcb: платформа Qt не установлена"},
        {";", TX11::Live, Wayland::Unset, nullptr, false, "QT_QPA_PLATFORM=; не называет платформы"},
        {"xcb", TX11::Unset, Wayland::Unset, nullptr, false, "xcb: не задан DISPLAY"},
        {"xcb", TX11::Live, Wayland::Unset, nullptr, true, nullptr},
        {"XCB", TX11::Live, Wayland::Unset, nullptr, true, nullptr},
        {"xcb", TX11::Dead, Wayland::Live, nullptr, false, "xcb: X-сервер DISPLAY=:"},
        {"xcb", TX11::Unset, Wayland::Live, nullptr, false, "xcb: не задан DISPLAY"},
        {"wayland", TX11::Live, Wayland::Unset, nullptr, false, "(wayland: нет композитора на /"},
        {"wayland", TX11::Unset, Wayland::Live, nullptr, true, nullptr},
        {"wayland-egl", TX11::Unset, Wayland::Live, nullptr, true, nullptr},
        {"wayland-egl", TX11::Unset, Wayland::Stale, nullptr, false, "wayland-stale"},
        {"wayland;xcb", TX11::Live, Wayland::Stale, nullptr, true, nullptr},
        {"wayland;xcb", TX11::Unset, Wayland::Unset, nullptr, false, "wayland-0; xcb: не задан DISPLAY"},
        {"", TX11::Live, Wayland::Unset, nullptr, true, nullptr},
    };
    for (const DisplayCase& c : cases) {
        // In the order of `Variables`. The last, WAYLAND_SOCKET, is always unset: it would hand
        // over a connection already open and bypass the name under test.
        const std::optional<QByteArray> values[VariableCount] = {
            c.platform ? std::optional<QByteArray>(c.platform) : std::nullopt,
            x11Value(c.x11),
            waylandValue(c.wayland),
            c.sessionType ? std::optional<QByteArray>(c.sessionType) : std::nullopt,
            runtimeFolder(),
            std::nullopt,
        };
        SCOPED_TRACE(testing::Message() << "QT_QPA_PLATFORM=" << (c.platform ? c.platform : "(unset)")
                                        << " DISPLAY=" << values[1].value_or("(unset)").constData()
                                        << " WAYLAND_DISPLAY=" << values[2].value_or("(unset)").constData()
                                        << " XDG_SESSION_TYPE=" << (c.sessionType ? c.sessionType : "(unset)"));
        // A named object, so that the values hold until the end of this pass; a temporary would
        // put the old ones back before the check runs.
        const DisplayEnvironment environment(values);
        const QString message = MissingDisplayMessage();
        // An empty message means that a window can be opened, so both directions are checked: no
        // message where one is possible, some message where none is.
        EXPECT_EQ(message.isEmpty(), c.windowsPossible) << message.toStdString();
        if (c.named) {
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.named))) << message.toStdString();
        }
    }
}

// Control characters in the variables must not break the line: each is expected as a question
// mark, so ":1\nx" appears as ":1?x" and "wayland-\t1" as "wayland-?1". XDG_RUNTIME_DIR is left
// unset, which gives the Wayland part its own reason, a socket name with no folder to look in.
// Both platforms fail, and both must be named.
TEST_F(DisplayCheck, MessageIsOneLineNamingWhatWasTried) {
    const std::optional<QByteArray> values[VariableCount] = {
        QByteArray("wayland;xcb"),
        QByteArray(":1\nx"),
        QByteArray("wayland-\t1"),
        std::nullopt,
        std::nullopt,
        std::nullopt,
    };
    const DisplayEnvironment environment(values);
    const QString message = MissingDisplayMessage();
    EXPECT_FALSE(message.contains(QLatin1Char('\n')));
    EXPECT_FALSE(message.contains(QLatin1Char('\t')));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Квадрола: "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("wayland: сокет wayland-?1 не найти без XDG_RUNTIME_DIR")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("xcb: X-сервер DISPLAY=:1?x недоступен"))) << message.toStdString();
}

}  // namespace
