#!/usr/bin/env python3
"""Draws the pictures of the DFU-mode and recovery-mode guides.

Writes the model pictures (850 x 290), the family icons, the combo arrows, the back button and
the countdown animation "TimeNum.gif" (419 x 97) into resources/skin/images/DFURecoveryGuide/.
Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.

    python3 Windows/guide/art/make_guide_art.py

The pictures are line drawings in the skin's colours: the device with its buttons, the buttons
to press in the accent blue, numbered like the page's steps (01, 02, 03). The pages place the
Start button and the countdown over the pictures at fixed places, so the timed pictures keep a
white band behind the countdown at exactly the place the page puts it.
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'resources', 'skin', 'images', 'DFURecoveryGuide'))

W, H = 850, 290
FONT = 'DejaVu Sans'

ACCENT = '#207CFB'
ACCENT_SOFT = '#DCE9FE'
GREEN = '#1DAF74'
GREEN_SOFT = '#D3F2E4'
INK = '#3A4250'
BUTTON = '#A7AFBC'
PANEL = '#EEF4FD'
BLOCK = '#FFFFFF'
BLOCK_LINE = '#DDE7F6'
SCREEN = '#EAF1FB'
SCREEN_DARK = '#20252D'
MUTED = '#8A93A3'

# Where the page puts the countdown over a timed picture (x, y inside the picture).
GIF_W, GIF_H = 419, 97
GIF_AT_PHONE = (394, 90)
GIF_AT_IPAD = (395, 102)
# Inside the countdown: the opaque band that is redrawn on every frame, and the track in it.
BAND_TOP, BAND_BOTTOM = 34, 81
TRACK_Y = 57
TRACK_X0, TRACK_X1 = 22, 397
HOLD_S, KEEP_S = 10, 5
SPLIT_X = TRACK_X0 + (TRACK_X1 - TRACK_X0) * HOLD_S / (HOLD_S + KEEP_S)
KNOB_R = 17


def svg_doc(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
            % (w, h, w, h, body))


def text(x, y, s, size=13, color=INK, weight='normal', anchor='middle'):
    return ('<text x="%.1f" y="%.1f" font-family="%s" font-size="%d" font-weight="%s" fill="%s" '
            'text-anchor="%s">%s</text>' % (x, y, FONT, size, weight, color, anchor, s))


def badge(x, y, label, r=14, color=ACCENT):
    return ('<circle cx="%.1f" cy="%.1f" r="%d" fill="%s"/>' % (x, y, r, color)
            + text(x, y + r * 0.34, label, size=int(r * 0.86), color='#FFFFFF', weight='bold'))


def tag(x, y, label, color=ACCENT):
    """A small numbered marker beside a button."""
    return ('<circle cx="%.1f" cy="%.1f" r="9" fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % (x, y, color)
            + text(x, y + 4, label, size=11, color=color, weight='bold'))


def panel(body):
    return ('<rect x="0" y="0" width="%d" height="%d" rx="16" fill="%s"/>' % (W, H, PANEL)) + body


def block(x, y, w, h):
    return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="12" fill="%s" stroke="%s" stroke-width="1"/>'
            % (x + 0.5, y + 0.5, w - 1, h - 1, BLOCK, BLOCK_LINE))


def chevron(x, y):
    return ('<path d="M%.1f %.1f l7 8 l-7 8" fill="none" stroke="#AFC7EC" stroke-width="3" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % (x - 3, y - 8))


def stopwatch(x, y, seconds, color=ACCENT):
    """A pill with a stopwatch and a duration, its left end at x, centred on y."""
    w = 58 if len(seconds) <= 2 else 66
    return ('<rect x="%.1f" y="%.1f" width="%d" height="24" rx="12" fill="%s"/>' % (x, y - 12, w, '#FFFFFF')
            + '<rect x="%.1f" y="%.1f" width="%d" height="24" rx="12" fill="none" stroke="%s" stroke-width="1.5"/>'
            % (x, y - 12, w, color)
            + '<circle cx="%.1f" cy="%.1f" r="6" fill="none" stroke="%s" stroke-width="1.6"/>' % (x + 16, y + 1, color)
            + '<path d="M%.1f %.1f v-4 M%.1f %.1f h4 M%.1f %.1f v3.5" stroke="%s" stroke-width="1.6" '
              'stroke-linecap="round" fill="none"/>' % (x + 16, y - 5, x + 14, y - 7.5, x + 16, y + 1, color)
            + text(x + 27, y + 5, seconds, size=13, color=color, weight='bold', anchor='start'))


# ---------------------------------------------------------------------------------------------
# Buttons and their marks.

def button_rect(x, y, w, h, state):
    fill = ACCENT if state in ('hold', 'press', 'on') else BUTTON
    out = ''
    if state == 'hold':
        out += ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="none" stroke="%s" '
                'stroke-opacity="0.28" stroke-width="7"/>' % (x - 3.5, y - 3.5, w + 7, h + 7, min(w, h) / 2 + 3, ACCENT))
    out += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (
        x, y, w, h, min(w, h) / 2, fill)
    return out


def press_arrow(x, y, direction, color=ACCENT):
    """An arrow that ends at (x, y), pointing in `direction` ('right', 'left', 'down', 'up')."""
    dx, dy = {'right': (1, 0), 'left': (-1, 0), 'down': (0, 1), 'up': (0, -1)}[direction]
    x0, y0 = x - dx * 18, y - dy * 18
    px, py = -dy, dx
    head = 'M%.1f %.1f L%.1f %.1f L%.1f %.1f' % (x - dx * 6 + px * 4.5, y - dy * 6 + py * 4.5, x, y,
                                                x - dx * 6 - px * 4.5, y - dy * 6 - py * 4.5)
    return ('<path d="M%.1f %.1f L%.1f %.1f %s" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (x0, y0, x - dx * 1, y - dy * 1, head, color))


def release_arrow(x, y, direction):
    """A dashed arrow leaving the button at (x, y): let go."""
    dx, dy = {'right': (1, 0), 'left': (-1, 0), 'down': (0, 1), 'up': (0, -1)}[direction]
    x1, y1 = x + dx * 20, y + dy * 20
    px, py = -dy, dx
    head = 'M%.1f %.1f L%.1f %.1f L%.1f %.1f' % (x1 - dx * 6 + px * 4.5, y1 - dy * 6 + py * 4.5, x1, y1,
                                                x1 - dx * 6 - px * 4.5, y1 - dy * 6 - py * 4.5)
    return ('<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="2" stroke-dasharray="3 3" '
            'stroke-linecap="round"/><path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (x + dx * 3, y + dy * 3, x1, y1, MUTED, head, MUTED))


class Button:
    """One button of a device: a rectangle on an edge, facing `side` ('left', 'right', 'top', 'front')."""

    def __init__(self, x, y, w, h, side):
        self.x, self.y, self.w, self.h, self.side = x, y, w, h, side

    def centre(self):
        return self.x + self.w / 2, self.y + self.h / 2

    def outer_point(self, gap):
        cx, cy = self.centre()
        if self.side == 'left':
            return self.x - gap, cy
        if self.side == 'right':
            return self.x + self.w + gap, cy
        if self.side == 'top':
            return cx, self.y - gap
        return cx, self.y + self.h + gap

    def draw(self, state, mark=None):
        """state: None, 'press', 'hold', 'release'; mark: a tag text or None."""
        if self.side == 'front':
            return ''
        out = button_rect(self.x, self.y, self.w, self.h, state if state != 'release' else None)
        if state == 'on':
            return out
        inward = {'left': 'right', 'right': 'left', 'top': 'down', 'front': 'down'}[self.side]
        outward = {'left': 'left', 'right': 'right', 'top': 'up', 'front': 'up'}[self.side]
        if state in ('press', 'hold'):
            ax, ay = self.outer_point(6 if state == 'hold' else 3)
            out += press_arrow(ax, ay, inward)
            if mark:
                tx, ty = self.outer_point(35)
                out += tag(tx, ty, mark)
        elif state == 'release':
            ax, ay = self.outer_point(2)
            out += release_arrow(ax, ay, outward)
        return out


def home_button(cx, cy, r, state, mark=None):
    out = ''
    if state == 'hold':
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="%s" stroke-opacity="0.28" stroke-width="7"/>' % (
            cx, cy, r + 4, ACCENT)
    if state in ('hold', 'press', 'on'):
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, cy, r, ACCENT)
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="#FFFFFF" stroke-width="1.2" opacity="0.7"/>' % (
            cx, cy, r * 0.55)
    else:
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % (cx, cy, r, INK)
        if state == 'release':
            out += release_arrow(cx, cy + r + 2, 'down')
    if mark and state in ('hold', 'press'):
        out += tag(cx + r + 16, cy + r + 8, mark)
    return out


# ---------------------------------------------------------------------------------------------
# Screens.

def screen_content(kind, x, y, w, h):
    """What the device shows: 'light', 'dark', or 'connect' (the connect-to-computer screen)."""
    if kind == 'dark':
        return ''
    if kind == 'connect':
        cx, cy = x + w / 2, y + h / 2
        s = min(w, h) / 100.0
        lw, lh = 38 * s, 24 * s
        return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="none" stroke="%s" stroke-width="2"/>'
                % (cx - lw / 2, cy - lh - 4 * s, lw, lh, 2.5 * s, ACCENT)
                + '<path d="M%.1f %.1f h%.1f" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>'
                % (cx - lw / 2 - 5 * s, cy - 4 * s + 2.5, lw + 10 * s, ACCENT)
                + '<path d="M%.1f %.1f c0 %.1f %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="2" '
                  'stroke-linecap="round"/>' % (cx, cy + 8 * s, 12 * s, -16 * s, 10 * s, -16 * s, 26 * s, INK)
                + '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="1.5" fill="%s"/>'
                % (cx - 16 * s - 3.5, cy + 28 * s, 7, 10 * s, INK))
    # A light home screen: a few app tiles.
    out = ''
    cols, rows = 3, 4
    tile = min(w / 5.2, 13)
    gx = (w - cols * tile) / (cols + 1)
    gy = gx
    for r in range(rows):
        for c in range(cols):
            tx = x + gx + c * (tile + gx)
            ty = y + gy + 6 + r * (tile + gy)
            if ty + tile > y + h - 6:
                continue
            out += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="#C9D8EE"/>' % (tx, ty, tile, tile)
    return out


# ---------------------------------------------------------------------------------------------
# Devices. Each returns its drawing and a dict of its buttons; states says what each button does.

def body(x, y, w, h, r):
    return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="#FFFFFF" stroke="%s" '
            'stroke-width="2.5"/>' % (x, y, w, h, r, INK))


def screen(x, y, w, h, r, kind):
    fill = SCREEN_DARK if kind == 'dark' else (SCREEN if kind == 'light' else '#FFFFFF')
    out = '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (x, y, w, h, r, fill)
    if kind == 'connect':
        out += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="none" stroke="#D5DEEA" ' \
               'stroke-width="1"/>' % (x, y, w, h, r)
    return out + screen_content(kind, x, y, w, h)


def draw_buttons(buttons, states, marks):
    out = ''
    for name, b in buttons.items():
        out += b.draw(states.get(name), marks.get(name))
    return out


def phone_face_id(cx, top, h, screen_kind='light', states=None, marks=None):
    """An iPhone without a Home button: volume buttons left, Side button right."""
    states, marks = states or {}, marks or {}
    w = h * 0.49
    x, y = cx - w / 2, top
    buttons = {
        'mute': Button(x - 4, y + h * 0.14, 4, h * 0.045, 'left'),
        'volup': Button(x - 4.5, y + h * 0.23, 4.5, h * 0.085, 'left'),
        'voldown': Button(x - 4.5, y + h * 0.34, 4.5, h * 0.085, 'left'),
        'side': Button(x + w, y + h * 0.26, 4.5, h * 0.14, 'right'),
    }
    out = draw_buttons(buttons, states, marks)
    out += body(x, y, w, h, w * 0.17)
    out += screen(x + 6, y + 6, w - 12, h - 12, w * 0.13, screen_kind)
    out += '<rect x="%.1f" y="%.1f" width="%.1f" height="9" rx="4.5" fill="%s"/>' % (cx - w * 0.2, y + 6, w * 0.4, INK)
    return out


def phone_home(cx, top, h, screen_kind='light', states=None, marks=None, ipod=False):
    """A phone with a Home button. iPhone: Side button right; iPod touch: Power button on top."""
    states, marks = states or {}, marks or {}
    w = h * 0.5
    x, y = cx - w / 2, top
    buttons = {
        'mute': Button(x - 4, y + h * 0.13, 4, h * 0.04, 'left') if not ipod else None,
        'volup': Button(x - 4.5, y + h * 0.20, 4.5, h * 0.075, 'left'),
        'voldown': Button(x - 4.5, y + h * 0.30, 4.5, h * 0.075, 'left'),
        'side': Button(x + w, y + h * 0.22, 4.5, h * 0.1, 'right') if not ipod
        else Button(x + w * 0.6, y - 4.5, w * 0.22, 4.5, 'top'),
    }
    buttons = {k: v for k, v in buttons.items() if v}
    out = draw_buttons(buttons, states, marks)
    out += body(x, y, w, h, w * 0.16)
    out += screen(x + 7, y + h * 0.13, w - 14, h * 0.74, 2, screen_kind)
    out += '<rect x="%.1f" y="%.1f" width="%.1f" height="4" rx="2" fill="%s"/>' % (cx - w * 0.14, y + h * 0.06, w * 0.28,
                                                                                   BUTTON)
    out += home_button(cx, y + h * 0.935, h * 0.042, states.get('home'), marks.get('home'))
    return out


def ipad_face_id(cx, top, h, screen_kind='light', states=None, marks=None):
    """An iPad without a Home button: top button on the top edge, volume buttons on the right."""
    states, marks = states or {}, marks or {}
    w = h * 0.72
    x, y = cx - w / 2, top
    buttons = {
        'side': Button(x + w * 0.66, y - 4.5, w * 0.17, 4.5, 'top'),
        'volup': Button(x + w, y + h * 0.08, 4.5, h * 0.075, 'right'),
        'voldown': Button(x + w, y + h * 0.175, 4.5, h * 0.075, 'right'),
    }
    out = draw_buttons(buttons, states, marks)
    out += body(x, y, w, h, w * 0.09)
    out += screen(x + 7, y + 7, w - 14, h - 14, w * 0.06, screen_kind)
    return out


def ipad_home(cx, top, h, screen_kind='light', states=None, marks=None):
    """An iPad with a Home button: top button on the top edge, volume buttons on the right."""
    states, marks = states or {}, marks or {}
    w = h * 0.74
    x, y = cx - w / 2, top
    buttons = {
        'side': Button(x + w * 0.66, y - 4.5, w * 0.17, 4.5, 'top'),
        'volup': Button(x + w, y + h * 0.08, 4.5, h * 0.07, 'right'),
        'voldown': Button(x + w, y + h * 0.165, 4.5, h * 0.07, 'right'),
    }
    out = draw_buttons(buttons, states, marks)
    out += body(x, y, w, h, w * 0.08)
    out += screen(x + w * 0.07, y + h * 0.09, w * 0.86, h * 0.82, 2, screen_kind)
    out += '<circle cx="%.1f" cy="%.1f" r="2" fill="%s"/>' % (cx, y + h * 0.045, BUTTON)
    out += home_button(cx, y + h * 0.955, h * 0.03, states.get('home'), marks.get('home'))
    return out


DEVICES = {
    'iphone8': lambda cx, top, h, **k: phone_face_id(cx, top, h, **k),
    'iphone7': lambda cx, top, h, **k: phone_home(cx, top, h, **k),
    'iphone_other': lambda cx, top, h, **k: phone_home(cx, top, h, **k),
    'ipad_pro': lambda cx, top, h, **k: ipad_face_id(cx, top, h, **k),
    'ipad': lambda cx, top, h, **k: ipad_home(cx, top, h, **k),
    'ipod7': lambda cx, top, h, **k: phone_home(cx, top, h, ipod=True, **k),
    'ipod6': lambda cx, top, h, **k: phone_home(cx, top, h, ipod=True, **k),
}
TABLET = {'ipad_pro', 'ipad'}


def device_extent(kind, top, h):
    """Top and height of the device drawn in a box (top, h): tablets sit lower, leaving room above
    their top button for its marks."""
    if kind in TABLET:
        return top + h * 0.14, h * 0.86
    return top, h


def device(kind, cx, top, h, **k):
    top, h = device_extent(kind, top, h)
    return DEVICES[kind](cx, top, h, **k)


# ---------------------------------------------------------------------------------------------
# Computer, cable, Apple TV and remotes.

def laptop(x, y, w=74):
    h = w * 0.62
    return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="4" fill="#FFFFFF" stroke="%s" stroke-width="2.2"/>'
            % (x + w * 0.08, y, w * 0.84, h, INK)
            + '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="2" fill="%s"/>'
            % (x + w * 0.08 + 5, y + 5, w * 0.84 - 10, h - 10, SCREEN)
            + '<path d="M%.1f %.1f h%.1f l-5 6 h%.1f z" fill="#FFFFFF" stroke="%s" stroke-width="2.2" '
              'stroke-linejoin="round"/>' % (x, y + h, w, -(w - 10), INK))


def cable(x0, y0, x1, y1, bend=28):
    return ('<path d="M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="3" '
            'stroke-linecap="round"/>' % (x0, y0, x0, y0 + bend, x1 - bend, y1, x1, y1, ACCENT))


def plug(x, y, direction='up'):
    """The cable's plug ending at (x, y)."""
    if direction == 'up':
        return '<rect x="%.1f" y="%.1f" width="8" height="12" rx="2" fill="%s"/>' % (x - 4, y, INK)
    if direction == 'left':
        return '<rect x="%.1f" y="%.1f" width="12" height="8" rx="2" fill="%s"/>' % (x, y - 4, INK)
    return '<rect x="%.1f" y="%.1f" width="12" height="8" rx="2" fill="%s"/>' % (x - 12, y - 4, INK)


