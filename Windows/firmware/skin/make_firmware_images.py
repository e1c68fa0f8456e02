#!/usr/bin/env python3
"""Draws the firmware step's pictures into the skin: the status pictures and the stop button as
SVG, the search, downloading and stopping animations as GIF (frames rendered by ImageMagick's
`convert`). Run from anywhere: python3 make_firmware_images.py [skin images folder]."""
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..", "resources", "skin", "images")
OUT = os.path.join(os.path.abspath(OUT), "FirmwareControl")

ACCENT = "#207CFB"
ACCENT_DARK = "#1766D6"
ACCENT_LIGHT = "#EEF4FF"
ACCENT_SOFT = "#A9C9FB"
GREY = "#B8C0CC"
GREY_LIGHT = "#F3F5F8"
INK = "#1F2329"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def phone(x, y, w, h, stroke, fill):
    return (f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="10" ry="10" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="3"/>\n'
            f'  <line x1="{x + w / 2 - 8}" y1="{y + 8}" x2="{x + w / 2 + 8}" y2="{y + 8}" stroke="{stroke}" '
            f'stroke-width="3" stroke-linecap="round"/>\n')


def gear(cx, cy, r, color, angle=0.0):
    """A small gear: eight teeth around a ring, drawn as lines so any renderer gets it right."""
    parts = [f'  <circle cx="{cx}" cy="{cy}" r="{r + 5}" fill="#FFFFFF" stroke="none"/>\n']
    for i in range(8):
        a = math.radians(angle + i * 45)
        x1, y1 = cx + math.cos(a) * (r - 1), cy + math.sin(a) * (r - 1)
        x2, y2 = cx + math.cos(a) * (r + 3), cy + math.sin(a) * (r + 3)
        parts.append(f'  <line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="{color}" '
                     f'stroke-width="4" stroke-linecap="round"/>\n')
    parts.append(f'  <circle cx="{cx}" cy="{cy}" r="{r - 1}" fill="{color}" stroke="none"/>\n')
    parts.append(f'  <circle cx="{cx}" cy="{cy}" r="{r / 2.6:.2f}" fill="#FFFFFF" stroke="none"/>\n')
    return "".join(parts)


def package(x, y, w, h, stroke, fill, dashed=False):
    dash = ' stroke-dasharray="6 4"' if dashed else ""
    return (f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" ry="6" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="3"{dash}/>\n'
            f'  <line x1="{x}" y1="{y + 13}" x2="{x + w}" y2="{y + 13}" stroke="{stroke}" stroke-width="3"{dash}/>\n')


def status_picture(kind, advanced):
    body = phone(58, 20, 58, 110, ACCENT if kind != "none" else GREY,
                 ACCENT_LIGHT if kind != "none" else GREY_LIGHT)
    px, py, pw, ph = 126, 62, 56, 48
    if kind == "available":
        body += package(px, py, pw, ph, ACCENT, "#FFFFFF")
        cx = px + pw / 2
        body += (f'  <line x1="{cx}" y1="{py + 20}" x2="{cx}" y2="{py + 40}" stroke="{ACCENT}" stroke-width="4" '
                 f'stroke-linecap="round"/>\n'
                 f'  <polyline points="{cx - 8},{py + 32} {cx},{py + 40} {cx + 8},{py + 32}" fill="none" '
                 f'stroke="{ACCENT}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>\n')
    elif kind == "ready":
        body += package(px, py, pw, ph, ACCENT, "#FFFFFF")
        bx, by = px + pw - 2, py + 2
        body += (f'  <circle cx="{bx}" cy="{by}" r="15" fill="{ACCENT}" stroke="#FFFFFF" stroke-width="3"/>\n'
                 f'  <polyline points="{bx - 7},{by} {bx - 2},{by + 5} {bx + 7},{by - 5}" fill="none" '
                 f'stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>\n')
    else:
        body += package(px, py, pw, ph, GREY, "#FFFFFF", dashed=True)
        cx, cy = px + pw / 2, py + 30
        body += (f'  <line x1="{cx - 8}" y1="{cy - 8}" x2="{cx + 8}" y2="{cy + 8}" stroke="{GREY}" '
                 f'stroke-width="4" stroke-linecap="round"/>\n'
                 f'  <line x1="{cx + 8}" y1="{cy - 8}" x2="{cx - 8}" y2="{cy + 8}" stroke="{GREY}" '
                 f'stroke-width="4" stroke-linecap="round"/>\n')
    if advanced:
        body += gear(60, 24, 11, ACCENT_DARK if kind != "none" else GREY)
    return svg(220, 150, body)


def search_frame(i, n, advanced):
    body = f'  <rect x="0" y="0" width="220" height="150" fill="#FFFFFF" stroke="none"/>\n'
    body += phone(81, 20, 58, 110, ACCENT, ACCENT_LIGHT)
    # Three lines of "content" on the screen that the glass passes over.
    for k, width in enumerate((30, 22, 26)):
        body += (f'  <line x1="{96}" y1="{58 + k * 14}" x2="{96 + width}" y2="{58 + k * 14}" stroke="{ACCENT_SOFT}" '
                 f'stroke-width="5" stroke-linecap="round"/>\n')
    a = 2 * math.pi * i / n
    cx, cy = 110 + math.cos(a) * 26, 72 + math.sin(a) * 20
    hx, hy = cx + 15, cy + 15
    body += (f'  <line x1="{hx:.2f}" y1="{hy:.2f}" x2="{hx + 13:.2f}" y2="{hy + 13:.2f}" stroke="{ACCENT_DARK}" '
             f'stroke-width="7" stroke-linecap="round"/>\n'
             f'  <circle cx="{cx:.2f}" cy="{cy:.2f}" r="17" fill="#FFFFFF" fill-opacity="0.55" stroke="{ACCENT_DARK}" '
             f'stroke-width="5"/>\n')
    if advanced:
        body += gear(83, 24, 11, ACCENT_DARK, angle=360.0 * i / n / 2)
    return svg(220, 150, body)


