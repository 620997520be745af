#!/usr/bin/python3
"""Plays the game as a screen reader hears it, through the accessibility bus
(AT-SPI): the splash is named; the name prompt's edit is named and labelled by
its prompt; the field has the keyboard, is named after what it shows, and
announces the result of a game with its error in pixels; the menu commands
that open a dialog answer at once; the program ends with status 0.
  screen_reader.py <kvadrola executable> <folder to play in>
Runs on the X display and the session bus it is given."""
import os
import shutil
import subprocess
import sys

import pyatspi

from atspi_session import announced_names, application_of, descendant, fail, focus, keys_to, named, press_at_once, pump, wait_for, window

exe, folder = sys.argv[1], sys.argv[2]


# Qt announces changes only to registered listeners: listen before it starts.
spoken = announced_names()

os.makedirs(folder, exist_ok=True)
shutil.copy(exe, os.path.join(folder, "kvadrola"))
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
game = subprocess.Popen([os.path.join(folder, "kvadrola")], env=environment)
try:
    app = wait_for("the game on the accessibility bus", 10, lambda: application_of(game.pid))

    splash = wait_for("the splash named \"Квадрола\"", 3, lambda: window(app, "Квадрола"))
    if not descendant(splash, named("Заставка игры «Квадрола»")):
        fail("the splash picture has no name")

    prompt = wait_for("the name prompt", 10, lambda: window(app, "Ввод имени"))
    question = "В поле ввода введите Ваше имя:"
    edit = wait_for("the prompt's edit", 3, lambda: descendant(
        prompt, lambda node: node.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT)))
    if edit.name != question:
        fail(f"the prompt's edit is named \"{edit.name}\"")
    labels = [relation.getTarget(0).name for relation in edit.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    if question not in labels:
        fail(f"the prompt's edit is labelled by {labels}")
    pump(0.5)
    keys_to("Ввод имени", "i", "v", "a", "n", "Return")

    frame = wait_for("the game window", 5, lambda: not window(app, "Ввод имени") and window(app, "Квадрола"))
    focus("Квадрола")

    def focused_field():
        node = descendant(frame, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED))
        return node if node and node.name == "Добро пожаловать в игру Квадрола" else None

    wait_for("the field focused and named after the welcome text", 5, focused_field)

    keys_to("Квадрола", "F2")
    pump(0.5)
    keys_to("Квадрола", "space")
    pump(0.3)
    keys_to("Квадрола", "Return")

    def result():
        return next((text for text in spoken if text.startswith("Увы! Ivan, Вы проиграли!")), None)

    announced = wait_for("the result announced", 5, result)
    if "Ошибка" not in announced or not announced.endswith("пикселов!"):
        fail(f"the result was announced as \"{announced}\"")

    for command, dialog, button in (("Параметры...", "Параметры игры (настройки игры)", "Отмена"),
                                    ("Вызов справки...", "Справка по программе \"Квадрола\"", "Понятно!")):
        item = wait_for(f"the menu item \"{command}\"", 3,
                        lambda: descendant(frame, named(command, pyatspi.ROLE_MENU_ITEM)))
        press_at_once(item)
        shown = wait_for(f"\"{dialog}\" opened by its menu item", 5, lambda: window(app, dialog))
        close = wait_for(f"\"{button}\" in \"{dialog}\"", 3, lambda: descendant(shown, named(button)))
        press_at_once(close)
        wait_for(f"\"{dialog}\" closed", 5, lambda: not window(app, dialog))

    keys_to("Квадрола", "alt+F4")
    status = game.wait(timeout=15)
    if status != 0:
        fail(f"the program ended with status {status}")
finally:
    if game.poll() is None:
        game.kill()
print("screen reader: 1 passed, 0 failed")