def apple_tv_box(cx, cy, hd, light='off'):
    """An Apple TV seen from the front: 3rd/2nd generation flat, HD taller. light: 'off', 'on', 'flash'."""
    w, h = (120, 34) if not hd else (100, 46)
    x, y = cx - w / 2, cy - h / 2
    out = ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="9" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>'
           % (x, y, w, h, INK))
    out += '<rect x="%.1f" y="%.1f" width="%.1f" height="6" rx="3" fill="%s"/>' % (x + 8, y + h - 1, w - 16, '#D2D8E2')
    lx, ly = (x + w - 14, cy + 4) if not hd else (x + w - 13, cy + 8)
    if light == 'off':
        out += '<circle cx="%.1f" cy="%.1f" r="3" fill="#C9CFD9"/>' % (lx, ly)
    else:
        out += '<circle cx="%.1f" cy="%.1f" r="3.5" fill="%s"/>' % (lx, ly, ACCENT)
        if light == 'flash':
            for a in (-60, -20, 20, 60):
                rad = math.radians(a - 90)
                out += ('<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
                        % (lx + math.cos(rad) * 8, ly + math.sin(rad) * 8, lx + math.cos(rad) * 14,
                           ly + math.sin(rad) * 14, ACCENT))
    return out


def remote_classic(cx, top, pressed=(), marks=None):
    """The slim remote of the 3rd/2nd generation: ring with up/down, centre, Menu and Play/Pause."""
    marks = marks or {}
    w, h = 46, 172
    x, y = cx - w / 2, top
    out = ('<rect x="%.1f" y="%.1f" width="%d" height="%d" rx="12" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>'
           % (x, y, w, h, INK))
    rcx, rcy, r = cx, y + 42, 17
    out += '<circle cx="%.1f" cy="%.1f" r="%d" fill="none" stroke="%s" stroke-width="2"/>' % (rcx, rcy, r, INK)
    out += '<circle cx="%.1f" cy="%.1f" r="7" fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % (rcx, rcy, INK)
    # Ring directions; "down" can be pressed.
    for name, (dx, dy) in {'up': (0, -1), 'down': (0, 1), 'left': (-1, 0), 'right': (1, 0)}.items():
        px, py = rcx + dx * 12.5, rcy + dy * 12.5
        if name in pressed:
            out += '<circle cx="%.1f" cy="%.1f" r="6.5" fill="none" stroke="%s" stroke-opacity="0.3" stroke-width="6"/>' % (
                px, py, ACCENT)
            out += '<circle cx="%.1f" cy="%.1f" r="4.5" fill="%s"/>' % (px, py, ACCENT)
        else:
            out += '<circle cx="%.1f" cy="%.1f" r="1.6" fill="%s"/>' % (px, py, BUTTON)
    for name, by in (('menu', y + 84), ('play', y + 112)):
        hit = name in pressed
        if hit:
            out += '<circle cx="%.1f" cy="%.1f" r="11" fill="none" stroke="%s" stroke-opacity="0.3" stroke-width="6"/>' % (
                cx, by, ACCENT)
        out += '<circle cx="%.1f" cy="%.1f" r="9" fill="%s" stroke="%s" stroke-width="2"/>' % (
            cx, by, ACCENT if hit else '#FFFFFF', ACCENT if hit else INK)
        ink = '#FFFFFF' if hit else INK
        if name == 'menu':
            out += '<path d="M%.1f %.1f h8" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % (cx - 4, by, ink)
        else:
            out += '<path d="M%.1f %.1f l5 3.5 l-5 3.5 z" fill="%s"/>' % (cx - 4.5, by - 3.5, ink)
            out += '<path d="M%.1f %.1f v7 M%.1f %.1f v7" stroke="%s" stroke-width="1.5"/>' % (cx + 2.5, by - 3.5, cx + 5,
                                                                                           by - 3.5, ink)
    points = {'down': (rcx + 36, rcy + 12.5), 'menu': (cx + 36, y + 84), 'play': (cx + 36, y + 112)}
    for name, label in marks.items():
        px, py = points[name]
        out += '<path d="M%.1f %.1f H%.1f" stroke="%s" stroke-width="1.5" stroke-dasharray="2 3"/>' % (
            cx + (13 if name != 'down' else 6), py, px - 9, ACCENT)
        out += tag(px, py, label)
    return out


