#!/usr/bin/env python3
"""Checks, on a screenshot of a dialog's client area at 96 DPI, that no
caption runs into the widget beside it: every label of the designed layout
(its .ui file) keeps the two columns of pixels before the next widget in
its row free of text.

    captions_fit.py <layout.ui> <screenshot.png>

Prints each fault and ends with status 1 when there is one."""

import subprocess
import sys
import xml.etree.ElementTree as ElementTree

GAP = 2  # the columns before a widget that a caption must leave free
DARK = 128  # below this brightness a pixel is text


def widgets(layout):
    """(class, name, x, y, width, height) of each widget placed in the layout."""
    found = []
    for widget in ElementTree.parse(layout).getroot().iter("widget"):
        rect = widget.find("property[@name='geometry']/rect")
        if rect is not None and widget.get("class") != "QDialog":
            x, y, width, height = (int(rect.find(side).text) for side in ("x", "y", "width", "height"))
            found.append((widget.get("class"), widget.get("name"), x, y, width, height))
    return found


def picture(path):
    """The screenshot as width, height and rows of brightness."""
    ppm = subprocess.run(["convert", path, "-colorspace", "Gray", "pgm:-"], check=True,
                         capture_output=True).stdout
    fields = ppm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    return width, height, [pixels[row * width:(row + 1) * width] for row in range(height)]


def main(layout, screenshot):
    placed = widgets(layout)
    width, height, rows = picture(screenshot)
    root = ElementTree.parse(layout).getroot().find("widget/property[@name='geometry']/rect")
    designed = (int(root.find("width").text), int(root.find("height").text))
    if (width, height) != designed:
        print(f"{screenshot}: {width}x{height}, the layout is {designed[0]}x{designed[1]}")
        return 1
    faults = 0
    for kind, name, x, y, w, h in placed:
        if kind != "QLabel":
            continue
        beside = [other for other in placed if other[2] > x and other[3] <= y < other[3] + other[5]]
        if not beside:
            continue
        _, neighbour, next_x, *_ = min(beside, key=lambda other: other[2])
        text = [(column, row) for row in range(y, y + h) for column in range(next_x - GAP, next_x)
                if rows[row][column] < DARK]
        if text:
            print(f"{screenshot}: the caption {name} runs into {neighbour} (text at {text[0]})")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
