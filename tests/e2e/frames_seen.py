#!/usr/bin/env python3
"""What a Wayland compositor showed of the shrinking red square, read from the
game's protocol log (WAYLAND_DEBUG=client) alone, without asking the game.

Each commit of the surface under the pointer is read by its damage: a solid
square is the first frame of a game (its side), a square ring the next ones
(the outer side less twice the ring's width). The compositor's frame
callbacks say when it rendered the surface (their time, the compositor's
milliseconds); a render shows the last commit sent before it, and at least
the commit that asked for its callback. The log's own time stamps are the
wall clock (in microseconds that wrap at 2^32): they are brought onto the
compositor's clock by the smallest gap between a callback's time and the
moment it arrived.

Prints, for every press made over a shown square, "press <stamp> shown
<side>" ("<side>/<side>" when a frame was shown in the press's own
millisecond: either may have been on the screen at the press; a render
that shows something else, a decided game, ends the run), then
"commits <n> presented <n> first <ms> last <ms>" for the commits of the
pressed surfaces that carry a square (their span on the compositor's clock).
    frames_seen.py <log>
"""
import re
import sys

LINE = re.compile(r"^\[\s*(\d+)\.(\d+)\]\s+(->)?\s*([a-z_0-9]+)@(\d+)\.([a-z_]+)\((.*)\)\s*$")
BUTTON_LEFT = 272


# libwayland stamps its log in microseconds of 32 bits: they wrap every 71 minutes.
WRAP_MS = 2**32 / 1000.0


def read(path):
    wraps = 0
    last = None
    with open(path, encoding="utf-8", errors="replace") as log:
        for text in log:
            match = LINE.match(text)
            if match:
                millis = int(match.group(1)) + int(match.group(2)) / 1000.0
                if last is not None and millis < last - WRAP_MS / 2:
                    wraps += 1
                last = millis
                yield millis + wraps * WRAP_MS, bool(match.group(3)), f"{match.group(4)}@{match.group(5)}", \
                    match.group(6), match.group(7)


def side_of(rects):
    """The square's side a commit's damage leaves on the screen, or None."""
    if not rects:
        return None
    left = min(r[0] for r in rects)
    top = min(r[1] for r in rects)
    width = max(r[0] + r[2] for r in rects) - left
    height = max(r[1] + r[3] for r in rects) - top
    if width != height:
        return None
    area = sum(r[2] * r[3] for r in rects)
    if area == width * width:
        return width
    ring = min(r[3] for r in rects if r[1] == top)
    inner = width - 2 * ring
    return inner if inner > 0 and area == width * width - inner * inner else None


def main():
    focus = None
    damage = {}
    callbacks = {}  # callback -> surface
    asked = {}  # surface -> callbacks asked for with its next commit
    commits = {}  # surface -> [(log ms, side)]
    renders = {}  # surface -> [(compositor ms, index of the commit that asked for the callback)]
    presses = []  # (surface, stamp)
    offset = None  # log ms - compositor ms
    for millis, request, target, method, arguments in read(sys.argv[1]):
        values = [a.strip() for a in arguments.split(",")] if arguments else []
        if request and "new id wl_callback@" in arguments and not (target.startswith("wl_surface@") and method == "frame"):
            # A callback of another request (wl_display.sync) that took a frame callback's number.
            callbacks.pop(arguments.split("new id ")[1].split(",")[0].strip(), None)
        if request and target.startswith("wl_surface@"):
            if method == "damage_buffer" or method == "damage":
                damage.setdefault(target, []).append(tuple(int(v) for v in values))
            elif method == "frame":
                asked.setdefault(target, []).append(values[0].split()[-1])
            elif method == "commit":
                sent = commits.setdefault(target, [])
                for callback in asked.pop(target, []):
                    callbacks[callback] = (target, len(sent))
                sent.append((millis, side_of(damage.pop(target, []))))
        elif not request and target.startswith("wl_callback@") and method == "done" and target in callbacks:
            surface, index = callbacks.pop(target)
            shown = int(values[0])
            renders.setdefault(surface, []).append((shown, index))
            gap = millis - shown
            offset = gap if offset is None else min(offset, gap)
        elif not request and target.startswith("wl_pointer@"):
            if method == "enter":
                focus = values[1]
            elif method == "button" and int(values[2]) == BUTTON_LEFT and int(values[3]) == 1:
                presses.append((focus, int(values[1])))
    if offset is None:
        sys.exit("no frame callback in the log")

    # A render shows the last commit sent before it: by the clocks, and at
    # least the commit that asked for its callback (the callback's time is in
    # whole milliseconds, and may read earlier than a commit just before it).
    shown_sides = {}  # surface -> [(render ms, side or None)]
    counted = presented = 0
    first = last = None
    for surface in {surface for surface, _ in presses}:
        frames = [(ms - offset, side) for ms, side in commits.get(surface, [])]
        screen = []
        shown = set()
        for render, asker in sorted(renders.get(surface, [])):
            index = max([asker] + [i for i, (at, _) in enumerate(frames) if at <= render])
            screen.append((render, frames[index][1]))
            shown.add(index)
        for i, (at, side) in enumerate(frames):
            if side is not None:
                counted += 1
                presented += i in shown
                first = at if first is None else min(first, at)
                last = at if last is None else max(last, at)
        shown_sides[surface] = screen
    for surface, stamp in presses:
        before = [(at, side) for at, side in shown_sides.get(surface, []) if at <= stamp]
        if not before or before[-1][1] is None:
            continue
        sides = [before[-1][1]]
        if before[-1][0] == stamp and len(before) > 1 and before[-2][1] is not None:
            sides.append(before[-2][1])
        print(f"press {stamp} shown {'/'.join(map(str, sides))}")
    print(f"commits {counted} presented {presented} first {first:.0f} last {last:.0f}" if counted else "commits 0")


if __name__ == "__main__":
    main()