def remote_siri(cx, top, pressed=(), marks=None):
    """The remote of the Apple TV HD: touch surface, Menu and Home (TV), Siri, Play/Pause, volume."""
    marks = marks or {}
    w, h = 46, 180
    x, y = cx - w / 2, top
    out = ('<rect x="%.1f" y="%.1f" width="%d" height="%d" rx="10" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>'
           % (x, y, w, h, INK))
    out += '<rect x="%.1f" y="%.1f" width="%d" height="66" rx="8" fill="#E9EEF5"/>' % (x + 3, y + 3, w - 6)
    out += '<path d="M%.1f %.1f h%d" stroke="#CBD5E3" stroke-width="1.5"/>' % (x + 3, y + 69, w - 6)
    lx, rx = cx - 10, cx + 10
    places = {'menu': (lx, y + 88), 'home': (rx, y + 88), 'siri': (lx, y + 114), 'play': (lx, y + 140)}
    for name, (bx, by) in places.items():
        hit = name in pressed
        if hit:
            out += '<circle cx="%.1f" cy="%.1f" r="10" fill="none" stroke="%s" stroke-opacity="0.3" stroke-width="6"/>' % (
                bx, by, ACCENT)
        out += '<circle cx="%.1f" cy="%.1f" r="8" fill="%s" stroke="%s" stroke-width="2"/>' % (
            bx, by, ACCENT if hit else '#FFFFFF', ACCENT if hit else INK)
        ink = '#FFFFFF' if hit else INK
        if name == 'menu':
            out += '<path d="M%.1f %.1f h7" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % (bx - 3.5, by, ink)
        elif name == 'home':
            out += '<rect x="%.1f" y="%.1f" width="8" height="5.5" rx="1" fill="none" stroke="%s" stroke-width="1.4"/>' % (
                bx - 4, by - 3.5, ink)
            out += '<path d="M%.1f %.1f h4" stroke="%s" stroke-width="1.4"/>' % (bx - 2, by + 3.8, ink)
        elif name == 'siri':
            out += '<rect x="%.1f" y="%.1f" width="3.6" height="6" rx="1.8" fill="%s"/>' % (bx - 1.8, by - 4, ink)
            out += '<path d="M%.1f %.1f a3.5 3.5 0 0 0 7 0 M%.1f %.1f v2" fill="none" stroke="%s" stroke-width="1.2"/>' % (
                bx - 3.5, by, bx, by + 3.5, ink)
        else:
            out += '<path d="M%.1f %.1f l4.5 3 l-4.5 3 z" fill="%s"/>' % (bx - 4, by - 3, ink)
            out += '<path d="M%.1f %.1f v6 M%.1f %.1f v6" stroke="%s" stroke-width="1.3"/>' % (bx + 2, by - 3, bx + 4.3,
                                                                                           by - 3, ink)
    # Volume rocker.
    out += '<rect x="%.1f" y="%.1f" width="16" height="42" rx="8" fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % (
        rx - 8, y + 106, INK)
    out += '<path d="M%.1f %.1f h6 M%.1f %.1f v6 M%.1f %.1f h6" stroke="%s" stroke-width="1.4"/>' % (
        rx - 3, y + 117, rx, y + 114, rx - 3, y + 137, INK)
    for name, label in marks.items():
        bx, by = places[name]
        px = cx + 38
        out += '<path d="M%.1f %.1f H%.1f" stroke="%s" stroke-width="1.5" stroke-dasharray="2 3"/>' % (
            bx + 10 if name != 'home' else bx + 10, by, px - 9, ACCENT)
        out += tag(px, by, label)
    return out


