#!/usr/bin/env python3
"""Writes the interface pictures, content/sprites/<name>.svg, from the drawings below.

One palette and one stroke width for all of them. Button glyphs are light shapes on a
128 x 128 grid with a soft dark halo, so they read on the dark HUD buttons and over the 3-D view
alike. Letters and digits come from the small stroke font below, so no picture depends on the
fonts of the machine. Every picture leaves its corners transparent. Run it again after editing:
    scripts/make-sprites.py
"""

import json
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites")

LIGHT = "#f5f2e9"
DIM = "#9aa3b2"
DARK = "#161c28"
PANEL = "#1e2636"
ACCENT = "#ffc533"
GREEN = "#3fcf6a"
RED = "#ef4f4f"
BLUE = "#4d9dff"
ORANGE = "#ff8a1f"
STROKE = 10

HALO = ('<filter id="halo" x="-20%" y="-20%" width="140%" height="140%">'
        '<feMorphology in="SourceAlpha" operator="dilate" radius="3" result="grown"/>'
        '<feGaussianBlur in="grown" stdDeviation="2" result="soft"/>'
        '<feFlood flood-color="#05080f" flood-opacity="0.7"/>'
        '<feComposite in2="soft" operator="in" result="shadow"/>'
        '<feMerge><feMergeNode in="shadow"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def svg(width, height, body, halo=False):
    defs = f"<defs>{HALO}</defs>" if halo else ""
    group = f'<g filter="url(#halo)">{body}</g>' if halo else body
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{defs}{group}</svg>\n')


def glyph(body):
    """A light button glyph: round caps and joins, the common stroke."""
    return svg(128, 128, f'<g stroke-linecap="round" stroke-linejoin="round" stroke-width="{STROKE}" '
                         f'fill="none" stroke="{LIGHT}">{body}</g>', halo=True)


def slash():
    """The mark of an "off" picture, drawn over the dimmed glyph."""
    return (f'<line x1="24" y1="104" x2="104" y2="24" stroke="{DARK}" stroke-width="{STROKE + 8}"/>'
            f'<line x1="24" y1="104" x2="104" y2="24" stroke="{RED}" stroke-width="{STROKE}"/>')


def off(body):
    return f'<g stroke="{DIM}" opacity="0.9">{body}</g>' + slash()


# --- stroke font: glyphs on a 6 x 10 box (descenders to 13), drawn as centre lines ------------
FONT = {
    "0": "M0,3 A3,3 0 0 1 6,3 L6,7 A3,3 0 0 1 0,7 Z",
    "1": "M1.2,2.2 L3.6,0 L3.6,10",
    "2": "M0.4,2.6 A2.8,2.6 0 1 1 5.2,4.6 L0,10 L6,10",
    "3": "M0.4,0 L5.6,0 L2.4,3.9 A3,3 0 1 1 0.2,8.6",
    "4": "M4.4,10 L4.4,0 L0,6.8 L6,6.8",
    "5": "M5.6,0 L0.9,0 L0.4,4.3 A3.1,3 0 1 1 0.3,8.9",
    "6": "M4.6,0 L1.1,5 M0,7 A3,3 0 1 0 6,7 A3,3 0 1 0 0,7",
    "7": "M0,0 L6,0 L2,10",
    "8": "M3,0 A2.5,2.5 0 1 0 3,5 A2.5,2.5 0 1 0 3,0 Z M3,5 A2.9,2.5 0 1 0 3,10 A2.9,2.5 0 1 0 3,5 Z",
    "9": "M1.4,10 L4.9,5 M6,3 A3,3 0 1 0 0,3 A3,3 0 1 0 6,3",
    "/": "M1,10 L5,0",
    "k": "M0,0 L0,10 M5,4 L0,8 M2.2,6.3 L5.4,10",
    "m": "M0,10 L0,4 M0,6.4 A1.6,2.1 0 0 1 3,6.4 L3,10 M3,6.4 A1.6,2.1 0 0 1 6,6.4 L6,10",
    "h": "M0,0 L0,10 M0,6.6 A2.7,2.6 0 0 1 5.4,6.6 L5.4,10",
    "r": "M0,4 L0,10 M0,6.9 A3.2,3 0 0 1 4.6,4.3",
    "p": "M0,4 L0,13 M0,7 A2.8,3 0 1 0 5.6,7 A2.8,3 0 1 0 0,7",
    "x": "M0,4 L5,10 M5,4 L0,10",
    "E": "M6,0 L0,0 L0,10 L6,10 M0,5 L4.8,5",
    "F": "M6,0 L0,0 L0,10 M0,5 L4.8,5",
    "D": "M0,0 L0,10 L2,10 A4,5 0 0 0 2,0 Z",
    "N": "M0,10 L0,0 L6,10 L6,0",
    "R": "M0,10 L0,0 L3.3,0 A2.6,2.6 0 0 1 3.3,5.2 L0,5.2 M2.8,5.2 L6,10",
    "I": "M1.5,0 L1.5,10",
    " ": "",
}
ADVANCE = {"1": 5.2, "/": 6.0, "I": 4.6, " ": 3.5, "x": 6.2, "r": 5.4, "m": 7.6, "k": 6.4}


def text(s, cx, cy, height, color=LIGHT, weight=None):
    """`s` centred on (cx, cy), capitals `height` high, with a stroke that scales with it."""
    scale = height / 10.0
    width = sum(ADVANCE.get(ch, 7.6) for ch in s) - 1.6
    x = -width / 2.0
    parts = []
    for ch in s:
        if FONT[ch]:
            parts.append(f'<path transform="translate({x:.2f},0)" d="{FONT[ch]}"/>')
        x += ADVANCE.get(ch, 7.6)
    sw = (weight if weight else height * 0.16) / scale
    return (f'<g transform="translate({cx:.2f},{cy - height / 2:.2f}) scale({scale:.4f})" fill="none" '
            f'stroke="{color}" stroke-width="{sw:.3f}" stroke-linecap="round" stroke-linejoin="round">'
            f'{"".join(parts)}</g>')


def polar(cx, cy, r, degrees):
    """A point at `degrees` clockwise from straight up."""
    a = math.radians(degrees)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def arc_path(cx, cy, r, a0, a1):
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{x0:.2f},{y0:.2f} A{r},{r} 0 {large} 1 {x1:.2f},{y1:.2f}"


# --- the pictures ------------------------------------------------------------------------------
def door(opening):
    frame = f'<rect x="22" y="14" width="84" height="100" rx="8" fill="{DARK}" fill-opacity="0.55"/>'
    if opening:
        leaves = ('<rect x="30" y="24" width="14" height="80" rx="3" fill="none"/>'
                  '<rect x="84" y="24" width="14" height="80" rx="3" fill="none"/>')
        arrows = (f'<path d="M62,64 L50,64 M56,56 L48,64 L56,72" stroke="{ACCENT}" stroke-width="8"/>'
                  f'<path d="M66,64 L78,64 M72,56 L80,64 L72,72" stroke="{ACCENT}" stroke-width="8"/>')
    else:
        leaves = ('<rect x="30" y="24" width="32" height="80" rx="3"/>'
                  '<rect x="66" y="24" width="32" height="80" rx="3"/>')
        arrows = (f'<path d="M36,64 L52,64 M45,56 L53,64 L45,72" stroke="{ACCENT}" stroke-width="8"/>'
                  f'<path d="M92,64 L76,64 M83,56 L75,64 L83,72" stroke="{ACCENT}" stroke-width="8"/>')
    return glyph(f'<g stroke-width="8">{frame}{leaves}</g>{arrows}')


def power(color):
    return glyph(f'<g stroke="{color}" stroke-width="12"><path d="{arc_path(64, 68, 40, 40, 320)}"/>'
                 '<line x1="64" y1="16" x2="64" y2="62"/></g>')


def wiper(on):
    glass = '<path d="M14,100 L28,34 Q64,22 100,34 L114,100 Z" stroke-width="8"/>'
    if not on:
        return glyph(off(glass + '<line x1="64" y1="96" x2="24" y2="92"/>'))
    sweep = arc_path(64, 96, 52, -62, 62)
    return glyph(glass + f'<path d="{sweep}" stroke="{BLUE}" stroke-width="6" stroke-dasharray="2 12"/>'
                 '<line x1="64" y1="96" x2="44" y2="44"/>' f'<circle cx="64" cy="96" r="6" fill="{LIGHT}"/>')


def headlight(mode):
    lamp = '<path d="M58,30 C28,30 22,98 58,98 Z" stroke-width="9"/>'
    if mode == "off":
        dark_beams = "".join(f'<line x1="72" y1="{y}" x2="108" y2="{y}"/>' for y in (40, 64, 88))
        return glyph(off(lamp + dark_beams))
    color = GREEN if mode == "low" else BLUE
    if mode == "low":
        beams = "".join(f'<line x1="72" y1="{y}" x2="110" y2="{y + 12}"/>' for y in (36, 58, 80))
    else:
        beams = "".join(f'<line x1="72" y1="{y}" x2="112" y2="{y}"/>' for y in (36, 52, 68, 84))
    return glyph(f'<g stroke="{color}"><path d="M58,30 C28,30 22,98 58,98 Z" fill="{color}" stroke-width="9"/>'
                 f'{beams}</g>')


def indicator(direction):
    d = "M112,48 L60,48 L60,24 L16,64 L60,104 L60,80 L112,80 Z"
    flip = ' transform="translate(128,0) scale(-1,1)"' if direction == "right" else ""
    return glyph(f'<path d="{d}" fill="{GREEN}" stroke="{GREEN}" stroke-width="6"{flip}/>')


def hazard():
    return glyph(f'<g stroke="{RED}"><path d="M64,14 L116,106 L12,106 Z" stroke-width="11"/>'
                 f'<path d="M64,48 L88,90 L40,90 Z" stroke-width="8"/></g>')


def strobe(on):
    # The roof light bar: a red half and a blue half, flashing rays above it when on.
    bar = (f'<rect x="14" y="66" width="50" height="26" rx="8" fill="{RED if on else DIM}" stroke="{RED if on else DIM}" stroke-width="5"/>'
           f'<rect x="64" y="66" width="50" height="26" rx="8" fill="{BLUE if on else DIM}" stroke="{BLUE if on else DIM}" stroke-width="5"/>'
           '<line x1="20" y1="106" x2="108" y2="106"/>')
    if not on:
        return glyph(off(bar))
    rays = (f'<g stroke="{RED}" stroke-width="8"><line x1="22" y1="50" x2="12" y2="34"/><line x1="40" y1="46" x2="38" y2="26"/></g>'
            f'<g stroke="{BLUE}" stroke-width="8"><line x1="88" y1="46" x2="90" y2="26"/><line x1="106" y1="50" x2="116" y2="34"/></g>')
    return glyph(bar + rays)


def horn():
    # A trumpet horn: a thin pipe flaring to a wide bell, sound going out of its mouth.
    return glyph(f'<path d="M12,58 L44,58 Q72,56 92,26 L92,102 Q72,72 44,70 L12,70 Z" fill="{LIGHT}" stroke-width="5"/>'
                 f'<ellipse cx="92" cy="64" rx="7" ry="38" fill="{LIGHT}" stroke-width="4"/>'
                 f'<g stroke="{ACCENT}" stroke-width="7"><line x1="106" y1="40" x2="118" y2="32"/>'
                 '<line x1="108" y1="64" x2="122" y2="64"/><line x1="106" y1="88" x2="118" y2="96"/></g>')


def telolet():
    notes = (f'<g stroke="{ACCENT}"><path d="M42,92 L42,30 L98,20 L98,82" stroke-width="9"/>'
             f'<path d="M42,44 L98,34" stroke-width="12"/>'
             f'<ellipse cx="30" cy="94" rx="14" ry="11" fill="{ACCENT}" stroke-width="4"/>'
             f'<ellipse cx="86" cy="84" rx="14" ry="11" fill="{ACCENT}" stroke-width="4"/></g>')
    return glyph(notes)


def speaker():
    return f'<path d="M14,50 L34,50 L62,26 L62,102 L34,78 L14,78 Z" fill="{LIGHT}" stroke-width="6"/>'


def sound(on):
    if on:
        return glyph(speaker() + '<path d="M78,48 Q88,64 78,80"/><path d="M92,34 Q110,64 92,94"/>')
    return glyph(speaker() + f'<g stroke="{RED}"><line x1="80" y1="48" x2="112" y2="80"/>'
                             '<line x1="112" y1="48" x2="80" y2="80"/></g>')


def mirror(on):
    # A bus's side mirror: a tall glass on an arm reaching down to the body.
    body = ('<rect x="54" y="10" width="52" height="80" rx="12" stroke-width="9"/>'
            '<path d="M54,64 L26,64 L26,112"/>')
    if on:
        return glyph(body + f'<path d="M66,70 L94,30" stroke="{BLUE}" stroke-width="7"/>'
                            f'<path d="M66,46 L78,30" stroke="{BLUE}" stroke-width="7"/>')
    return glyph(off(body))


def tree(on):
    body = ('<path d="M64,12 L96,56 L80,56 L106,90 L22,90 L48,56 L32,56 Z" stroke-width="8"/>'
            '<line x1="64" y1="92" x2="64" y2="114"/>')
    if on:
        return glyph(f'<g stroke="{GREEN}"><path d="M64,12 L96,56 L80,56 L106,90 L22,90 L48,56 L32,56 Z" '
                     f'fill="{GREEN}" stroke-width="8"/></g><line x1="64" y1="94" x2="64" y2="114" stroke="{ORANGE}"/>')
    return glyph(off(body))


def bell(on):
    body = ('<path d="M30,88 L30,60 A34,34 0 0 1 98,60 L98,88 L108,98 L20,98 Z" stroke-width="9"/>'
            '<path d="M54,108 A10,10 0 0 0 74,108"/>')
    if on:
        return glyph(f'<path d="M30,88 L30,60 A34,34 0 0 1 98,60 L98,88 L108,98 L20,98 Z" fill="{ACCENT}" '
                     f'stroke="{ACCENT}" stroke-width="9"/><path d="M54,108 A10,10 0 0 0 74,108" stroke="{ACCENT}"/>'
                     f'<line x1="64" y1="12" x2="64" y2="24" stroke="{ACCENT}"/>')
    return glyph(off(body))


def gear_cog():
    teeth = []
    for i in range(8):
        x, y = polar(64, 64, 46, i * 45)
        teeth.append(f'<line x1="64" y1="64" x2="{x:.1f}" y2="{y:.1f}" stroke-width="18" stroke-linecap="butt"/>')
    return glyph(f'<g>{"".join(teeth)}</g><circle cx="64" cy="64" r="32" fill="{LIGHT}" stroke="none"/>'
                 f'<circle cx="64" cy="64" r="13" fill="{DARK}" stroke="none"/>')


def small_wheel(cx, cy, r, color):
    return (f'<g stroke="{color}"><circle cx="{cx}" cy="{cy}" r="{r}" stroke-width="7"/>'
            f'<circle cx="{cx}" cy="{cy}" r="5" fill="{color}" stroke-width="3"/>'
            f'<path d="M{cx - r},{cy - 2} L{cx},{cy} L{cx + r},{cy - 2} M{cx},{cy} L{cx},{cy + r}" stroke-width="5"/></g>')


def control(pedals_left):
    """The screen with the pedals on one side and the steering on the other."""
    pedal_x = (28, 46) if pedals_left else (82, 100)
    wheel_x = 88 if pedals_left else 40
    pedals = "".join(f'<rect x="{x - 6}" y="56" width="13" height="34" rx="3" fill="{ACCENT}" stroke="{ACCENT}" '
                     'stroke-width="4"/>' for x in pedal_x)
    return glyph('<rect x="8" y="24" width="112" height="80" rx="12" stroke-width="8"/>'
                 f'{pedals}{small_wheel(wheel_x, 66, 20, ACCENT)}')


def wheel_glyph():
    return glyph('<circle cx="64" cy="64" r="46"/><circle cx="64" cy="64" r="12" fill="' + LIGHT + '"/>'
                 '<line x1="20" y1="58" x2="52" y2="62"/><line x1="108" y1="58" x2="76" y2="62"/>'
                 '<line x1="64" y1="76" x2="64" y2="108"/>')


def steer_buttons():
    return glyph('<rect x="8" y="36" width="52" height="56" rx="12" stroke-width="8"/>'
                 '<rect x="68" y="36" width="52" height="56" rx="12" stroke-width="8"/>'
                 f'<path d="M42,50 L26,64 L42,78 Z" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="6"/>'
                 f'<path d="M86,50 L102,64 L86,78 Z" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="6"/>')


def steer_tilt():
    return glyph('<g transform="rotate(-20 64 64)"><rect x="40" y="22" width="48" height="84" rx="9" stroke-width="8"/>'
                 '<line x1="58" y1="94" x2="70" y2="94" stroke-width="6"/></g>'
                 f'<path d="M18,96 A54,54 0 0 1 12,56" stroke="{ACCENT}" stroke-width="8"/>'
                 f'<path d="M6,66 L12,52 L24,62" stroke="{ACCENT}" stroke-width="7"/>'
                 f'<path d="M110,32 A54,54 0 0 1 116,72" stroke="{ACCENT}" stroke-width="8"/>'
                 f'<path d="M122,62 L116,76 L104,66" stroke="{ACCENT}" stroke-width="7"/>')


def quality(level):
    bars = []
    for i in range(3):
        h = 30 + 28 * i
        x = 22 + 32 * i
        lit = i < level
        color = ACCENT if lit else DIM
        fill = color if lit else "none"
        bars.append(f'<rect x="{x}" y="{106 - h}" width="20" height="{h}" rx="4" fill="{fill}" stroke="{color}" '
                    'stroke-width="7"/>')
    return glyph("".join(bars))


def lang(code):
    if code == "id":
        flag = (f'<clipPath id="f"><rect x="14" y="14" width="100" height="58" rx="8"/></clipPath>'
                f'<g clip-path="url(#f)"><rect x="14" y="14" width="100" height="29" fill="{RED}"/>'
                f'<rect x="14" y="43" width="100" height="29" fill="#ffffff"/></g>')
    else:
        flag = (f'<clipPath id="f"><rect x="14" y="14" width="100" height="58" rx="8"/></clipPath>'
                f'<g clip-path="url(#f)"><rect x="14" y="14" width="100" height="58" fill="#2456b8"/>'
                f'<path d="M14,14 L114,72 M114,14 L14,72" stroke="#ffffff" stroke-width="12"/>'
                f'<path d="M14,14 L114,72 M114,14 L14,72" stroke="{RED}" stroke-width="4"/>'
                f'<path d="M64,14 L64,72 M14,43 L114,43" stroke="#ffffff" stroke-width="18"/>'
                f'<path d="M64,14 L64,72 M14,43 L114,43" stroke="{RED}" stroke-width="9"/></g>')
    outline = f'<rect x="14" y="14" width="100" height="58" rx="8" stroke="{LIGHT}" stroke-width="5" fill="none"/>'
    return svg(128, 128, flag + outline + text(code.upper(), 64, 98, 30, LIGHT, weight=7), halo=True)


def pause():
    return glyph(f'<rect x="30" y="22" width="22" height="84" rx="5" fill="{LIGHT}"/>'
                 f'<rect x="76" y="22" width="22" height="84" rx="5" fill="{LIGHT}"/>')


def play():
    return glyph(f'<path d="M38,20 L104,64 L38,108 Z" fill="{LIGHT}"/>')


def close():
    return glyph('<g stroke-width="16"><line x1="28" y1="28" x2="100" y2="100"/><line x1="100" y1="28" x2="28" y2="100"/></g>')


def ok():
    return glyph(f'<path d="M18,66 L50,98 L110,32" stroke="{GREEN}" stroke-width="16"/>')


def camera():
    return glyph('<path d="M14,44 L40,44 L48,28 L80,28 L88,44 L114,44 L114,102 L14,102 Z" stroke-width="9"/>'
                 '<circle cx="64" cy="72" r="18" stroke-width="9"/>'
                 f'<circle cx="98" cy="58" r="4" fill="{ACCENT}" stroke="{ACCENT}"/>')


def arrow(direction):
    angle = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]
    return glyph(f'<g transform="rotate({angle} 64 64)"><path d="M64,22 L64,106" stroke-width="14"/>'
                 '<path d="M28,58 L64,22 L100,58" stroke-width="14"/></g>')


