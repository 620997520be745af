<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AuthorWindow</name>
    <message>
        <source>Авторы: команда «Квадрола»</source>
        <comment>the author window&apos;s caption</comment>
        <translation>Authors: the Kvadrola team</translation>
    </message>
    <message>
        <source>Мы — небольшая команда разработчиков. «Квадролу» мы собрали заново: на C++20 и Qt 6, для Linux и Windows, с русским интерфейсом.</source>
        <translation>We are a small team of developers. We built Kvadrola anew: in C++20 and Qt 6, for Linux and Windows, in Russian and English.</translation>
    </message>
    <message>
        <source>Нам нравятся маленькие программы, которые делают одно дело и делают его честно. Игра проверяет глазомер, а мы проверяли её саму: такт таймера, каждый пиксель на поле и каждый байт в файле истории.</source>
        <translation>We like small programs that do one thing and do it honestly. The game tests your eye, and we tested the game itself: the timer&apos;s tick, every pixel on the field and every byte in the history file.</translation>
    </message>
    <message>
        <source>Мы пишем тесты раньше, чем хвалимся, измеряем, прежде чем ускорять, и стараемся, чтобы в нашем коде было удобно жить тем, кто придёт после нас.</source>
        <translation>We write tests before we boast, measure before we speed up, and try to make our code a good place to live for those who come after us.</translation>
    </message>
    <message>
        <source>Если вы нашли это окно, значит, вы внимательны не только к квадратам. Спасибо, что играете!</source>
        <translation>If you have found this window, you pay attention to more than squares. Thank you for playing!</translation>
    </message>
    <message>
        <source>Исчезни!</source>
        <comment>the author window&apos;s close button</comment>
        <translation>Vanish!</translation>
    </message>
    <message>
        <source>Фотография автора</source>
        <translation>Photograph of the author</translation>
    </message>
    <message>
        <source>Щелкните по картинке для смены фото</source>
        <translation>Click the picture for another photo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Лицензия: GPL-3.0-or-later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Это свободная программа без каких-либо гарантий.
</source>
        <translation>Licence: GPL-3.0-or-later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software with ABSOLUTELY NO WARRANTY.
</translation>
    </message>
    <message>
        <source>Использование: kvadrola [параметры Qt]

Квадрола — игра на глазомер: остановите красный квадрат, когда он сравняется с синей рамкой.

  -h, --help     эта справка и выход
  --version      версия и выход
  --statistics[=ФАЙЛ] [--player=ИМЯ]
                 статистика игр из История.txt (или ФАЙЛА) и выход, по одному игроку
                 с --player; таблица через табуляцию

Клавиши: F2 новая игра, Пробел или Enter щелчок по полю, F5 параметры, F3 статистика,
F1 справка, Alt+F4 выход.

Программа.ini и История.txt лежат рядом с программой, если эта папка доступна для записи или оба
файла там есть и доступны для записи, иначе в первой доступной из $XDG_DATA_HOME/kvadrola и
~/.local/share/kvadrola (в Windows — в %APPDATA%\kvadrola).
</source>
        <comment>--help; the file names Программа.ini and История.txt stay as they are</comment>
        <translation>Usage: kvadrola [Qt options]

Kvadrola tests your eye: stop the red square when it matches the blue frame.

  -h, --help     this help, then exit
  --version      the version, then exit
  --statistics[=FILE] [--player=NAME]
                 the statistics of the games in История.txt (or FILE), then exit;
                 one player&apos;s with --player; tab-separated

Keys: F2 new game, Space or Enter click the field, F5 settings, F3 statistics,
F1 help, Alt+F4 quit.

