#!/usr/bin/env python3
"""Draws the fixing page's animations (one per operation) with ImageMagick's convert.

Run from anywhere: python3 Windows/repair/art/draw_fixing_gifs.py
Writes fixing_st.gif, fixing_ad.gif, fixing_reset.gif, fixing_up.gif and fixing_down.gif into
resources/skin/images/FixControl/. Each is 220 x 150, looping, on white.
"""
import math
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "resources", "skin", "images", "FixControl"))

ACCENT = "#207CFB"
ACCENT_SOFT = "#D6E6FE"
SCREEN = "#EAF3FF"
HALO = "#F2F7FF"
SHADOW = "#E8EEF7"
WARN = "#F5574B"

SIZE = "220x150"
FRAMES = 16
DELAY = 6  # hundredths of a second


def run(args):
    subprocess.run(["convert"] + args, check=True)


def mvg(*parts):
    return "\n".join(["stroke-linejoin round", "stroke-linecap round"] + list(parts))


def phone():
    return mvg(
        f"fill '{SHADOW}' stroke none", "ellipse 110,138 70,6 0,360",
        f"fill '{HALO}' stroke none", "circle 110,72 110,10",
        f"fill white stroke '{ACCENT}' stroke-width 3", "roundrectangle 84,18 136,122 10,10",
        f"fill '{SCREEN}' stroke none", "roundrectangle 91,30 129,108 3,3",
        f"fill '{ACCENT}' stroke none", "roundrectangle 102,23 118,26 1.5,1.5",
        "circle 110,115 112.5,115",
    )


def gear(cx, cy, radius, teeth, angle, colour, hole=SCREEN):
    """A gear of `teeth` square teeth turned by `angle` degrees."""
    parts = [f"fill '{colour}' stroke none"]
    for k in range(teeth):
        a = math.radians(angle + k * 360.0 / teeth)
        tx = cx + math.cos(a) * (radius + 2)
        ty = cy + math.sin(a) * (radius + 2)
        half = radius * 0.32
        corners = []
        for dx, dy in ((-half, -half), (half, -half), (half, half), (-half, half)):
            rx = dx * math.cos(a) - dy * math.sin(a)
            ry = dx * math.sin(a) + dy * math.cos(a)
            corners.append(f"{tx + rx:.1f},{ty + ry:.1f}")
        parts.append("polygon " + " ".join(corners))
    parts.append(f"circle {cx},{cy} {cx + radius},{cy}")
    parts.append(f"fill '{hole}' stroke none")
    parts.append(f"circle {cx},{cy} {cx + radius * 0.42:.1f},{cy}")
    return mvg(*parts)


def dots(i, y=100):
    """Three dots under the picture, lit one after the other."""
    parts = []
    for k in range(3):
        colour = ACCENT if (i * 3 // FRAMES) == k else ACCENT_SOFT
        cx = 102 + k * 8
        parts.append(mvg(f"fill '{colour}' stroke none", f"circle {cx},{y} {cx + 2.5},{y}"))
    return "\n".join(parts)


def arc_arrow(cx, cy, r, start, sweep, colour, width=4):
    """An arc from `start` over `sweep` degrees with an arrow head at its end."""
    steps = 24
    points = []
    for s in range(steps + 1):
        a = math.radians(start + sweep * s / steps)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    line = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    end = math.radians(start + sweep)
    ex, ey = points[-1]
    # Tangent direction at the end of the arc.
    tx, ty = -math.sin(end), math.cos(end)
    nx, ny = math.cos(end), math.sin(end)
    head = [
        (ex + tx * 7, ey + ty * 7),
        (ex + nx * 6 - tx * 2, ey + ny * 6 - ty * 2),
        (ex - nx * 6 - tx * 2, ey - ny * 6 - ty * 2),
    ]
    return mvg(
        f"fill none stroke '{colour}' stroke-width {width}", f"polyline {line}",
        f"fill '{colour}' stroke none", "polygon " + " ".join(f"{x:.1f},{y:.1f}" for x, y in head),
    )


def vertical_arrow(cx, top, bottom, up, colour):
    """A thick arrow pointing up or down between top and bottom."""
    if up:
        head = f"polygon {cx - 11},{top + 12} {cx},{top} {cx + 11},{top + 12}"
        shaft = f"rectangle {cx - 4},{top + 11} {cx + 4},{bottom}"
    else:
        head = f"polygon {cx - 11},{bottom - 12} {cx},{bottom} {cx + 11},{bottom - 12}"
        shaft = f"rectangle {cx - 4},{top} {cx + 4},{bottom - 11}"
    return mvg(f"fill '{colour}' stroke none", head, shaft)


def standard_frame(i):
    angle = i * (360.0 / 8) / FRAMES * 2
    return "\n".join([phone(), gear(110, 62, 12, 8, angle, ACCENT), dots(i)])


def advanced_frame(i):
    turn = i * 45.0 / FRAMES * 2
    return "\n".join([
        phone(),
        gear(104, 56, 10, 8, turn, ACCENT),
        gear(119, 74, 7, 6, -turn * 8 / 6 + 15, ACCENT),
        dots(i),
    ])


def reset_frame(i):
    spin = i * 360.0 / FRAMES
    return "\n".join([
        phone(),
        arc_arrow(110, 64, 14, spin, 270, ACCENT),
        mvg(f"fill '{ACCENT}' stroke none", "circle 110,64 112.5,64"),
        dots(i),
    ])


def shifted_arrow_frame(i, up):
    # The arrow travels through the screen and wraps around, drawn only inside the screen.
    travel = 40
    offset = (i * travel / FRAMES)
    y = 70 - offset if up else 40 + offset
    parts = [phone()]
    for shift in (0, travel if up else -travel):
        top = y - 16 + shift
        bottom = y + 16 + shift
        if bottom < 30 or top > 92:
            continue
        parts.append(vertical_arrow(110, max(top, 30), min(bottom, 92), up, ACCENT))
    # A line the arrow heads for: the version it goes to.
    parts.append(mvg(f"fill '{ACCENT_SOFT}' stroke none",
                     "roundrectangle 97,33 123,36 1.5,1.5" if up else "roundrectangle 97,88 123,91 1.5,1.5"))
    parts.append(dots(i))
    return "\n".join(parts)


def write_gif(frames, out):
    with tempfile.TemporaryDirectory() as tmp:
        names = []
        for n, frame in enumerate(frames):
            name = os.path.join(tmp, f"f{n:02d}.png")
            run(["-size", SIZE, "xc:white", "-draw", frame, name])
            names.append(name)
        run(["-delay", str(DELAY), "-loop", "0"] + names + ["-layers", "Optimize", out])


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "fixing_st.gif": standard_frame,
        "fixing_ad.gif": advanced_frame,
        "fixing_reset.gif": reset_frame,
        "fixing_up.gif": lambda i: shifted_arrow_frame(i, True),
        "fixing_down.gif": lambda i: shifted_arrow_frame(i, False),
    }
    for name, frame in pictures.items():
        write_gif([frame(i) for i in range(FRAMES)], os.path.join(OUT, name))
        print("wrote", os.path.join(OUT, name))


if __name__ == "__main__":
    main()
