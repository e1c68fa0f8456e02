#!/usr/bin/env python3
"""Draws the standard-reset pictures of the skin with ImageMagick's convert.

Run from anywhere: python3 Windows/reset/art/draw_reset_images.py
Writes into resources/skin/images/ResetModule/. Needs convert with pango and the DejaVu Sans
and Droid Sans Fallback fonts (Arabic and CJK captions).
"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "resources", "skin", "images", "ResetModule"))

ACCENT = "#207CFB"
ACCENT_SOFT = "#D6E6FE"
INK = "#1F2329"
LINE = "#5B6B84"
PALE = "#EAF2FF"
GREY = "#B8C2D3"
CARD = "#F5F8FE"
WARN = "#F5574B"

GIF_SIZE = "200x130"


def run(args, attempts=1):
    for attempt in range(attempts):
        result = subprocess.run(["convert"] + args)
        if result.returncode == 0:
            return
    raise subprocess.CalledProcessError(result.returncode, ["convert"] + args)


def draw(size, mvg, out, background="none"):
    run(["-size", size, "xc:" + background, "-draw", mvg, out])


def mvg(*parts):
    return "\n".join(["stroke-linejoin round", "stroke-linecap round"] + list(parts))


# ---- the connection scene: a computer, a cable and a phone ---------------------------------

def computer():
    return mvg(
        f"fill white stroke '{LINE}' stroke-width 3",
        "roundrectangle 14,22 104,84 6,6",
        f"fill '{PALE}' stroke none",
        "rectangle 21,29 97,77",
        f"fill '{LINE}' stroke none",
        "polygon 52,86 66,86 70,98 48,98",
        f"fill none stroke '{LINE}' stroke-width 4",
        "line 38,99 80,99",
    )


def phone(screen=PALE, frame=LINE):
    return mvg(
        f"fill white stroke '{frame}' stroke-width 3",
        "roundrectangle 147,22 183,94 7,7",
        f"fill '{screen}' stroke none",
        "roundrectangle 152,31 178,85 2,2",
        f"fill none stroke '{frame}' stroke-width 2",
        "line 161,27 169,27",
    )


CABLE_TO_PHONE = "M 104,66 L 124,66 Q 130,66 130,72 L 130,112 Q 130,118 136,118 L 159,118 Q 165,118 165,112 L 165,95"
# Corners of the cable, for dots that run along it.
CABLE_POINTS = [(104, 66), (130, 66), (130, 118), (165, 118), (165, 95)]


def cable(colour, path=CABLE_TO_PHONE, width=3):
    return mvg(f"fill none stroke '{colour}' stroke-width {width}", f"path '{path}'")


def point_along(points, t):
    """The point at fraction t of the polyline's length."""
    lengths = [abs(b[0] - a[0]) + abs(b[1] - a[1]) for a, b in zip(points, points[1:])]
    at = t * sum(lengths)
    for (a, b), length in zip(zip(points, points[1:]), lengths):
        if at <= length:
            f = at / length if length else 0
            return a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f
        at -= length
    return points[-1]


def write_gif(frames, delay, out):
    with tempfile.TemporaryDirectory() as tmp:
        names = []
        for i, frame in enumerate(frames):
            name = os.path.join(tmp, f"f{i:02d}.png")
            draw(GIF_SIZE, frame, name, background="white")
            names.append(name)
        run(["-delay", str(delay), "-loop", "0"] + names + ["-layers", "Optimize", out])


def disconnected_frames():
    frames = []
    for lift in (0, 1, 2, 3, 4, 3, 2, 1):
        yp = 112 - lift
        path = f"M 104,66 L 124,66 Q 130,66 130,72 L 130,112 Q 130,118 136,118 L 159,118 Q 165,118 165,{yp}"
        plug = mvg(
            f"fill '{GREY}' stroke none",
            f"roundrectangle 160,{yp - 10} 170,{yp} 2,2",
            f"fill '{LINE}' stroke none",
            f"rectangle 162,{yp - 14} 168,{yp - 10}",
        )
        # A struck-through link on the screen: nothing is connected.
        screen = mvg(
            f"fill none stroke '{GREY}' stroke-width 3",
            "circle 165,57 165,67",
            "line 158,64 172,50",
        )
        frames.append("\n".join([computer(), phone(), cable(GREY, path), plug, screen]))
    return frames


