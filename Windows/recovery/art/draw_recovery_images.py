#!/usr/bin/env python3
"""Draws the one-click recovery pictures of the skin.

Run from anywhere: python3 Windows/recovery/art/draw_recovery_images.py
Writes into resources/skin/images/RecoveryModule/: the wait animation "waiting.gif" (69 x 69,
drawn with ImageMagick's convert at four times the size and scaled down) and the four result
pictures (68 x 68 SVG) that the style sheet picks by the pages' properties.
"""
import math
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "resources", "skin", "images", "RecoveryModule"))

ACCENT = "#207CFB"
TRACK = "#E3EDFD"
PALE = "#EAF3FF"
DISC = "#F2F7FF"
WARN = "#F15B5B"

GIF_SIZE = 69
SCALE = 4
FRAMES = 24
FRAME_DELAY = 4          # hundredths of a second: one turn in about a second


def run(args):
    subprocess.run(["convert"] + args, check=True)


def arc_path(cx, cy, r, start_deg, sweep_deg):
    a0 = math.radians(start_deg)
    a1 = math.radians(start_deg + sweep_deg)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if sweep_deg > 180 else 0
    return f"M {x0:.2f},{y0:.2f} A {r:.2f},{r:.2f} 0 {large},1 {x1:.2f},{y1:.2f}"


def phone_mvg(cx, cy, s):
    """A small phone outline with three waiting dots on its screen, centred on (cx, cy)."""
    w, h = 18 * s, 30 * s
    x0, y0 = cx - w / 2, cy - h / 2
    return "\n".join([
        f"fill white stroke '{ACCENT}' stroke-width {2.2 * s:.1f}",
        f"roundrectangle {x0:.1f},{y0:.1f} {x0 + w:.1f},{y0 + h:.1f} {3.5 * s:.1f},{3.5 * s:.1f}",
        f"fill '{PALE}' stroke none",
        f"rectangle {x0 + 3 * s:.1f},{y0 + 5 * s:.1f} {x0 + w - 3 * s:.1f},{y0 + h - 6 * s:.1f}",
        f"fill '{ACCENT}' stroke none",
        f"circle {cx:.1f},{y0 + h - 3 * s:.1f} {cx + 1.1 * s:.1f},{y0 + h - 3 * s:.1f}",
    ] + [
        f"circle {cx + dx * s:.1f},{cy - 1.5 * s:.1f} {cx + (dx + 1.3) * s:.1f},{cy - 1.5 * s:.1f}"
        for dx in (-4, 0, 4)
    ])


def draw_waiting(path):
    size = GIF_SIZE * SCALE
    c = size / 2
    r = 30.5 * SCALE
    with tempfile.TemporaryDirectory() as tmp:
        frames = []
        for i in range(FRAMES):
            start = -90 + i * 360 / FRAMES
            mvg = "\n".join([
                "stroke-linecap round",
                "stroke-linejoin round",
                f"fill none stroke '{TRACK}' stroke-width {4.5 * SCALE}",
                f"circle {c},{c} {c + r},{c}",
                f"fill none stroke '{ACCENT}' stroke-width {4.5 * SCALE}",
                f"path '{arc_path(c, c, r, start, 100)}'",
                phone_mvg(c, c, SCALE),
            ])
            frame = os.path.join(tmp, f"f{i:02d}.png")
            run(["-size", f"{size}x{size}", "xc:white", "-draw", mvg,
                 "-filter", "Lanczos", "-resize", f"{GIF_SIZE}x{GIF_SIZE}", frame])
            frames.append(frame)
        # The page is white: frames are opaque, so the scaled edges stay smooth.
        run(["-delay", str(FRAME_DELAY), "-loop", "0"] + frames + ["-layers", "Optimize", path])


PHONE_SVG = """  <rect x="21" y="13" width="22" height="38" rx="5" fill="#FFFFFF" stroke="{accent}" stroke-width="2.4"/>
  <rect x="25" y="19" width="14" height="24" rx="1.5" fill="{pale}"/>
  <circle cx="32" cy="47" r="1.3" fill="{accent}"/>"""

# Screen glyphs: entering shows the cable plug of recovery mode, leaving shows the home screen.
ENTER_GLYPH = """  <path d="M32 22v4M29 26h6v5a3 3 0 0 1-6 0z" fill="none" stroke="{accent}" stroke-width="1.8" stroke-linejoin="round" stroke-linecap="round"/>
  <path d="M32 34v5" stroke="{accent}" stroke-width="1.8" stroke-linecap="round"/>"""
EXIT_GLYPH = """  <rect x="27" y="23" width="4" height="4" rx="1" fill="{accent}"/>
  <rect x="33" y="23" width="4" height="4" rx="1" fill="{accent}"/>
  <rect x="27" y="29" width="4" height="4" rx="1" fill="{accent}"/>
  <rect x="33" y="29" width="4" height="4" rx="1" fill="{accent}"/>
  <rect x="27" y="35" width="4" height="4" rx="1" fill="{accent}" opacity="0.45"/>
  <rect x="33" y="35" width="4" height="4" rx="1" fill="{accent}" opacity="0.45"/>"""

SUCCESS_BADGE = """  <circle cx="47" cy="47" r="12" fill="{accent}" stroke="#FFFFFF" stroke-width="3"/>
  <path d="M41.5 47.2l3.8 3.8 7-7.5" fill="none" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>"""
FAILURE_BADGE = """  <circle cx="47" cy="47" r="12" fill="{warn}" stroke="#FFFFFF" stroke-width="3"/>
  <path d="M43 43l8 8M51 43l-8 8" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round"/>"""


def result_svg(glyph, badge):
    body = "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="68" height="68" viewBox="0 0 68 68">',
        '  <circle cx="34" cy="32" r="30" fill="{disc}"/>',
        PHONE_SVG, glyph, badge,
        "</svg>", ""])
    return body.format(accent=ACCENT, pale=PALE, disc=DISC, warn=WARN)


def main():
    os.makedirs(OUT, exist_ok=True)
    draw_waiting(os.path.join(OUT, "waiting.gif"))
    pictures = {
        "enter_success.svg": (ENTER_GLYPH, SUCCESS_BADGE),
        "enter_fail.svg": (ENTER_GLYPH, FAILURE_BADGE),
        "exit_success.svg": (EXIT_GLYPH, SUCCESS_BADGE),
        "exit_fail.svg": (EXIT_GLYPH, FAILURE_BADGE),
    }
    for name, (glyph, badge) in pictures.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(result_svg(glyph, badge))
    print("written to", OUT)


if __name__ == "__main__":
    main()
