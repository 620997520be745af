#!/usr/bin/env python3
"""The side of the red square in a picture of the game's field (binary PPM;
the menu bar above the field may be in it): the longest run of pure red
pixels in a row of the picture's lower half, below the texts of a decided
game, where a row of the square runs its whole width clear of the blue frame.
    red_square.py <picture.ppm>
"""
import sys

RED = (255, 0, 0)


def read_ppm(path):
    with open(path, "rb") as picture:
        data = picture.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at : at + 1].isspace():
            at += 1
        if data[at : at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not a binary PPM of 8-bit samples")
    return int(fields[1]), int(fields[2]), data[at + 1 :]


def main():
    width, height, pixels = read_ppm(sys.argv[1])
    longest = 0
    for row in range(height // 2, height):
        line = pixels[row * width * 3 : (row + 1) * width * 3]
        run = 0
        for red, green, blue in zip(line[0::3], line[1::3], line[2::3]):
            run = run + 1 if (red, green, blue) == RED else 0
            longest = max(longest, run)
    print(longest)


if __name__ == "__main__":
    main()