# Instruments: pictures with their own dark faces, readable without a button behind them.
def pedal(brake, down):
    """A foot pedal seen from the seat: a ribbed plate, narrower at the top, on a floor hinge.
    Pressed, it tips away (shorter, darker) and its rim lights up."""
    w = 72 if brake else 52
    top_w = w - 14
    top, bottom = (30, 104) if down else (8, 104)
    face = "#3a4252" if down else "#5c6780"
    edge = (RED if brake else ACCENT) if down else LIGHT
    cx = 48
    plate = (f'M{cx - top_w / 2},{top} L{cx + top_w / 2},{top} L{cx + w / 2},{bottom} L{cx - w / 2},{bottom} Z')
    ribs = "".join(f'<line x1="{cx - (top_w + (w - top_w) * (y - top) / (bottom - top)) / 2 + 10:.1f}" y1="{y}" '
                   f'x2="{cx + (top_w + (w - top_w) * (y - top) / (bottom - top)) / 2 - 10:.1f}" y2="{y}"/>'
                   for y in range(top + 14, bottom - 6, 13))
    return svg(96, 128,
               f'<rect x="{cx - 20}" y="106" width="40" height="16" rx="5" fill="#2b3140" stroke="{DIM}" stroke-width="3"/>'
               f'<path d="{plate}" fill="{face}" stroke="{edge}" stroke-width="6" stroke-linejoin="round"/>'
               f'<g stroke="{DARK}" stroke-width="5" stroke-linecap="round" opacity="0.8">{ribs}</g>', halo=True)