# ---------------------------------------------------------------------------------------------
# Pictures.

BLOCK_W = 262
BLOCK_GAP = 22


def three_blocks(contents):
    out = ''
    for i, content in enumerate(contents):
        x0 = 10 + i * (BLOCK_W + BLOCK_GAP)
        out += block(x0, 10, BLOCK_W, H - 20)
        out += badge(x0 + 26, 36, '0%d' % (i + 1))
        out += content(x0)
        if i < 2:
            out += chevron(x0 + BLOCK_W + BLOCK_GAP / 2, H / 2)
    return svg_doc(W, H, panel(out))


def connect_block(kind):
    def draw(x0):
        dev_cx = x0 + 88
        top, h = 52, 196
        out = device(kind, dev_cx, top, h, screen_kind='light')
        dev_top, dev_h = device_extent(kind, top, h)
        bottom = dev_top + dev_h
        out += cable(dev_cx, bottom + 12, x0 + 178, 226, bend=22)
        out += plug(dev_cx, bottom + 1)
        out += laptop(x0 + 170, 186, 76)
        out += ('<circle cx="%.1f" cy="%.1f" r="11" fill="%s"/>' % (x0 + 208, 150, GREEN)
                + '<path d="M%.1f %.1f l4 4 l7 -8" fill="none" stroke="#FFFFFF" stroke-width="2.4" '
                  'stroke-linecap="round" stroke-linejoin="round"/>' % (x0 + 202.5, 150))
        return out
    return draw


