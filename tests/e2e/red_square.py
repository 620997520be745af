#!/usr/bin/env python3
"""The side of the red square in a picture of the game's field (the menu bar
above it may be in the picture): the longest run of pure red pixels in a row
of the picture's lower half, below the texts of a decided game, where a row
of the square runs its whole width clear of the blue frame. Reads what
ImageMagick reads.
    red_square.py <picture>
"""
import subprocess
import sys


def main():
    width, height = map(int, subprocess.check_output(["identify", "-format", "%w %h", sys.argv[1]]).split())
    pixels = subprocess.check_output(["convert", sys.argv[1], "-depth", "8", "rgb:-"])
    longest = 0
    for row in range(height // 2, height):
        run = 0
        line = pixels[row * width * 3 : (row + 1) * width * 3]
        for x in range(0, len(line), 3):
            run = run + 1 if line[x : x + 3] == b"\xff\x00\x00" else 0
            longest = max(longest, run)
    print(longest)


if __name__ == "__main__":
    main()
