#!/usr/bin/env python3
"""Draws the pictures of the repair module's two mode tiles.

Run from anywhere: python3 Windows/repair/art/draw_mode_choice.py
Writes standard_repair.svg and advanced_repair.svg into resources/skin/images/RepairModule/.
Each is 200 x 170: a phone on a soft halo, a tool on its screen and a badge that tells what
happens to the data (kept: a shield with a tick; erased: a bin).
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "resources", "skin", "images", "RepairModule"))

ACCENT = "#207CFB"
ACCENT_LIGHT = "#5A9DFC"
SCREEN = "#EAF3FF"
HALO = "#F2F7FF"
SHADOW = "#E8EEF7"
WARN = "#FF8A3D"


def phone():
    return [
        f'<ellipse cx="100" cy="158" rx="66" ry="6" fill="{SHADOW}"/>',
        f'<circle cx="100" cy="84" r="68" fill="{HALO}"/>',
        f'<rect x="72" y="24" width="56" height="114" rx="11" fill="#FFFFFF" stroke="{ACCENT}" stroke-width="3"/>',
        f'<rect x="79.5" y="37" width="41" height="86" rx="3" fill="{SCREEN}"/>',
        f'<rect x="92" y="29.5" width="16" height="3" rx="1.5" fill="{ACCENT}"/>',
        f'<circle cx="100" cy="130.5" r="2.6" fill="{ACCENT}"/>',
    ]


def gear(cx, cy, radius, colour):
    parts = []
    for k in range(8):
        angle = k * 45
        x = cx + (radius + 1.5) * math.cos(math.radians(angle))
        y = cy + (radius + 1.5) * math.sin(math.radians(angle))
        parts.append(f'<rect x="{x - 3:.1f}" y="{y - 3:.1f}" width="6" height="6" rx="1.2" fill="{colour}" '
                     f'transform="rotate({angle} {x:.1f} {y:.1f})"/>')
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="{radius}" fill="{colour}"/>')
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="{radius * 0.42:.1f}" fill="{SCREEN}"/>')
    return parts


def wrench(cx, cy):
    """A spanner across the screen, head up and to the right."""
    return [
        f'<g transform="rotate(45 {cx} {cy})">',
        f'<rect x="{cx - 4}" y="{cy - 6}" width="8" height="34" rx="4" fill="{ACCENT}"/>',
        f'<circle cx="{cx}" cy="{cy - 12}" r="11" fill="{ACCENT}"/>',
        f'<rect x="{cx - 4}" y="{cy - 26}" width="8" height="12" rx="1" fill="{SCREEN}"/>',
        '</g>',
    ]


def shield_badge(cx, cy):
    return [
        f'<circle cx="{cx}" cy="{cy}" r="19" fill="{ACCENT}" stroke="#FFFFFF" stroke-width="3"/>',
        f'<path d="M {cx} {cy - 11} L {cx + 9} {cy - 7.5} L {cx + 9} {cy - 1} '
        f'C {cx + 9} {cy + 5.5} {cx + 5} {cy + 9.5} {cx} {cy + 11.5} '
        f'C {cx - 5} {cy + 9.5} {cx - 9} {cy + 5.5} {cx - 9} {cy - 1} L {cx - 9} {cy - 7.5} Z" fill="#FFFFFF"/>',
        f'<path d="M {cx - 4.5} {cy} L {cx - 1} {cy + 3.5} L {cx + 5} {cy - 3.5}" fill="none" '
        f'stroke="{ACCENT}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>',
    ]


def bin_badge(cx, cy):
    return [
        f'<circle cx="{cx}" cy="{cy}" r="19" fill="{WARN}" stroke="#FFFFFF" stroke-width="3"/>',
        f'<rect x="{cx - 9}" y="{cy - 8}" width="18" height="3" rx="1.5" fill="#FFFFFF"/>',
        f'<rect x="{cx - 3.5}" y="{cy - 11}" width="7" height="3" rx="1" fill="#FFFFFF"/>',
        f'<path d="M {cx - 7} {cy - 4} L {cx + 7} {cy - 4} L {cx + 5.8} {cy + 10} '
        f'Q {cx + 5.6} {cy + 11.5} {cx + 4} {cy + 11.5} L {cx - 4} {cy + 11.5} '
        f'Q {cx - 5.6} {cy + 11.5} {cx - 5.8} {cy + 10} Z" fill="#FFFFFF"/>',
        f'<rect x="{cx - 3.2}" y="{cy - 1}" width="1.6" height="9" rx="0.8" fill="{WARN}"/>',
        f'<rect x="{cx + 1.6}" y="{cy - 1}" width="1.6" height="9" rx="0.8" fill="{WARN}"/>',
    ]


def svg(parts):
    body = "\n  ".join(parts)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="170" viewBox="0 0 200 170">\n  '
            + body + "\n</svg>\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    standard = phone() + wrench(100, 80) + shield_badge(131, 121)
    advanced = phone() + gear(95, 70, 10, ACCENT) + gear(109, 93, 7.5, ACCENT_LIGHT) + bin_badge(131, 121)
    for name, parts in (("standard_repair.svg", standard), ("advanced_repair.svg", advanced)):
        with open(os.path.join(OUT, name), "w") as f:
            f.write(svg(parts))


if __name__ == "__main__":
    main()