def device_block(kind, screen_kind, states, marks=None, timer=None):
    def draw(x0):
        out = device(kind, x0 + BLOCK_W / 2 - 6, 52, 200, screen_kind=screen_kind, states=states, marks=marks or {})
        if timer:
            out += stopwatch(x0 + BLOCK_W - 72, 36, timer)
        return out
    return draw


# Which buttons each model uses.
POWER = {'iphone8': 'side', 'iphone7': 'side', 'iphone_other': 'side', 'ipad_pro': 'side', 'ipad': 'side',
         'ipod7': 'side', 'ipod6': 'side'}


def recovery_face_id(kind):
    """Connect; Volume Up then Volume Down quickly; hold the top/Side button until the computer screen."""
    return three_blocks([
        connect_block(kind),
        device_block(kind, 'light', {'volup': 'press', 'voldown': 'press'}, {'volup': '1', 'voldown': '2'}),
        device_block(kind, 'connect', {'side': 'hold'}),
    ])


def recovery_two_buttons(kind, second):
    """Connected; hold the power button and `second` together; keep holding until the computer screen."""
    states = {'side': 'hold', second: 'hold'}
    return three_blocks([
        connect_block(kind),
        device_block(kind, 'dark', states),
        device_block(kind, 'connect', states),
    ])