Программа.ini and История.txt live beside the executable when that folder can be written or both files
are there and can be written, else in the first usable of $XDG_DATA_HOME/kvadrola and
~/.local/share/kvadrola (on Windows in %APPDATA%\kvadrola).
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>xcb: не задан DISPLAY</source>
        <translation>xcb: DISPLAY is not set</translation>
    </message>
    <message>
        <source>xcb: X-сервер DISPLAY=%1 недоступен</source>
        <translation>xcb: the X server DISPLAY=%1 does not answer</translation>
    </message>
    <message>
        <source>wayland: сокет %1 не найти без XDG_RUNTIME_DIR</source>
        <translation>wayland: the socket %1 cannot be found without XDG_RUNTIME_DIR</translation>
    </message>
    <message>
        <source>wayland: нет композитора на %1</source>
        <translation>wayland: no compositor listens on %1</translation>
    </message>
    <message>
        <source>%1: платформа Qt не установлена</source>
        <translation>%1: the Qt platform is not installed</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 не называет платформы</source>
        <translation>QT_QPA_PLATFORM=%1 names no platform</translation>
    </message>
    <message>
        <source>%1: окно открыть негде (%2); запустите игру в графическом сеансе.</source>
        <translation>%1: nowhere to open a window (%2); start the game in a graphical session.</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Добро пожаловать в игру</source>
        <translation>Welcome to the game</translation>
    </message>
    <message>
        <source>УРА! %1,</source>
        <translation>HOORAY! %1,</translation>
    </message>
    <message>
        <source>Вы верно угадали размер квадрата!!!</source>
        <translation>You guessed the size of the square!!!</translation>
    </message>
    <message>
        <source>Увы! %1, Вы проиграли!</source>
        <translation>Alas! %1, you lost!</translation>
    </message>
    <message numerus="yes">
        <source>Ошибка %1 пикселов!</source>
        <comment>the error in pixels, signed</comment>
        <translation>
            <numerusform>Error: %1 pixel!</numerusform>
            <numerusform>Error: %1 pixels!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameStatus</name>
    <message>
        <source>Выберите действие!</source>
        <translation>Choose what to do!</translation>
    </message>
    <message>
        <source>Запомните размер квадрата!</source>
        <translation>Memorise the size of the square!</translation>
    </message>
    <message>
        <source>Укажите размер квадрата!</source>
        <comment>the player is to stop the red square at the blue one&apos;s size</comment>
        <translation>Stop the square at its size!</translation>
    </message>
    <message>
        <source>Размер угадали верно! УРА!</source>
        <translation>You guessed the size! HOORAY!</translation>
    </message>
    <message>
        <source>Вы проиграли!</source>
        <translation>You lost!</translation>
    </message>
    <message>
        <source>Нет имени игрока!</source>
        <translation>No player name!</translation>
    </message>
    <message>
        <source>F2 - новая игра</source>
        <translation>F2 - new game</translation>
    </message>
    <message>
        <source>F5 - параметры игры</source>
        <translation>F5 - game settings</translation>
    </message>
    <message>
        <source>Игрок</source>
        <comment>the name of a player who gave none</comment>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Игровое поле</source>
        <translation>Playing field</translation>
    </message>
    <message>
        <source>Щелчок, пробел или Enter: запомнить синюю рамку, затем остановить красный квадрат, когда он сравняется с ней</source>
        <translation>Click, Space or Enter: memorise the blue frame, then stop the red square when it matches it</translation>
    </message>
    <message>
        <source>Состояние игры</source>
        <translation>Game status</translation>
    </message>
    <message>
        <source>Подсказка по клавишам</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Параметры...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Статистика...</source>
        <translation>Statistics...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Вызов справки...</source>
        <translation>Show help...</translation>
    </message>
    <message>
        <source>Язык интерфейса...</source>
        <translation>Interface language...</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Рисунок справки</source>
        <translation>Help picture</translation>
    </message>
    <message>
        <source>Справка по игре</source>
        <translation>Help on the game</translation>
    </message>
    <message>
        <source>Закрыть справку</source>
        <translation>Close the help</translation>
    </message>
    <message>
        <source>Понятно!</source>
        <translation>Got it!</translation>
    </message>
    <message>
        <source>То же самое, что и кнопка &quot;OK&quot;</source>
        <translation>The same as an &quot;OK&quot; button</translation>
    </message>
    <message>
        <source>Справка по программе &quot;%1&quot;</source>
        <translation>Help on &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Игра &quot;%1&quot;</source>
        <translation>The game &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Цель игры:</source>
        <translation>Object of the game:</translation>
    </message>
    <message>
        <source>Угадать размер квадрата.</source>
        <translation>Guess the size of the square.</translation>
    </message>
    <message>
        <source>Правила игры:</source>
        <translation>Rules of the game:</translation>
    </message>
    <message>
        <source>На игровом поле появится синий квадрат. Ваша задача состоит в том, что надо запомнить размер этого квадрата. После щелчка мыши на игровом поле начнет уменьшаться красный квадрат. Вам необходимо щелкнуть мышью тогда, когда размеры синего и красного квадратов совпадут.</source>
        <translation>A blue square appears on the playing field. Your task is to memorise its size. When you click the playing field, a red square starts to shrink. Click again when the blue and the red square are the same size.</translation>
    </message>
    <message>
        <source>Авторские права:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Команда «Квадрола»</source>
        <comment>who holds the copyright</comment>
        <translation>The Kvadrola team</translation>
    </message>
    <message>
        <source>E-mail: %1, %2</source>
        <translation>E-mail: %1, %2</translation>
    </message>
    <message>
        <source>Сайт: %1</source>
        <comment>the game&apos;s web site</comment>
        <translation>Web site: %1</translation>
    </message>
    <message>
        <source>Свойства этой программы:</source>
        <translation>About this program:</translation>
    </message>
    <message>
        <source>Дата создания: 25.08.2014</source>
        <translation>Created: 25.08.2014</translation>
    </message>
    <message>
        <source>Дата изменения: 25.08.2014</source>
        <translation>Modified: 25.08.2014</translation>
    </message>