def steering_wheel():
    spokes = (f'<path d="M24,128 L104,120 L152,120 L232,128 L232,140 L152,148 L140,200 L116,200 L104,148 L24,140 Z" '
              f'fill="#2b3140" stroke="{DARK}" stroke-width="4"/>')
    return svg(256, 256,
               f'<circle cx="128" cy="128" r="110" fill="none" stroke="#2b3140" stroke-width="30"/>'
               f'<circle cx="128" cy="128" r="125" fill="none" stroke="{DIM}" stroke-width="3"/>'
               f'<circle cx="128" cy="128" r="95" fill="none" stroke="{DIM}" stroke-width="3"/>'
               f'{spokes}<circle cx="128" cy="134" r="30" fill="#3a4252" stroke="{DIM}" stroke-width="4"/>'
               f'<rect x="120" y="4" width="16" height="40" rx="5" fill="{ORANGE}"/>', halo=True)


def gear(letter, color):
    return svg(128, 128,
               f'<rect x="12" y="12" width="104" height="104" rx="20" fill="{PANEL}" stroke="{color}" stroke-width="8"/>'
               + text(letter, 64, 64, 60, color, weight=12))


def dial(maximum, step_label, minor_per_major, label, redline=None):
    """A face 256 across: 240 degrees of scale from bottom left to bottom right."""
    cx = cy = 128
    body = [f'<circle cx="128" cy="128" r="124" fill="{DARK}" fill-opacity="0.88"/>',
            f'<circle cx="128" cy="128" r="120" fill="none" stroke="{DIM}" stroke-width="5"/>']
    if redline is not None:
        a0 = -120 + 240 * redline / maximum
        body.append(f'<path d="{arc_path(cx, cy, 100, a0, 120)}" fill="none" stroke="{RED}" stroke-width="12"/>')
    majors = int(maximum / step_label)
    for i in range(majors * minor_per_major + 1):
        a = -120 + 240 * i / (majors * minor_per_major)
        major = i % minor_per_major == 0
        r0 = 92 if major else 100
        x0, y0 = polar(cx, cy, r0, a)
        x1, y1 = polar(cx, cy, 110, a)
        body.append(f'<line x1="{x0:.2f}" y1="{y0:.2f}" x2="{x1:.2f}" y2="{y1:.2f}" stroke="{LIGHT}" '
                    f'stroke-width="{6 if major else 3}" stroke-linecap="round"/>')
        if major:
            value = int(round(i / minor_per_major * step_label))
            tx, ty = polar(cx, cy, 72, a)
            body.append(text(str(value), tx, ty, 18, LIGHT, weight=3.6))
    body.append(text(label, 128, 190, 16, ACCENT, weight=3))
    return svg(256, 256, "".join(body))