def dfu_face_id(kind):
    """Volume Up, Volume Down, hold power until black; hold Volume Down with it 5 s; let power go, 5 s more."""
    return three_blocks([
        device_block(kind, 'light', {'volup': 'press', 'voldown': 'press', 'side': 'hold'},
                     {'volup': '1', 'voldown': '2', 'side': '3'}),
        device_block(kind, 'dark', {'side': 'hold', 'voldown': 'hold'}, timer='5s'),
        device_block(kind, 'dark', {'side': 'release', 'voldown': 'hold'}, timer='5s'),
    ])


def mini_device(kind, cx, top, states):
    """A small device for the countdown's phases."""
    h = 66
    k = dict(screen_kind='dark', states=states)
    if kind in TABLET:
        return (ipad_home if kind == 'ipad' else ipad_face_id)(cx, top + 6, h * 0.8, **k)
    return DEVICES[kind](cx, top, h, **k)


def dfu_timed(kind, held, released, caption=False):
    """Start, then hold both buttons 10 s, then let the power button go and keep holding the other 5 s."""
    gx, gy = GIF_AT_IPAD if kind in TABLET else GIF_AT_PHONE
    out = ''
    # Left: step 01 and the device.
    out += block(10, 10, 366, H - 20)
    out += badge(36, 36, '01')
    out += ('<rect x="61" y="116" width="136" height="54" rx="27" fill="none" stroke="%s" stroke-opacity="0.25" '
            'stroke-width="2" stroke-dasharray="4 4"/>' % ACCENT)
    out += ('<path d="M209 143 h18" stroke="#AFC7EC" stroke-width="2.5" stroke-linecap="round" '
            'stroke-dasharray="1 6"/>')
    states = {held: 'hold', released: 'hold'}
    out += device(kind, 284, 45, 205, screen_kind='dark', states=states)
    # Right: the countdown's timeline; the animation is drawn over the band at (gx, gy).
    out += block(386, 10, 454, H - 20)
    a_mid = gx + (TRACK_X0 + SPLIT_X) / 2
    b_mid = gx + (SPLIT_X + TRACK_X1) / 2
    out += badge(a_mid - 26, gy + 16, '02', r=12)
    out += text(a_mid - 8, gy + 21, '%ds' % HOLD_S, size=14, color=ACCENT, weight='bold', anchor='start')
    out += badge(b_mid - 22, gy + 16, '03', r=12, color=GREEN)
    out += text(b_mid - 5, gy + 21, '%ds' % KEEP_S, size=14, color=GREEN, weight='bold', anchor='start')
    out += '<g transform="translate(%d %d)">%s</g>' % (gx, gy, countdown_band(0))
    # Under the phases: which buttons are held in each.
    mini_top = gy + 112
    # Small devices show only which buttons are down, without arrows.
    out += mini_device(kind, a_mid, mini_top, {held: 'on', released: 'on'})
    if caption:
        # The page writes its caption in white over this pill (620, 170, 200, 40); it names the
        # button still held, so it stands in for the second small device.
        out += '<rect x="624" y="172" width="192" height="36" rx="18" fill="%s"/>' % ACCENT
    else:
        out += mini_device(kind, b_mid, mini_top, {held: 'on'})
    return svg_doc(W, H, panel(out))