def downloading_frame(i, n):
    body = f'  <rect x="0" y="0" width="245" height="160" fill="#FFFFFF" stroke="none"/>\n'
    # Cloud above the percentage, tray below it.
    for cx, cy, r in ((98, 52, 20), (124, 40, 26), (150, 54, 18)):
        body += f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{ACCENT_LIGHT}" stroke="{ACCENT}" stroke-width="3"/>\n'
    body += f'  <rect x="80" y="50" width="88" height="22" rx="11" ry="11" fill="{ACCENT_LIGHT}" stroke="none"/>\n'
    body += f'  <line x1="89" y1="72" x2="159" y2="72" stroke="{ACCENT}" stroke-width="3" stroke-linecap="round"/>\n'
    body += f'  <circle cx="98" cy="52" r="18.5" fill="{ACCENT_LIGHT}" stroke="none"/>\n'
    body += f'  <circle cx="124" cy="40" r="24.5" fill="{ACCENT_LIGHT}" stroke="none"/>\n'
    body += f'  <circle cx="150" cy="54" r="16.5" fill="{ACCENT_LIGHT}" stroke="none"/>\n'
    # The arrow falls through the cloud, again and again.
    t = i / n
    ay = 34 + t * 22
    body += (f'  <line x1="124" y1="{ay - 14:.2f}" x2="124" y2="{ay + 8:.2f}" stroke="{ACCENT}" stroke-width="5" '
             f'stroke-linecap="round"/>\n'
             f'  <polyline points="115,{ay:.2f} 124,{ay + 9:.2f} 133,{ay:.2f}" fill="none" stroke="{ACCENT}" '
             f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n')
    body += (f'  <polyline points="92,130 92,140 156,140 156,130" fill="none" stroke="{ACCENT_SOFT}" '
             f'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>\n')
    for k in range(3):
        on = (i // 3) % 3 == k
        body += f'  <circle cx="{112 + k * 12}" cy="{151}" r="3" fill="{ACCENT if on else ACCENT_SOFT}" stroke="none"/>\n'
    return svg(245, 160, body)


def stopping_frame(i, n):
    width, height, step = 852, 8, 16
    body = f'  <rect x="0" y="0" width="{width}" height="{height}" fill="#FFFFFF" stroke="none"/>\n'
    body += f'  <rect x="0" y="0" width="{width}" height="{height}" rx="4" ry="4" fill="#E6EBF2" stroke="none"/>\n'
    offset = step * i / n
    x = -step * 2 + offset
    while x < width + step:
        body += (f'  <polygon points="{x:.2f},{height} {x + 6:.2f},0 {x + 12:.2f},0 {x + 6:.2f},{height}" '
                 f'fill="{ACCENT_SOFT}" stroke="none"/>\n')
        x += step
    # Round the ends off again over the stripes.
    body += (f'  <rect x="-4" y="-4" width="{width + 8}" height="{height + 8}" rx="8" ry="8" fill="none" '
             f'stroke="#FFFFFF" stroke-width="8"/>\n')
    return svg(width, height, body)


def stop_button(state):
    ring = {"normal": GREY, "hover": ACCENT, "disabled": "#DDE1E8"}[state]
    square = {"normal": "#8A93A3", "hover": ACCENT, "disabled": "#DDE1E8"}[state]
    return svg(22, 22, f'  <circle cx="11" cy="11" r="9.5" fill="#FFFFFF" stroke="{ring}" stroke-width="1.5"/>\n'
                       f'  <rect x="7.5" y="7.5" width="7" height="7" rx="1.5" ry="1.5" fill="{square}" stroke="none"/>\n')


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def gif(name, frames, delay):
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for k, frame in enumerate(frames):
            src = os.path.join(tmp, f"f{k:02d}.svg")
            with open(src, "w") as f:
                f.write(frame)
            png = os.path.join(tmp, f"f{k:02d}.png")
            subprocess.run(["convert", "-background", "#FFFFFF", src, "-flatten", png], check=True)
            pngs.append(png)
        subprocess.run(["convert", "-delay", str(delay), "-loop", "0", *pngs, "-layers", "Optimize",
                        os.path.join(OUT, name)], check=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    for kind, type_name in (("available", "notDownload"), ("ready", "finishDownload"), ("none", "notFirmware")):
        write(f"standard_{type_name}.svg", status_picture(kind, advanced=False))
        write(f"advanced_{type_name}.svg", status_picture(kind, advanced=True))
    for state in ("normal", "hover", "disabled"):
        write(f"stop_{state}.svg", stop_button(state))
    gif("standardSearch.gif", [search_frame(i, 16, False) for i in range(16)], 7)
    gif("advancedSearch.gif", [search_frame(i, 16, True) for i in range(16)], 7)
    gif("downloadingFirmware.gif", [downloading_frame(i, 12) for i in range(12)], 8)
    gif("stoping.gif", [stopping_frame(i, 8) for i in range(8)], 6)


if __name__ == "__main__":
    main()