def needle():
    return svg(256, 256,
               f'<path d="M128,20 L139,128 L128,154 L117,128 Z" fill="{ORANGE}" stroke="{DARK}" stroke-width="3" '
               'stroke-linejoin="round"/>'
               f'<circle cx="128" cy="128" r="14" fill="{PANEL}" stroke="{DIM}" stroke-width="4"/>')


def fuel_gauge():
    return svg(256, 64,
               f'<rect x="4" y="4" width="248" height="56" rx="14" fill="{DARK}" fill-opacity="0.85" stroke="{DIM}" '
               'stroke-width="4"/>'
               f'<rect x="40" y="16" width="176" height="32" rx="8" fill="#000000" fill-opacity="0.45"/>'
               + text("E", 22, 32, 22, RED, weight=4.5) + text("F", 234, 32, 22, LIGHT, weight=4.5))


def fuel_fill():
    return svg(256, 64,
               '<defs><linearGradient id="g" x1="40" y1="0" x2="216" y2="0" gradientUnits="userSpaceOnUse">'
               f'<stop offset="0" stop-color="{RED}"/><stop offset="0.35" stop-color="{ACCENT}"/>'
               f'<stop offset="1" stop-color="{GREEN}"/></linearGradient></defs>'
               '<rect x="40" y="16" width="176" height="32" rx="8" fill="url(#g)"/>'
               '<rect x="46" y="20" width="164" height="7" rx="3.5" fill="#ffffff" fill-opacity="0.35"/>')


