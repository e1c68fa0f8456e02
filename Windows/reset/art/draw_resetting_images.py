#!/usr/bin/env python3
"""Draws the two animations of the resetting page with ImageMagick's convert.

Run from anywhere: python3 Windows/reset/art/draw_resetting_images.py
Writes StandarReseting.gif and ResetingProgress.gif into resources/skin/images/ResetModule/.
"""
import math
import os
import tempfile

from draw_reset_images import ACCENT, ACCENT_SOFT, GREY, LINE, OUT, PALE, draw, mix, mvg, run


def arc_points(cx, cy, r, start, sweep, steps=24):
    return [(cx + r * math.cos(math.radians(start + sweep * i / steps)),
             cy + r * math.sin(math.radians(start + sweep * i / steps))) for i in range(steps + 1)]


def resetting_frame(i, count):
    """A phone whose content fades away under a turning reset arrow."""
    cx, cy = 100, 64
    parts = [
        mvg(f"fill '{PALE}' stroke none", "circle 100,65 100,7"),
        mvg(f"fill white stroke '{LINE}' stroke-width 3", "roundrectangle 78,12 122,116 9,9",
            f"fill '{PALE}' stroke none", "roundrectangle 84,23 116,106 3,3",
            f"fill none stroke '{LINE}' stroke-width 2", "line 94,17 106,17"),
    ]
    # Rows of content that are erased one after the other, then the cycle starts again.
    erased = i * 6 // count
    for row in range(6):
        y = 28 + row * 13
        colour = GREY if row >= erased else mix(GREY, 0.25)
        if 46 <= y <= 82:
            continue  # the arrow's place
        parts.append(mvg(f"fill '{colour}' stroke none", f"roundrectangle 88,{y} 112,{y + 5} 2,2"))
    # The turning arrow: an open ring with a head at its leading end.
    turn = 360.0 * i / count
    points = arc_points(cx, cy, 13, turn, 290)
    path = "M " + " L ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    parts.append(mvg(f"fill none stroke '{ACCENT}' stroke-width 4", f"path '{path}'"))
    hx, hy = points[-1]
    a = math.radians(turn + 290)
    tangent = (-math.sin(a), math.cos(a))
    normal = (math.cos(a), math.sin(a))
    tip = (hx + tangent[0] * 7, hy + tangent[1] * 7)
    left = (hx + normal[0] * 6, hy + normal[1] * 6)
    right = (hx - normal[0] * 6, hy - normal[1] * 6)
    parts.append(mvg(f"fill '{ACCENT}' stroke none",
                     f"polygon {tip[0]:.1f},{tip[1]:.1f} {left[0]:.1f},{left[1]:.1f} {right[0]:.1f},{right[1]:.1f}"))
    # Sparks around the phone, lit in turn.
    for k, (sx, sy) in enumerate([(56, 34), (148, 28), (152, 92), (50, 96)]):
        colour = ACCENT if (i // 3) % 4 == k else ACCENT_SOFT
        parts.append(mvg(f"fill '{colour}' stroke none", f"circle {sx},{sy} {sx + 3},{sy}"))
    return "\n".join(parts)


def progress_frame(i, count):
    """An endless bar: a bright segment runs along a pale track."""
    width, height, segment = 360, 10, 110
    x = -segment + (width + segment) * i / count
    x0, x1 = max(0.0, x), min(float(width), x + segment)
    parts = [mvg(f"fill '{ACCENT_SOFT}' stroke none", f"roundrectangle 0,0 {width - 1},{height - 1} 5,5")]
    if x1 - x0 > 1:
        parts.append(mvg(f"fill '{ACCENT}' stroke none", f"roundrectangle {x0:.1f},0 {x1:.1f},{height - 1} 5,5"))
    return "\n".join(parts)


def write_animation(frame, count, size, delay, out):
    with tempfile.TemporaryDirectory() as tmp:
        names = []
        for i in range(count):
            name = os.path.join(tmp, f"f{i:02d}.png")
            draw(size, frame(i, count), name, background="white")
            names.append(name)
        run(["-delay", str(delay), "-loop", "0"] + names + ["-layers", "Optimize", out])


def main():
    os.makedirs(OUT, exist_ok=True)
    write_animation(resetting_frame, 24, "200x130", 6, os.path.join(OUT, "StandarReseting.gif"))
    write_animation(progress_frame, 30, "360x10", 4, os.path.join(OUT, "ResetingProgress.gif"))


if __name__ == "__main__":
    main()