def connecting_frames():
    frames = []
    count = 12
    for i in range(count):
        parts = [computer(), phone(), cable(GREY)]
        for k in range(3):
            t = ((i / count) + k / 3.0) % 1.0
            x, y = point_along(CABLE_POINTS, t)
            parts.append(mvg(f"fill '{ACCENT}' stroke none", f"circle {x:.1f},{y:.1f} {x + 3:.1f},{y:.1f}"))
        # Waiting dots on the screen, lit one after the other.
        for k in range(3):
            colour = ACCENT if (i // 4) == k else ACCENT_SOFT
            cx = 157 + k * 8
            parts.append(mvg(f"fill '{colour}' stroke none", f"circle {cx},58 {cx + 2.5},58"))
        frames.append("\n".join(parts))
    return frames


def mix(colour, weight):
    """colour mixed with white; weight 1 is the colour itself."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    r, g, b = (round(255 - (255 - c) * weight) for c in (r, g, b))
    return f"#{r:02X}{g:02X}{b:02X}"


def connected_frames():
    frames = []
    count = 10
    for i in range(count):
        parts = []
        grow = i / (count - 1)
        if i < count - 2:
            ring = mix(ACCENT, 0.55 * (1 - grow))
            pad = 3 + 10 * grow
            parts.append(mvg(f"fill none stroke '{ring}' stroke-width 2",
                             f"roundrectangle {147 - pad:.1f},{22 - pad:.1f} {183 + pad:.1f},{94 + pad:.1f} 10,10"))
        parts += [computer(), phone(), cable(ACCENT)]
        parts.append(mvg(f"fill '{ACCENT}' stroke none", "circle 165,58 165,69",
                         "fill none stroke white stroke-width 3", "polyline 159.5,58.5 163.5,62.5 171,54.5"))
        frames.append("\n".join(parts))
    return frames


# ---- still pictures -----------------------------------------------------------------------

def success_picture(out):
    parts = [
        mvg(f"fill '{PALE}' stroke none", "circle 100,65 100,5"),
        mvg(f"fill white stroke '{LINE}' stroke-width 3", "roundrectangle 78,14 122,114 9,9",
            f"fill '{PALE}' stroke none", "roundrectangle 84,25 116,104 3,3",
            f"fill none stroke '{LINE}' stroke-width 2", "line 94,19 106,19"),
        mvg(f"fill '{ACCENT}' stroke white stroke-width 3", "circle 122,92 122,110",
            "fill none stroke white stroke-width 4", "polyline 113,92 119.5,98.5 131,86.5"),
        mvg(f"fill '{ACCENT}' stroke none", "circle 56,34 56,37", "circle 148,28 148,30.5", "circle 152,62 152,64"),
    ]
    draw("200x130", "\n".join(parts), out)


def device_icon(out):
    with tempfile.TemporaryDirectory() as tmp:
        big = os.path.join(tmp, "icon.png")
        draw("40x64", mvg(f"fill none stroke '{LINE}' stroke-width 5", "roundrectangle 4,3 36,61 8,8",
                          f"fill '{LINE}' stroke none", "circle 20,52 20,55"), big)
        run([big, "-resize", "10x16", out])


def number_badge(n, out):
    with tempfile.TemporaryDirectory() as tmp:
        big = os.path.join(tmp, "badge.png")
        run(["-size", "80x80", "xc:none", "-draw", mvg(f"fill '{ACCENT}' stroke none", "circle 40,40 40,2"),
             "-font", "DejaVu-Sans-Bold", "-pointsize", "50", "-fill", "white", "-gravity", "center",
             "-annotate", "+0+2", str(n), big])
        run([big, "-resize", "20x20", out])


def step_backdrop():
    return mvg(f"fill '{CARD}' stroke none", "circle 85,85 85,5")


def step_unlock(out):
    parts = [
        step_backdrop(),
        mvg(f"fill white stroke '{LINE}' stroke-width 4", "roundrectangle 55,22 115,148 11,11",
            f"fill '{PALE}' stroke none", "roundrectangle 62,36 108,134 4,4",
            f"fill none stroke '{LINE}' stroke-width 3", "line 78,29 92,29"),
        # An open padlock: the shackle lifted off to the right.
        mvg(f"fill none stroke '{ACCENT}' stroke-width 5", "path 'M 76,80 L 76,70 Q 76,58 87,58 Q 98,58 98,68'"),
        mvg(f"fill '{ACCENT}' stroke none", "roundrectangle 69,80 101,106 4,4",
            "fill white stroke none", "circle 85,91 85,95", "rectangle 83.5,92 86.5,100"),
    ]
    draw("170x170", "\n".join(parts), out)


def step_port(out):
    parts = [
        step_backdrop(),
        # The side of a computer with two ports.
        mvg(f"fill white stroke '{LINE}' stroke-width 4", "roundrectangle 36,40 78,136 6,6",
            f"fill '{LINE}' stroke none", "rectangle 50,62 64,68", "rectangle 50,104 64,110"),
        # The plug moves from the upper port to the lower one.
        mvg(f"fill none stroke '{GREY}' stroke-width 4", "path 'M 132,52 L 100,52'",
            f"fill '{GREY}' stroke none", "roundrectangle 84,45 102,59 2,2", "rectangle 78,49 84,55"),
        mvg(f"fill none stroke '{ACCENT}' stroke-width 4", "path 'M 132,107 L 100,107'",
            f"fill '{ACCENT}' stroke none", "roundrectangle 84,100 102,114 2,2", "rectangle 78,104 84,110"),
        mvg(f"fill none stroke '{ACCENT}' stroke-width 3 stroke-dasharray 5 5",
            "path 'M 118,62 Q 134,78 118,94'"),
        mvg(f"fill '{ACCENT}' stroke none", "polygon 112,90 124,92 116,101"),
    ]
    draw("170x170", "\n".join(parts), out)


def step_cable(out):
    parts = [
        step_backdrop(),
        # A coiled new cable with a plug at each end.
        mvg(f"fill none stroke '{ACCENT}' stroke-width 5",
            "path 'M 50,122 Q 50,96 72,96 Q 98,96 98,76 Q 98,56 76,56 Q 56,56 60,76 Q 64,96 90,100 Q 120,104 120,72 L 120,50'"),
        mvg(f"fill '{ACCENT}' stroke none", "roundrectangle 112,34 128,52 3,3", f"fill '{LINE}' stroke none",
            "rectangle 115,26 125,34"),
        mvg(f"fill '{ACCENT}' stroke none", "roundrectangle 42,120 58,138 3,3", f"fill '{LINE}' stroke none",
            "rectangle 45,138 55,146"),
        # Sparkles: the cable is new.
        mvg(f"fill '{ACCENT}' stroke none",
            "polygon 136,88 139,96 147,99 139,102 136,110 133,102 125,99 133,96",
            "polygon 38,50 40,55 45,57 40,59 38,64 36,59 31,57 36,55"),
    ]
    draw("170x170", "\n".join(parts), out)


# ---- the failure picture: the manual reset on the device, per language ----------------------

# Captions of the three manual steps, in the order shown.
CAPTIONS = {
    "English": ["Open Settings on the device", "Go to General > Transfer or Reset",
                "Tap Erase All Content and Settings"],
    "German": ["Öffnen Sie die Einstellungen auf dem Gerät", "Gehen Sie zu Allgemein > Übertragen/Zurücksetzen",
               "Tippen Sie auf Alle Inhalte und Einstellungen löschen"],
    "Arabic": ["افتح الإعدادات على الجهاز", "انتقل إلى عام ثم النقل أو إعادة التعيين",
               "اضغط على مسح كل المحتوى والإعدادات"],
    "French": ["Ouvrez Réglages sur l’appareil", "Allez dans Général > Transférer ou réinitialiser",
               "Touchez Effacer contenu et réglages"],
    "Spanish": ["Abra Ajustes en el dispositivo", "Vaya a General > Transferir o restablecer",
                "Toque Borrar contenidos y ajustes"],
    "Italian": ["Apri Impostazioni sul dispositivo", "Vai in Generali > Trasferisci o inizializza",
                "Tocca Inizializza contenuti e impostazioni"],
    "Dutch": ["Open Instellingen op het apparaat", "Ga naar Algemeen > Zet over of stel opnieuw in",
              "Tik op Wis alle inhoud en instellingen"],
    "Portuguese": ["Abra Ajustes no dispositivo", "Vá em Geral > Transferir ou Redefinir",
                   "Toque em Apagar Conteúdo e Ajustes"],
    "Chinese": ["打开设备上的“设置”", "前往“通用” > “传输或还原”", "轻点“抹掉所有内容和设置”"],
    "ChineseTW": ["開啟裝置上的「設定」", "前往「一般」 > 「移轉或重置」", "點一下「清除所有內容和設定」"],
    "Japanese": ["デバイスで「設定」を開く", "「一般」 > 「転送またはリセット」へ", "「すべてのコンテンツと設定を消去」をタップ"],
}
CJK = {"Chinese", "ChineseTW", "Japanese"}

CARD_W, CARD_H, CARD_GAP = 192, 252, 28


def mini_phone(x, y, screen):
    """A 64 x 118 phone at (x, y) whose screen shows one step of the menu."""
    parts = [mvg(f"fill white stroke '{LINE}' stroke-width 3",
                 f"roundrectangle {x},{y} {x + 64},{y + 118} 9,9",
                 f"fill '{PALE}' stroke none", f"roundrectangle {x + 5},{y + 12} {x + 59},{y + 106} 3,3",
                 f"fill none stroke '{LINE}' stroke-width 2", f"line {x + 26},{y + 6} {x + 38},{y + 6}")]
    sx, sy = x + 5, y + 12
    if screen == 1:
        # Home screen: a grid of apps, the settings app marked.
        for row in range(4):
            for col in range(3):
                ax, ay = sx + 5 + col * 16, sy + 6 + row * 20
                colour = ACCENT if (row, col) == (1, 1) else GREY
                parts.append(mvg(f"fill '{colour}' stroke none", f"roundrectangle {ax},{ay} {ax + 12},{ay + 12} 3,3"))
        gx, gy = sx + 27, sy + 32
        parts.append(mvg("fill none stroke white stroke-width 2", f"circle {gx},{gy} {gx + 3},{gy}"))
    else:
        # A settings list; the row to tap is marked.
        marked = 2 if screen == 2 else 4
        for row in range(5):
            ry = sy + 8 + row * 17
            if row == marked:
                colour = ACCENT if screen == 2 else WARN
                parts.append(mvg(f"fill '{colour}' stroke none", f"roundrectangle {sx + 3},{ry - 3} {sx + 51},{ry + 11} 3,3",
                                 "fill white stroke none", f"roundrectangle {sx + 8},{ry + 2} {sx + 38},{ry + 6} 2,2"))
            else:
                parts.append(mvg(f"fill white stroke none", f"roundrectangle {sx + 3},{ry - 3} {sx + 51},{ry + 11} 3,3",
                                 f"fill '{GREY}' stroke none", f"roundrectangle {sx + 8},{ry + 2} {sx + 34},{ry + 6} 2,2",
                                 f"fill none stroke '{GREY}' stroke-width 1.5",
                                 f"polyline {sx + 44},{ry + 1} {sx + 47},{ry + 4} {sx + 44},{ry + 7}"))
    return "\n".join(parts)


def escape_markup(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def caption_image(text, language, out):
    font = "Droid Sans Fallback" if language in CJK else "DejaVu Sans"
    markup = f'<span font="{font} 10" foreground="{INK}">{escape_markup(text)}</span>'
    run(["-background", "none", "-density", "96", "-size", "164x", "-define", "pango:align=center",
         "pango:" + markup, out], attempts=3)  # pango now and then aborts at exit


def fail_picture(language, out):
    captions = CAPTIONS[language]
    # Right to left: the first step stands at the right.
    order = [2, 1, 0] if language == "Arabic" else [0, 1, 2]
    with tempfile.TemporaryDirectory() as tmp:
        cards = []
        for slot, step in enumerate(order):
            x = slot * (CARD_W + CARD_GAP)
            cards.append(mvg(f"fill '{CARD}' stroke none", f"roundrectangle {x},4 {x + CARD_W},{4 + CARD_H} 12,12"))
            cards.append(mini_phone(x + 64, 20, step + 1))
            bx, by = x + CARD_W // 2, 156
            cards.append(mvg(f"fill '{ACCENT}' stroke none", f"circle {bx},{by} {bx},{by - 11}"))
        base = os.path.join(tmp, "base.png")
        draw("632x260", "\n".join(cards), base)
        args = [base]
        for slot, step in enumerate(order):
            x = slot * (CARD_W + CARD_GAP)
            bx = x + CARD_W // 2
            number = os.path.join(tmp, f"n{step}.png")
            run(["-background", "none", "-font", "DejaVu-Sans-Bold", "-pointsize", "14", "-fill", "white",
                 "label:" + str(step + 1), number])
            text = os.path.join(tmp, f"t{step}.png")
            caption_image(captions[step], language, text)
            args += [number, "-gravity", "center", "-geometry", f"{bx - 316:+d}{156 - 130:+d}", "-composite"]
            args += [text, "-gravity", "north", "-geometry", f"{bx - 316:+d}+178", "-composite"]
        run(args + [out])


def main():
    os.makedirs(os.path.join(OUT, "StandarResetFail"), exist_ok=True)
    os.makedirs(os.path.join(OUT, "NotRecognized"), exist_ok=True)
    write_gif(disconnected_frames(), 12, os.path.join(OUT, "DeviceDisconnect.gif"))
    write_gif(connecting_frames(), 8, os.path.join(OUT, "DeviceConnectting.gif"))
    write_gif(connected_frames(), 10, os.path.join(OUT, "DeviceConnected.gif"))
    success_picture(os.path.join(OUT, "StandardResetSuccess.png"))
    device_icon(os.path.join(OUT, "DeviceIcon.png"))
    step_unlock(os.path.join(OUT, "NotRecognized", "StepUnlock.png"))
    step_port(os.path.join(OUT, "NotRecognized", "StepPort.png"))
    step_cable(os.path.join(OUT, "NotRecognized", "StepCable.png"))
    for n in (1, 2, 3):
        number_badge(n, os.path.join(OUT, "NotRecognized", f"Number{n}.png"))
    for language in CAPTIONS:
        fail_picture(language, os.path.join(OUT, "StandarResetFail", f"StandResetFailed_{language}.png"))


if __name__ == "__main__":
    main()