def fuel_pump():
    return glyph(f'<rect x="22" y="18" width="56" height="92" rx="8" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="6"/>'
                 f'<rect x="32" y="30" width="36" height="24" rx="3" fill="{DARK}" stroke="none"/>'
                 '<path d="M78,40 L96,54 L96,92 A8,8 0 0 0 112,92 L112,40 L100,26" stroke-width="8"/>'
                 '<line x1="14" y1="112" x2="86" y2="112" stroke-width="8"/>')


def money():
    return glyph(f'<rect x="10" y="32" width="108" height="64" rx="10" fill="{GREEN}" stroke="{GREEN}" stroke-width="6"/>'
                 f'<rect x="20" y="42" width="88" height="44" rx="6" fill="none" stroke="{DARK}" stroke-width="4" '
                 'opacity="0.6"/>'
                 f'<circle cx="64" cy="64" r="15" fill="{DARK}" stroke="none" opacity="0.8"/>'
                 + text("R", 64, 64, 18, GREEN, weight=4))


def passenger():
    return glyph(f'<circle cx="64" cy="34" r="20" fill="{LIGHT}"/>'
                 f'<path d="M24,112 L24,94 A40,30 0 0 1 104,94 L104,112 Z" fill="{LIGHT}"/>')


def distance():
    return glyph(f'<path d="M64,116 C64,116 28,74 28,50 A36,36 0 0 1 100,50 C100,74 64,116 64,116 Z" '
                 f'fill="{BLUE}" stroke="{BLUE}" stroke-width="6"/>'
                 f'<circle cx="64" cy="50" r="14" fill="{LIGHT}" stroke="none"/>')


