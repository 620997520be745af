// The command line: what each argument list asks for, and the bytes "--help"
// and "--version" print in both languages.
#include "app/CommandLine.h"
#include "support/InterfaceTexts.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QProcess>

// Found by GoogleTest beside the type, so outside the unnamed namespace.
void PrintTo(const CommandLineRequest& request, std::ostream* os) {
    *os << int(request.answer) << " file " << request.statistics.file.value_or(QStringLiteral("none")).toStdString()
        << " player " << request.statistics.player.value_or(QStringLiteral("none")).toStdString();
}

namespace {

using Answer = CommandLineRequest::Answer;

TEST(CommandLine, OnlyTheProgramsOwnOptionsInTheirExactFormsCount) {
    const QString file = QStringLiteral("/tmp/История.txt");
    const struct {
        QStringList options;
        CommandLineRequest request;
    } cases[] = {
        {{}, {}},
        {{"--help"}, {Answer::Help, {}}},
        {{"-h"}, {Answer::Help, {}}},
        {{"--version"}, {Answer::Version, {}}},
        {{"--version", "--help"}, {Answer::Help, {}}},
        {{"--statistics", "--version"}, {Answer::Version, {}}},
        {{"--statistics"}, {Answer::Statistics, {}}},
        {{"--statistics=" + file}, {Answer::Statistics, {file, {}}}},
        {{"--statistics="}, {Answer::Statistics, {QString(), {}}}},
        {{"--statistics", "--player=Борис"}, {Answer::Statistics, {{}, QStringLiteral("Борис")}}},
        {{"--player=Анна", "--statistics=" + file, "--player=Борис"},
         {Answer::Statistics, {file, QStringLiteral("Борис")}}},
        {{"--statistics=" + file, "--statistics"}, {Answer::Statistics, {}}},
        // A bare --player takes no value from the next argument.
        {{"--player", "Борис", "--statistics"}, {Answer::Statistics, {}}},
        {{"--player", "--help"}, {Answer::Help, {}}},
        // Nothing stops the reading, and near misses are other arguments.
        {{"--", "--help"}, {Answer::Help, {}}},
        {{"-help"}, {}},
        {{"-version"}, {}},
        {{"--h"}, {}},
        {{"-statistics"}, {}},
        {{"--statisticsx"}, {}},
        {{"--player=Борис"}, {}},
        // Qt's own options, whatever letters they hold.
        {{"-platformpluginpath", "/tmp", "-platform", "offscreen"}, {}},
        {{"--frobnicate", "-x"}, {}},
    };
    for (const auto& c : cases) {
        const CommandLineRequest read = ReadCommandLine(QStringList{QStringLiteral("kvadrola")} + c.options);
        EXPECT_EQ(read, c.request) << c.options.join(u' ').toStdString();
    }
}

struct Printed {
    int status;
    QByteArray out;
    QByteArray err;
};

// The real program under a system language, with no display and no
// remembered pick of a language.
Printed RunKvadrola(const QStringList& arguments, const char* locale) {
    const TempFolder config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KVADROLA_EXE), arguments);
    EXPECT_TRUE(game.waitForFinished(30000));
    return {game.exitCode(), game.readAllStandardOutput(), game.readAllStandardError()};
}

TEST(CommandLine, HelpAndVersionPrintTheirTextsInTheSystemsLanguage) {
    for (const bool english : {false, true}) {
        const char* locale = english ? "en_GB.UTF-8" : "ru_RU.UTF-8";
        QByteArray help;
        QByteArray version;
        {
            std::optional<EnglishInterface> translated;
            if (english) {
                translated.emplace();
                ASSERT_TRUE(translated->installed());
            }
            help = HelpText().toUtf8();
            version = VersionText().toUtf8();
        }
        EXPECT_EQ(help.startsWith("Usage: kvadrola"), english) << locale;
        EXPECT_TRUE(version.endsWith(".\n")) << locale;
        const std::pair<QStringList, QByteArray> runs[] = {
            {{"--help"}, help}, {{"-h", "--statistics"}, help}, {{"--version"}, version}};
        for (const auto& [arguments, text] : runs) {
            const Printed printed = RunKvadrola(arguments, locale);
            EXPECT_EQ(printed.status, 0) << locale;
            EXPECT_EQ(printed.out, text) << locale << " " << arguments.join(u' ').toStdString();
            EXPECT_EQ(printed.err, QByteArray()) << locale;
        }
    }
}

// An argument that is not the program's own starts the game, which finds no display here.
TEST(CommandLine, OtherArgumentsStartTheGame) {
    for (const char* option : {"-help", "--frobnicate", "--player=Борис"}) {
        const Printed printed = RunKvadrola({QString::fromUtf8(option)}, "ru_RU.UTF-8");
        EXPECT_EQ(printed.status, 1) << option;
        EXPECT_EQ(printed.out, QByteArray()) << option;
        EXPECT_FALSE(printed.err.isEmpty()) << option;
    }
}

}  // namespace
