#include "app/CommandLine.h"

namespace {

const QString Version =
    QStringLiteral("Квадрола " KV_VERSION "\n") +
    QStringLiteral(
        "Лицензия / licence: GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
        "Это свободная программа без каких-либо гарантий. / This is free software with ABSOLUTELY NO WARRANTY.\n");

const QString Help = QStringLiteral(
    "Использование: kvadrola [параметры Qt]\n"
    "Usage: kvadrola [Qt options]\n"
    "\n"
    "Квадрола — игра на глазомер: остановите красный квадрат, когда он сравняется с синей рамкой.\n"
    "Kvadrola tests your eye: stop the red square when it matches the blue frame.\n"
    "\n"
    "  -h, --help     эта справка и выход / this help, then exit\n"
    "  --version      версия и выход / the version, then exit\n"
    "  --statistics[=ФАЙЛ] [--player=ИМЯ]\n"
    "                 статистика игр из История.txt (или ФАЙЛА) и выход, по одному игроку\n"
    "                 с --player; таблица через табуляцию / the statistics of the games in\n"
    "                 История.txt (or FILE), then exit; one player's with --player;\n"
    "                 tab-separated\n"
    "\n"
    "Клавиши / keys: F2 новая игра / new game, Пробел или Enter / Space or Enter: щелчок по полю / click the\n"
    "field, F5 параметры / settings, F3 статистика / statistics, F1 справка / help, Alt+F4 выход / quit.\n"
    "\n"
    "Программа.ini и История.txt лежат рядом с программой, если эта папка доступна для записи или оба\n"
    "файла там есть и доступны для записи, иначе в первой доступной из $XDG_DATA_HOME/kvadrola и\n"
    "~/.local/share/kvadrola (в Windows — в %APPDATA%\\kvadrola).\n"
    "Программа.ini and История.txt live beside the executable when that folder can be written or both files\n"
    "are there and can be written, else in the first usable of $XDG_DATA_HOME/kvadrola and\n"
    "~/.local/share/kvadrola (on Windows in %APPDATA%\\kvadrola).\n");

}  // namespace

std::optional<QString> CommandLineAnswer(const QStringList& arguments) {
    const QStringList options = arguments.mid(1);
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h")))
        return Help;
    if (options.contains(QStringLiteral("--version")))
        return Version;
    return std::nullopt;
}