def coin():
    return glyph(f'<circle cx="64" cy="64" r="48" fill="{ACCENT}" stroke="#c98a12" stroke-width="8"/>'
                 f'<circle cx="64" cy="64" r="34" fill="none" stroke="#c98a12" stroke-width="4"/>'
                 + text("R", 64, 64, 36, "#8a5a00", weight=8))


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        x, y = polar(cx, cy, r, i * 36)
        pts.append(f"{x:.2f},{y:.2f}")
    return " ".join(pts)


def star():
    return glyph(f'<polygon points="{star_points(64, 68, 54, 23)}" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="6"/>')


# Sliced pictures: the drawing keeps a quarter of the shorter side at each corner as it is, so
# the rounding (with its stroke) must stay inside that quarter.
def panel(fill, opacity, edge, edge_opacity):
    return svg(96, 96, f'<rect x="2" y="2" width="92" height="92" rx="18" fill="{fill}" fill-opacity="{opacity}" '
                       f'stroke="{edge}" stroke-opacity="{edge_opacity}" stroke-width="3"/>')


def button(down):
    top = "#3c4760" if not down else "#262d3d"
    bottom = "#232a3a" if not down else "#1a1f2b"
    edge = LIGHT if not down else ACCENT
    return svg(192, 72,
               f'<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
               f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
               f'<rect x="3" y="3" width="186" height="66" rx="12" fill="url(#b)" fill-opacity="0.92" '
               f'stroke="{edge}" stroke-opacity="0.8" stroke-width="3"/>')


# Header pictures: 256 x 160, drawn bigger and with more colour.
def header(body):
    return svg(256, 160, body, halo=True)


def ticket():
    return header(f'<path d="M28,36 L228,36 L228,66 A14,14 0 0 0 228,94 L228,124 L28,124 L28,94 A14,14 0 0 0 28,66 Z" '
                  f'fill="{ACCENT}" stroke="#c98a12" stroke-width="5"/>'
                  f'<line x1="176" y1="44" x2="176" y2="116" stroke="#8a5a00" stroke-width="4" stroke-dasharray="8 6"/>'
                  f'<g stroke="#8a5a00" stroke-width="7" stroke-linecap="round"><line x1="52" y1="62" x2="150" y2="62"/>'
                  '<line x1="52" y1="82" x2="132" y2="82"/><line x1="52" y1="102" x2="112" y2="102"/></g>'
                  f'<polygon points="{star_points(202, 80, 16, 7)}" fill="#8a5a00"/>')


def toll():
    return header(f'<rect x="30" y="30" width="70" height="110" rx="6" fill="{PANEL}" stroke="{LIGHT}" stroke-width="5"/>'
                  f'<rect x="42" y="44" width="46" height="30" rx="3" fill="{BLUE}"/>'
                  '<g transform="rotate(-8 100 92)">'
                  f'<rect x="100" y="84" width="140" height="16" rx="6" fill="#ffffff" stroke="{DARK}" stroke-width="3"/>'
                  + "".join(f'<rect x="{x}" y="86" width="16" height="12" fill="{RED}"/>' for x in (116, 148, 180, 212))
                  + '</g>'
                  f'<circle cx="100" cy="92" r="10" fill="{ACCENT}" stroke="{DARK}" stroke-width="3"/>'
                  f'<line x1="20" y1="142" x2="236" y2="142" stroke="{DIM}" stroke-width="6" stroke-linecap="round"/>')


def empty_tank():
    return header(f'<rect x="48" y="24" width="92" height="116" rx="12" fill="{PANEL}" stroke="{LIGHT}" stroke-width="6"/>'
                  f'<rect x="62" y="40" width="64" height="34" rx="4" fill="#000000" fill-opacity="0.5"/>'
                  f'<rect x="66" y="64" width="14" height="6" rx="2" fill="{RED}"/>'
                  f'<path d="M140,56 L166,76 L166,116 A10,10 0 0 0 186,116 L186,56 L170,38" fill="none" stroke="{LIGHT}" '
                  'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
                  f'<circle cx="206" cy="44" r="26" fill="{RED}"/>'
                  f'<path d="M206,28 L206,48 M206,58 L206,60" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
                  + text("E", 94, 104, 28, RED, weight=6))


