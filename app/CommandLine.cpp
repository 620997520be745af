/*
 * Recognises the game's own command-line options and builds the texts that help and version
 * requests print. ReadCommandLine only decides: it returns a request and prints nothing. Help and
 * version are settled first, wherever they stand, and only then are the statistics options
 * gathered in one pass.
 */
#include "app/CommandLine.h"

#include "model/GameTitle.h"

#include <QCoreApplication>
#include <optional>

namespace {

const QString HelpOption = QStringLiteral("--help");
const QString ShortHelpOption = QStringLiteral("-h");
const QString VersionOption = QStringLiteral("--version");
const QString StatisticsOption = QStringLiteral("--statistics");
const QString PlayerOption = QStringLiteral("--player=");

}  // namespace

QString VersionText() {
    // KV_VERSION has to be a macro that expands to a plain string literal, because it is joined to
    // its neighbours at compile time.
    return GameTitle() + QStringLiteral(" " KV_VERSION "\n") +
           QCoreApplication::translate("CommandLine",
                                       "Лицензия: GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                                       "Это свободная программа без каких-либо гарантий.\n");
}

QString HelpText() {
    // The last argument is the translator's disambiguation and part of the lookup key: if it or
    // the text changes without the catalogues, the Russian source text is printed.
    return QCoreApplication::translate(
        "CommandLine",
        "Использование: kvadrola [параметры Qt]\n"
        "\n"
        "Квадрола — игра на глазомер: остановите красный квадрат, когда он сравняется с синей рамкой.\n"
        "\n"
        "  -h, --help     эта справка и выход\n"
        "  --version      версия и выход\n"
        "  --statistics[=ФАЙЛ] [--player=ИМЯ]\n"
        "                 статистика игр из История.txt (или ФАЙЛА) и выход, по одному игроку\n"
        "                 с --player; таблица через табуляцию\n"
        "\n"
        "Клавиши: F2 новая игра, Пробел или Enter щелчок по полю, F5 параметры, F3 статистика,\n"
        "F1 справка, Alt+F4 выход.\n"
        "\n"
        "Программа.ini и История.txt лежат рядом с программой, если эта папка доступна для записи или оба\n"
        "файла там есть и доступны для записи, иначе в первой доступной из $XDG_DATA_HOME/kvadrola и\n"
        "~/.local/share/kvadrola (в Windows — в %APPDATA%\\kvadrola).\n",
        "--help; the file names Программа.ini and История.txt stay as they are");
}

CommandLineRequest ReadCommandLine(const QStringList& arguments) {
    const QStringList options = arguments.mid(1);
    if (options.contains(HelpOption) || options.contains(ShortHelpOption))
        return {CommandLineRequest::Answer::Help, {}};
    if (options.contains(VersionOption))
        return {CommandLineRequest::Answer::Version, {}};
    // Kept apart until the loop ends: each "--statistics" form assigns a fresh request, which
    // would wipe out a player named before it.
    std::optional<StatisticsRequest> statistics;
    std::optional<QString> player;
    for (const QString& option : options) {
        // A later bare "--statistics" also drops an earlier file. In the "=" form the name starts
        // after 12 + 1 characters, so "--statistics=a.txt" gives "a.txt", while "--statistics="
        // gives a present but empty name, not an absent one.
        if (option == StatisticsOption)
            statistics = StatisticsRequest{};
        else if (option.startsWith(StatisticsOption + QLatin1Char('=')))
            statistics = StatisticsRequest{option.mid(StatisticsOption.size() + 1), std::nullopt};
        else if (option.startsWith(PlayerOption))
            player = option.mid(PlayerOption.size());
    }
    // "--player=" alone asks for nothing, so the game starts.
    if (!statistics)
        return {};
    statistics->player = player;
    return {CommandLineRequest::Answer::Statistics, *statistics};
}