def apple_tv(hd):
    remote = remote_siri if hd else remote_classic
    second = 'home' if hd else 'down'

    def connect(x0):
        box_cx, box_cy = x0 + 131, 112
        half_w, half_h = (60, 17) if not hd else (50, 23)
        out = cable(box_cx + half_w - 14, box_cy + half_h + 2, x0 + 180, 226, bend=36)
        out += laptop(x0 + 172, 186, 76)
        out += text(x0 + 210, 178, 'USB-C' if hd else 'Micro-USB', size=11, color=MUTED)
        # The power cord; the 2nd generation stays unplugged, so it is drawn dashed there.
        dash = '' if hd else ' stroke-dasharray="5 4"'
        out += ('<path d="M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="3" '
                'stroke-linecap="round"%s/>' % (box_cx - half_w + 16, box_cy + half_h + 2, box_cx - half_w + 16,
                                                 box_cy + 70, x0 + 70, 222, x0 + 60, 222, MUTED, dash))
        out += ('<rect x="%.1f" y="212" width="18" height="20" rx="3" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
                % (x0 + 42, MUTED)
                + '<path d="M%.1f 217 h-7 M%.1f 227 h-7" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
                % (x0 + 42, x0 + 42, MUTED))
        out += apple_tv_box(box_cx, box_cy, hd, light='on')
        return out

    def menu_second(x0):
        out = remote(x0 + 78, 56, pressed=('menu', second))
        out += apple_tv_box(x0 + 196, 150, hd, light='flash')
        return out

    def menu_play(x0):
        out = remote(x0 + 78, 56, pressed=('menu', 'play'))
        out += apple_tv_box(x0 + 196, 150, hd, light='on')
        out += stopwatch(x0 + BLOCK_W - 72, 36, '6s')
        return out
    return three_blocks([connect, menu_second, menu_play])


# ---------------------------------------------------------------------------------------------
# The countdown animation.

def countdown_band(t):
    """The band of the countdown at t seconds (0 .. HOLD_S + KEEP_S), in the countdown's own coordinates."""
    total = HOLD_S + KEEP_S
    t = max(0.0, min(float(t), float(total)))
    x = TRACK_X0 + (TRACK_X1 - TRACK_X0) * t / total
    out = '<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (BAND_TOP, GIF_W, BAND_BOTTOM - BAND_TOP, BLOCK)
    y0 = TRACK_Y - 5
    out += '<rect x="%.1f" y="%.1f" width="%.1f" height="10" rx="5" fill="%s"/>' % (
        TRACK_X0 - 5, y0, SPLIT_X - TRACK_X0 + 5, ACCENT_SOFT)
    out += '<rect x="%.1f" y="%.1f" width="%.1f" height="10" rx="5" fill="%s"/>' % (
        SPLIT_X, y0, TRACK_X1 - SPLIT_X + 5, GREEN_SOFT)
    if x > TRACK_X0:
        out += '<rect x="%.1f" y="%.1f" width="%.1f" height="10" rx="5" fill="%s"/>' % (
            TRACK_X0 - 5, y0, min(x, SPLIT_X) - TRACK_X0 + 5, ACCENT)
    if x > SPLIT_X:
        out += '<rect x="%.1f" y="%.1f" width="%.1f" height="10" rx="5" fill="%s"/>' % (SPLIT_X, y0, x - SPLIT_X, GREEN)
    out += '<path d="M%.1f %.1f v18" stroke="#FFFFFF" stroke-width="3"/>' % (SPLIT_X, TRACK_Y - 9)
    done = t >= total
    colour = ACCENT if t < HOLD_S else GREEN
    out += '<circle cx="%.1f" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="3"/>' % (
        x, TRACK_Y, KNOB_R, GREEN if done else '#FFFFFF', colour)
    if done:
        out += ('<path d="M%.1f %.1f l5 5 l9 -10" fill="none" stroke="#FFFFFF" stroke-width="3" '
                'stroke-linecap="round" stroke-linejoin="round"/>' % (x - 7, TRACK_Y))
    else:
        left = (HOLD_S - t) if t < HOLD_S else (total - t)
        out += text(x, TRACK_Y + 5.5, '%d' % math.ceil(left - 1e-9), size=15, color=colour, weight='bold')
    return out


# ---------------------------------------------------------------------------------------------
# Small images.

def icon_svg(kind):
    s = INK
    if kind == 'iphone':
        body_ = '<rect x="4" y="1" width="7" height="12" rx="1.6" fill="none" stroke="%s" stroke-width="1.1"/>' % s
        body_ += '<path d="M6.5 2.6 h2" stroke="%s" stroke-width="0.9" stroke-linecap="round"/>' % s
    elif kind == 'ipad':
        body_ = '<rect x="2.5" y="1" width="10" height="12.5" rx="1.4" fill="none" stroke="%s" stroke-width="1.1"/>' % s
        body_ += '<circle cx="7.5" cy="11.6" r="0.7" fill="%s"/>' % s
    elif kind == 'ipod':
        body_ = '<rect x="4" y="1" width="7" height="12" rx="1.6" fill="none" stroke="%s" stroke-width="1.1"/>' % s
        body_ += '<circle cx="7.5" cy="11" r="0.9" fill="none" stroke="%s" stroke-width="0.8"/>' % s
        body_ += '<path d="M5.5 3 h4 v5.5 h-4 z" fill="%s" opacity="0.25"/>' % s
    else:
        body_ = '<rect x="1.5" y="5" width="12" height="5" rx="1.5" fill="none" stroke="%s" stroke-width="1.1"/>' % s
        body_ += '<path d="M3.5 12 h8" stroke="%s" stroke-width="1.1" stroke-linecap="round"/>' % s
        body_ += '<circle cx="11" cy="7.5" r="0.7" fill="%s"/>' % ACCENT
    return svg_doc(14, 14, body_)