def car(x, y, color, scale=1.0):
    return (f'<g transform="translate({x},{y}) scale({scale})">'
            f'<path d="M0,30 L8,12 Q12,4 22,4 L58,4 Q68,4 72,12 L80,30 L80,44 L0,44 Z" fill="{color}" '
            f'stroke="{DARK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M14,26 L20,12 L60,12 L66,26 Z" fill="#cfe3ff"/>'
            f'<circle cx="18" cy="44" r="9" fill="{DARK}"/><circle cx="62" cy="44" r="9" fill="{DARK}"/></g>')


def traffic_jam():
    return header(f'<rect x="8" y="112" width="240" height="40" rx="8" fill="#4a5160"/>'
                  f'<line x1="20" y1="132" x2="236" y2="132" stroke="{LIGHT}" stroke-width="4" stroke-dasharray="16 12"/>'
                  + car(10, 70, BLUE) + car(88, 62, RED) + car(166, 70, GREEN)
                  + f'<circle cx="128" cy="30" r="22" fill="{ACCENT}" stroke="{DARK}" stroke-width="4"/>'
                  f'<path d="M128,16 L128,34 M128,42 L128,44" stroke="{DARK}" stroke-width="7" stroke-linecap="round"/>')


def trip_result():
    return header(f'<path d="M40,140 L40,20" stroke="{LIGHT}" stroke-width="8" stroke-linecap="round"/>'
                  '<clipPath id="flag"><path d="M44,22 L150,22 L150,92 L44,92 Z"/></clipPath>'
                  '<g clip-path="url(#flag)">'
                  + "".join(f'<rect x="{44 + 21.2 * c}" y="{22 + 17.5 * r}" width="21.2" height="17.5" '
                            f'fill="{"#ffffff" if (r + c) % 2 == 0 else DARK}"/>' for r in range(4) for c in range(5))
                  + f'</g><rect x="44" y="22" width="106" height="70" fill="none" stroke="{LIGHT}" stroke-width="4"/>'
                  f'<polygon points="{star_points(196, 84, 50, 21)}" fill="{ACCENT}" stroke="#c98a12" stroke-width="5"/>')


def video():
    return svg(128, 128,
               f'<rect x="10" y="22" width="108" height="74" rx="10" fill="{PANEL}" stroke="{ACCENT}" stroke-width="7"/>'
               f'<line x1="44" y1="112" x2="84" y2="112" stroke="{ACCENT}" stroke-width="8" stroke-linecap="round"/>'
               f'<path d="M52,40 L84,59 L52,78 Z" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="6" '
               'stroke-linejoin="round"/>', halo=True)


PICTURES = {
    "door-open": door(True), "door-close": door(False),
    "power-on": power(GREEN), "power-off": power(RED),
    "wiper-on": wiper(True), "wiper-off": wiper(False),
    "headlight-off": headlight("off"), "headlight-low": headlight("low"), "headlight-high": headlight("high"),
    "indicator-left": indicator("left"), "indicator-right": indicator("right"), "hazard": hazard(),
    "strobe-on": strobe(True), "strobe-off": strobe(False),
    "horn": horn(), "telolet": telolet(),
    "sound-on": sound(True), "sound-off": sound(False),
    "mirror-on": mirror(True), "mirror-off": mirror(False),
    "tree-on": tree(True), "tree-off": tree(False),
    "notification-on": bell(True), "notification-off": bell(False),
    "pause": pause(), "play": play(), "options": gear_cog(), "close": close(), "ok": ok(), "camera": camera(),
    "control-left": control(True), "control-right": control(False),
    "steer-wheel": wheel_glyph(), "steer-buttons": steer_buttons(), "steer-tilt": steer_tilt(),
    "quality-low": quality(1), "quality-medium": quality(2), "quality-high": quality(3),
    "lang-en": lang("en"), "lang-id": lang("id"),
    "pedal-gas": pedal(False, False), "pedal-brake": pedal(True, False),
    "pedal-gas-down": pedal(False, True), "pedal-brake-down": pedal(True, True),
    "steering-wheel": steering_wheel(),
    "gear-d": gear("D", GREEN), "gear-n": gear("N", LIGHT), "gear-r": gear("R", RED),
    "speedometer": dial(140, 20, 2, "km/h"), "tachometer": dial(4, 1, 5, "x1000 rpm", redline=3.2),
    "needle": needle(),
    "fuel-gauge": fuel_gauge(), "fuel-fill": fuel_fill(),
    "fuel-pump": fuel_pump(), "money": money(), "passenger": passenger(), "distance": distance(),
    "coin": coin(), "star": star(),
    "panel": panel(PANEL, 0.82, "#ffffff", 0.25), "panel-light": panel("#f3efe4", 0.96, "#c8c0ad", 1),
    "button": button(False), "button-down": button(True),
    "ticket": ticket(), "toll": toll(), "empty-tank": empty_tank(), "traffic-jam": traffic_jam(),
    "trip-result": trip_result(), "video": video(),
    "arrow-left": arrow("left"), "arrow-right": arrow("right"), "arrow-up": arrow("up"), "arrow-down": arrow("down"),
}


# --- the gallery scene: every picture at 96 and 48 units on a 1920 x 1440 canvas ----------------
def rect(x, y, w, h, anchor=(0, 1)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "anchoredPosition": [x, y], "sizeDelta": [w, h]}}


def image(sprite, **fields):
    return {"type": "Image", "fields": dict({"sprite": sprite}, **fields)}


def label(text_, size, color=None):
    fields = {"text": text_, "fontSize": size, "alignment": 4}
    if color:
        fields["color"] = color
    return {"type": "Text", "fields": fields}