</context>
<context>
    <name>Kvadrola</name>
    <message>
        <source>Квадрола</source>
        <comment>the game&apos;s title</comment>
        <translation>Kvadrola</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Как в системе</source>
        <comment>the language of the system</comment>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Русский</source>
        <comment>Russian, in Russian and in the interface&apos;s language</comment>
        <translation>Русский (Russian)</translation>
    </message>
    <message>
        <source>English (английский)</source>
        <comment>English, in English and in the interface&apos;s language</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Язык, на котором говорит игра:</source>
        <translation>The language the game speaks:</translation>
    </message>
    <message>
        <source>Выбор языка не удалось сохранить.</source>
        <translation>The language could not be remembered.</translation>
    </message>
    <message>
        <source>Язык интерфейса изменится при следующем запуске игры.</source>
        <translation>The interface language changes the next time the game starts.</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Ввод имени</source>
        <comment>the name prompt&apos;s caption</comment>
        <translation>Your name</translation>
    </message>
    <message>
        <source>В поле ввода введите Ваше имя:</source>
        <translation>Type your name in the field:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NoFilesNotice</name>
    <message>
        <source>Нет папки, в которую можно записать файлы Программа.ini и История.txt. Игра продолжится, но настройки и история игр не будут сохранены</source>
        <translation>There is no folder that can take the files Программа.ini and История.txt. The game goes on, but its settings and history of games will not be saved</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Параметры игры (настройки игры)</source>
        <translation>Game settings</translation>
    </message>
    <message>
        <source>Размер квадрата</source>
        <translation>Square size</translation>
    </message>
    <message>
        <source>Ширина рамки квадрата</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Интервал обновления</source>
        <translation>Tick interval</translation>
    </message>
    <message>
        <source>Сохранить параметры и закрыть</source>
        <translation>Save the settings and close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Закрыть без изменений</source>
        <translation>Close without changes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить параметры</source>
        <translation>Save the settings</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Размер квадрата (%1-%2):</source>
        <translation>Square size (%1-%2):</translation>
    </message>
    <message>
        <source>От %1 до %2 пикселов</source>
        <translation>From %1 to %2 pixels</translation>
    </message>
    <message>
        <source>Ширина рамки квадрата (%1-%2):</source>
        <translation>Frame width (%1-%2):</translation>
    </message>
    <message>
        <source>Интервал обновления (%1-%2 мс):</source>
        <translation>Tick interval (%1-%2 ms):</translation>
    </message>
    <message>
        <source>От %1 до %2 миллисекунд</source>
        <translation>From %1 to %2 milliseconds</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Заставка игры «Квадрола»</source>
        <translation>Kvadrola splash screen</translation>
    </message>
    <message>
        <source>Программа закрывается...</source>
        <translation>The program is closing...</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Кривая обучения</source>
        <translation>Learning curve</translation>
    </message>
    <message>
        <source>Слишком мало игр для кривой: нужно не меньше %1.</source>
        <translation>Too few games for a curve: it needs at least %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n игр; средняя ошибка первых %1 игр %2, последних %1 игр %3 пикселов.</source>
        <comment>the learning curve for a screen reader: the games, then the mean errors of the first and last blocks</comment>
        <translation>
            <numerusform>%n game; the mean error of the first %1 games %2, of the last %1 games %3 pixels.</numerusform>
            <numerusform>%n games; the mean error of the first %1 games %2, of the last %1 games %3 pixels.</numerusform>
        </translation>
    </message>
    <message>
        <source>игры по порядку; синяя линия — средняя ошибка по %1 играм</source>
        <translation>games in order; the blue line is the mean error of every %1 games</translation>
    </message>
