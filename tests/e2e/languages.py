#!/usr/bin/python3
"""Plays the game in its two languages as a player and a screen reader meet
it. Under C.UTF-8 with LANGUAGE=en the game is Russian, Qt's own context
menu included (read from the screen by OCR).
Under an English locale every window title the X server holds and every name
on the accessibility bus is free of Cyrillic. The player's files of the two
games are the same byte for byte, but for the time of the player line. A
language picked in the game holds at the next start.
  languages.py <kvadrola executable> <folder to play in>
Runs on the X display and the session bus it is given."""
import os
import re
import shutil
import subprocess
import sys

import pyatspi

from atspi_session import announced_names, application_of, descendant, fail, focus, keys_to, named, press_at_once, pump, wait_for, window

exe, out = sys.argv[1], sys.argv[2]
CYRILLIC = re.compile("[\u0400-\u04ff]")
PLAYER = "Anna"
RUSSIAN = {"title": "Квадрола", "prompt": "Ввод имени", "lost": "Увы! Anna, Вы проиграли!",
           "settings": "Параметры игры (настройки игры)", "cancel": "Отмена",
           "help": "Справка по программе \"Квадрола\"", "close help": "Понятно!", "statistics": "Статистика"}
ENGLISH = {"title": "Kvadrola", "prompt": "Your name", "lost": "Alas! Anna, you lost!",
           "settings": "Game settings", "cancel": "Cancel",
           "help": "Help on \"Kvadrola\"", "close help": "Got it!", "statistics": "Statistics"}
# Qt's own texts of an edit's context menu, in Russian.
QT_MENU_RUSSIAN = {"Отменить действие", "Вырезать", "Копировать", "Вставить", "Удалить", "Выделить всё"}

spoken = announced_names()


def names_in(node):
    """Every name and description a screen reader can reach under `node`."""
    found = []
    stack = [node]
    while stack:
        item = stack.pop()
        if item is None:
            continue
        try:
            found += [item.name, item.description]
            stack.extend(item)
        except Exception:  # gone meanwhile
            pass
    return [text for text in found if text]


def x_titles(pid):
    """The titles the X server holds for the game's windows."""
    ids = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True, text=True).stdout.split()
    titles = []
    for id in ids:
        line = subprocess.run(["xprop", "-id", id, "_NET_WM_NAME"], capture_output=True, text=True).stdout
        titles += re.findall(r'= "(.*)"$', line.strip())
    return titles


class Game:
    def __init__(self, folder, locale):
        self.folder = folder
        spoken.clear()  # what this game announces, from its start
        shutil.copy(exe, os.path.join(folder, "kvadrola"))
        environment = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "LANG"))}
        environment.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                           XDG_CONFIG_HOME=os.path.join(out, "config"), **locale)
        self.process = subprocess.Popen([os.path.join(folder, "kvadrola")], env=environment)
        self.app = wait_for("the game on the accessibility bus", 10, lambda: application_of(self.process.pid))
        self.heard = []
        self.titles = []

    def window(self, title, seconds=10):
        shown = wait_for(f"the window \"{title}\"", seconds, lambda: window(self.app, title))
        pump(0.3)
        self.heard += names_in(shown)
        self.titles += x_titles(self.process.pid)
        return shown

    def end(self):
        status = self.process.wait(timeout=15)
        if status != 0:
            fail(f"the game ended with status {status}")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()