def arrow_svg(w, h, colour, up):
    if up:
        d = 'M0.8 %.1f L%.1f 0.9 L%.1f %.1f' % (h - 0.6, w / 2, w - 0.8, h - 0.6)
    else:
        d = 'M0.8 0.8 L%.1f %.1f L%.1f 0.8' % (w / 2, h - 1, w - 0.8)
    return svg_doc(w, h, '<path d="%s" fill="none" stroke="%s" stroke-width="1.4" stroke-linecap="round" '
                         'stroke-linejoin="round"/>' % (d, colour))


def back_svg(colour, ring):
    return svg_doc(30, 30,
                   '<circle cx="15" cy="15" r="14" fill="#FFFFFF" stroke="%s" stroke-width="1.2"/>' % ring
                   + '<path d="M17.5 9.5 L12 15 L17.5 20.5" fill="none" stroke="%s" stroke-width="2" '
                     'stroke-linecap="round" stroke-linejoin="round"/>' % colour)


# ---------------------------------------------------------------------------------------------

def render(svg, path, w, h, work):
    src = os.path.join(work, os.path.basename(path) + '.svg')
    with open(src, 'w') as f:
        f.write(svg)
    subprocess.run(['rsvg-convert', '-w', str(w), '-h', str(h), '-o', path, src], check=True)


def make_countdown(path, work):
    """Frames every 200 ms over the 15 s, then the finished state; played once."""
    frames = []
    steps = (HOLD_S + KEEP_S) * 5
    for i in range(steps + 1):
        band = countdown_band(i * 0.2)
        frame = os.path.join(work, 'count_%03d.png' % i)
        render(svg_doc(GIF_W, GIF_H, band), frame, GIF_W, GIF_H, work)
        frames.append(frame)
    args = ['convert', '-dispose', 'Background']
    for i, frame in enumerate(frames):
        args += ['-delay', '300' if i == len(frames) - 1 else '20', frame]
    # "-loop 1" is one pass, written without a loop extension: the countdown stops on its last frame.
    args += ['-loop', '1', '-layers', 'RemoveDups', path]
    subprocess.run(args, check=True)


def main():
    for tool in ('rsvg-convert', 'convert'):
        if not shutil.which(tool):
            sys.exit('missing %s' % tool)
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix='guide_art_')
    try:
        pictures = {
            'recovery_iphone8': recovery_face_id('iphone8'),
            'recovery_ipad_pro': recovery_face_id('ipad_pro'),
            'recovery_iphone7': recovery_two_buttons('iphone7', 'voldown'),
            'recovery_iphone_other': recovery_two_buttons('iphone_other', 'home'),
            'recovery_ipad': recovery_two_buttons('ipad', 'home'),
            'recovery_ipod7': recovery_two_buttons('ipod7', 'voldown'),
            'recovery_ipod6': recovery_two_buttons('ipod6', 'home'),
            'dfu_iphone8': dfu_face_id('iphone8'),
            'dfu_ipad_pro': dfu_face_id('ipad_pro'),
            'dfu_iphone7': dfu_timed('iphone7', 'voldown', 'side'),
            'dfu_iphone_other': dfu_timed('iphone_other', 'home', 'side', caption=True),
            'dfu_ipad': dfu_timed('ipad', 'home', 'side'),
            'dfu_ipod7': dfu_timed('ipod7', 'voldown', 'side'),
            'dfu_ipod6': dfu_timed('ipod6', 'home', 'side'),
            'dfu-appleTV': apple_tv(False),
            'dfu-appleTV_hd': apple_tv(True),
        }
        for name, svg in pictures.items():
            render(svg, os.path.join(OUT, name + '.png'), W, H, work)
        for name, kind in (('iphone', 'iphone'), ('ipad', 'ipad'), ('ipodTuh', 'ipod'), ('appletv', 'tv')):
            render(icon_svg(kind), os.path.join(OUT, name + '.png'), 14, 14, work)
        render(arrow_svg(7, 5, '#9295A9', False), os.path.join(OUT, 'xia_normal.png'), 7, 5, work)
        render(arrow_svg(7, 5, ACCENT, False), os.path.join(OUT, 'xia_hover.png'), 7, 5, work)
        render(arrow_svg(7, 4, ACCENT, True), os.path.join(OUT, 'sahng.png'), 7, 4, work)
        for name, colour, ring in (('back_normal', '#4B5259', '#D5DAE2'), ('back_hover', ACCENT, ACCENT)):
            with open(os.path.join(OUT, name + '.svg'), 'w') as f:
                f.write(back_svg(colour, ring) + '\n')
        make_countdown(os.path.join(OUT, 'TimeNum.gif'), work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