</context>
<context>
    <name>StatisticsCommand</name>
    <message>
        <source>файл не найден</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>файл не удаётся прочитать</source>
        <translation>the file cannot be read</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Параметры</source>
        <comment>the heading of the settings triple</comment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>неизвестны</source>
        <comment>settings not known</comment>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>&amp;Игрок:</source>
        <translation>&amp;Player:</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Итоги</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>По параметрам (размер/рамка/интервал)</source>
        <translation>By settings (size/frame/interval)</translation>
    </message>
    <message>
        <source>Нечитаемые строки</source>
        <translation>Unreadable lines</translation>
    </message>
    <message>
        <source>Чтение журнала</source>
        <translation>Reading the journal</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Таблица через табуляцию, как kvadrola --statistics</source>
        <translation>The table, tab-separated, as kvadrola --statistics prints it</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Все игроки</source>
        <translation>All players</translation>
    </message>
    <message>
        <source>(без имени)</source>
        <comment>the player of the games before any name was given</comment>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Журнал читается...</source>
        <translation>Reading the journal...</translation>
    </message>
    <message>
        <source>Игр ещё нет.</source>
        <translation>No games yet.</translation>
    </message>
    <message>
        <source>Журнала «История.txt» ещё нет: игр ещё нет.</source>
        <translation>There is no journal «История.txt» yet: no games yet.</translation>
    </message>
    <message>
        <source>Журнал не удаётся прочитать; показано прочитанное.</source>
        <translation>The journal cannot be read; what was read is shown.</translation>
    </message>
    <message>
        <source>Чтение отменено; показано прочитанное до отмены.</source>
        <translation>Reading cancelled; what was read before is shown.</translation>
    </message>
    <message>
        <source>Нечитаемых строк в журнале: %1 (первая — строка %2); они не учтены.</source>
        <translation>Unreadable lines in the journal: %1 (the first is line %2); they are not counted.</translation>
    </message>
    <message>
        <source>Запусков</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Игр</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Побед</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Побед, %</source>
        <translation>Wins, %</translation>
    </message>
    <message>
        <source>Средняя ошибка, пикселов</source>
        <translation>Mean error, pixels</translation>
    </message>
    <message>
        <source>Средняя ошибка</source>
        <translation>Mean error</translation>
    </message>
    <message>
        <source>Медиана ошибки, пикселов</source>
        <translation>Median error, pixels</translation>
    </message>
    <message>
        <source>Медиана ошибки</source>
        <translation>Median error</translation>
    </message>
    <message>
        <source>Рано (квадрат ещё велик)</source>
        <translation>Early (square still too large)</translation>
    </message>
    <message>
        <source>Рано</source>
        <translation>Early</translation>
    </message>
    <message>
        <source>Поздно (квадрат уже мал)</source>
        <translation>Late (square already too small)</translation>
    </message>
    <message>
        <source>Поздно</source>
        <translation>Late</translation>
    </message>
    <message>
        <source>Средняя ошибка со знаком</source>
        <translation>Mean signed error</translation>
    </message>
    <message>
        <source>Ошибка со знаком</source>
        <translation>Signed error</translation>
    </message>
    <message>
        <source>Лучшая серия побед</source>
        <translation>Best winning streak</translation>
    </message>
    <message>
        <source>Лучшая серия</source>
        <translation>Best streak</translation>
    </message>
    <message>
        <source>Текущая серия побед</source>
        <translation>Current winning streak</translation>
    </message>
</context>
<context>
    <name>UnwrittenFilesNotice</name>
    <message>
        <source>Файл История.txt занят другой программой или закрыт для записи. Игра продолжится: строки истории игр будут дописаны в него, как только он освободится, а если закрыть игру раньше, они пропадут</source>
        <translation>The file История.txt is held by another program or closed to writing. The game goes on: the lines of its history of games will be added to it as soon as it is free, but if the game is closed before then, they are lost</translation>
    </message>
    <message>
        <source>Файл Программа.ini занят другой программой или закрыт для записи. Новые настройки действуют и будут сохранены в нём, как только он освободится, а если закрыть игру раньше, они пропадут</source>
        <translation>The file Программа.ini is held by another program or closed to writing. The new settings are in force and will be saved in it as soon as it is free, but if the game is closed before then, they are lost</translation>
    </message>
</context>
</TS>