def qt_menu_read_in_russian(prompt):
    """Qt's own context menu of the name field, read from the screen as a
    player reads it."""
    edit = descendant(prompt, lambda node: node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
    box = edit.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + 10, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"], check=True)
    pump(1.0)
    shot = os.path.join(out, "context-menu.png")
    subprocess.run(["import", "-display", os.environ["DISPLAY"], "-window", "root", shot], check=True)
    # Enlarged, in grey and stretched, the menu's small greyed texts read whole.
    subprocess.run(["convert", shot, "-crop", f"320x180+{x}+{y}", "+repage", "-resize", "300%",
                    "-colorspace", "Gray", "-normalize", shot], check=True)
    seen = subprocess.run(["tesseract", shot, "-", "-l", "rus"], capture_output=True, text=True).stdout
    read = [item for item in QT_MENU_RUSSIAN if item in seen]
    if len(read) < 4:
        fail(f"Qt's context menu does not read Russian on the screen: {seen!r}")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    pump(0.3)


def play(folder, locale, texts, russian_context_menu=False):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Программа.ini"), "wb") as settings:
        settings.write(b"interval=10\r\n")
    game = Game(folder, locale)
    try:
        game.window(texts["title"], 5)  # the splash
        prompt = game.window(texts["prompt"])
        if russian_context_menu:
            focus(texts["prompt"])
            qt_menu_read_in_russian(prompt)
        keys_to(texts["prompt"], "shift+a", "n", "n", "a", "Return")
        frame = wait_for("the game window", 5, lambda: not window(game.app, texts["prompt"]) and window(game.app, texts["title"]))
        keys_to(texts["title"], "F2")
        pump(0.5)
        keys_to(texts["title"], "space")
        # The red square shrinks every 10 ms to the automatic press: the same
        # result in both languages.
        wait_for("the result announced", 30, lambda: any(text.startswith(texts["lost"]) for text in spoken))
        game.heard += names_in(frame)
        for key, dialog, close in (("F5", "settings", "cancel"), ("F1", "help", "close help")):
            keys_to(texts["title"], key)
            shown = game.window(texts[dialog], 5)
            press_at_once(wait_for(f"\"{texts[close]}\"", 3, lambda: descendant(shown, named(texts[close]))))
            wait_for(f"\"{texts[dialog]}\" closed", 5, lambda: not window(game.app, texts[dialog]))
        keys_to(texts["title"], "F3")
        game.window(texts["statistics"], 5)
        keys_to(texts["statistics"], "Escape")
        wait_for("the statistics closed", 5, lambda: not window(game.app, texts["statistics"]))
        return game, frame
    except BaseException:
        game.kill()
        raise


def files_of(folder):
    with open(os.path.join(folder, "Программа.ini"), "rb") as settings, \
            open(os.path.join(folder, "История.txt"), "rb") as journal:
        return settings.read(), re.sub(rb"\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d", b"<time>", journal.read())


english_locale = {"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}
games = []
try:
    russian, _ = play(os.path.join(out, "russian"), {"LANG": "C.UTF-8", "LANGUAGE": "en"}, RUSSIAN,
                      russian_context_menu=True)
    games.append(russian)
    keys_to(RUSSIAN["title"], "alt+F4")
    russian.end()

    english, frame = play(os.path.join(out, "english"), english_locale, ENGLISH)
    games.append(english)
    cyrillic = sorted({text for text in english.heard + english.titles + spoken if CYRILLIC.search(text)
                       and not text.startswith(tuple(RUSSIAN.values()))})
    if cyrillic:
        fail(f"the English game said in Cyrillic: {cyrillic}")
    if not english.heard or not english.titles:
        fail("nothing was heard or no title was read")
    # Russian picked under Help: the game says when it takes effect.
    press_at_once(wait_for("the language command", 3, lambda: descendant(frame, named("Interface language...", pyatspi.ROLE_MENU_ITEM))))
    english.window("Interface language", 5)
    subprocess.run(["xdotool", "key", "Down", "Return"], check=True)
    wait_for("the notice of the next start", 5, lambda: descendant(english.app, lambda node: node.name and "next time the game starts" in node.name))
    subprocess.run(["xdotool", "key", "Return"], check=True)
    pump(0.5)
    keys_to(ENGLISH["title"], "alt+F4")
    english.end()

    if files_of(russian.folder) != files_of(english.folder):
        fail("the player's files differ between the Russian and the English game")

    again = Game(os.path.join(out, "english"), english_locale)
    games.append(again)
    again.window(RUSSIAN["prompt"])
    again.kill()
finally:
    for game in games:
        game.kill()
print("languages: 1 passed, 0 failed")