def cells(names, top):
    """Each picture at 96 on a panel and at 48 bare, its name under it: eight to a row."""
    out = []
    columns, width, height = 8, 158, 124
    for i, name in enumerate(names):
        x = 8 + (i % columns) * width
        y = top - (i // columns) * height
        out.append({"name": name, "components": [rect(x + 50, y, 100, 100), image("panel", type=1)], "children": [
            {"name": "Large", "components": [rect(0, 0, 96, 96, (0.5, 0.5)), image(name)]}]})
        out.append({"name": name + " small", "components": [rect(x + 127, y, 48, 48), image(name)]})
        out.append({"name": name + " label", "components": [rect(x + 77, y - 60, width - 4, 20), label(name, 15)]})
    return out


def page_button(name, sprite, x, show, hide):
    switch = [{"target": "/Canvas/" + hide, "operation": "SetActive", "argument": False},
              {"target": "/Canvas/" + show, "operation": "SetActive", "argument": True}]
    return {"name": name, "components": [rect(x, 32, 52, 52, (1, 0)), image(sprite),
                                         {"type": "Button", "fields": {"onClick": switch}}]}


def demos(y):
    """The pictures as the HUD uses them: sliced panels and buttons, a fill, a tint, needles."""
    return [
        {"name": "Sliced panel", "components": [rect(130, y, 240, 110), image("panel", type=1)], "children": [
            {"name": "Caption", "components": [rect(0, 0, 220, 40, (0.5, 0.5)), label("panel, sliced", 22)]}]},
        {"name": "Light panel", "components": [rect(380, y, 240, 110), image("panel-light", type=1)], "children": [
            {"name": "Caption", "components": [rect(0, 0, 220, 40, (0.5, 0.5)),
                                               label("panel-light", 22, [0.1, 0.1, 0.15, 1])]}]},
        {"name": "Button", "components": [rect(600, y + 28, 170, 50), image("button", type=1)], "children": [
            {"name": "Caption", "components": [rect(0, 0, 160, 40, (0.5, 0.5)), label("OK", 24)]}]},
        {"name": "Button down", "components": [rect(600, y - 28, 170, 50), image("button-down", type=1)], "children": [
            {"name": "Caption", "components": [rect(0, 0, 160, 40, (0.5, 0.5)), label("pressed", 22)]}]},
        {"name": "Fuel", "components": [rect(830, y + 24, 192, 48), image("fuel-gauge")], "children": [
            {"name": "Fill", "components": [rect(0, 0, 192, 48, (0.5, 0.5)),
                                            image("fuel-fill", type=3, fillMethod=0, fillAmount=0.6)]}]},
        {"name": "Tinted star", "components": [rect(760, y - 32, 48, 48), image("star", color=[0.3, 1, 0.5, 0.6])]},
        {"name": "Radial coin", "components": [rect(830, y - 32, 48, 48),
                                               image("coin", type=3, fillMethod=4, fillAmount=0.7)]},
        {"name": "Fill caption", "components": [rect(940, y - 32, 120, 40), label("fill, tint", 15)]},
        {"name": "Speed", "components": [rect(1080, y, 120, 120), image("speedometer")], "children": [
            {"name": "Needle", "rotation": [0, 0, 60], "components": [rect(0, 0, 120, 120, (0.5, 0.5)), image("needle")]}]},
        {"name": "Revs", "components": [rect(1200, y, 120, 120), image("tachometer")], "children": [
            {"name": "Needle", "rotation": [0, 0, -30], "components": [rect(0, 0, 120, 120, (0.5, 0.5)), image("needle")]}]},
    ]


STRETCH = {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def gallery():
    names = sorted(PICTURES)
    title = {"name": "Title", "components": [rect(640, -22, 1200, 36), label(
        "Interface pictures: 96 on a panel, 48 bare (the arrow at the bottom right turns the page)", 20)]}
    background = {"name": "Backdrop", "components": [
        STRETCH,
        {"type": "Image", "fields": {"color": [0.47, 0.56, 0.66, 1]}}]}
    first = {"name": "Page1", "components": [STRETCH],
             "children": cells(names[:40], -100) + [page_button("Next", "arrow-right", -40, "Page2", "Page1")]}
    second = {"name": "Page2", "active": False,
              "components": [STRETCH],
              "children": cells(names[40:], -100) + demos(-590) + [page_button("Back", "arrow-left", -40, "Page1", "Page2")]}
    canvas = {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [background, title, first, second]}
    return {"objects": [canvas]}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, picture in sorted(PICTURES.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(picture)
    scene = os.path.join(OUT, "..", "scenes", "SpriteGallery.json")
    with open(scene, "w", encoding="utf-8") as f:
        canvas = gallery()["objects"][0]
        f.write('{"objects": [\n' + json.dumps({"name": canvas["name"], "components": canvas["components"]})[:-1]
                + ', "children": [\n')
        pages = []
        for child in canvas["children"]:
            inner = child.pop("children", None)
            if inner is None:
                pages.append("  " + json.dumps(child))
            else:
                pages.append("  " + json.dumps(child)[:-1] + ', "children": [\n'
                             + ",\n".join("    " + json.dumps(c) for c in inner) + "]}")
        f.write(",\n".join(pages) + "]}\n]}\n")
    print(f"make-sprites: wrote {len(PICTURES)} pictures to content/sprites and the gallery scene")


if __name__ == "__main__":
    main()
