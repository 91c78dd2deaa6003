"""The three title pages: the title over a night view of the village and the castle,
the instructions and the credits. Drawings come from SVG; the lettering is set with
PIL straight from the font files, so no font lookup can change a page."""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from common import (BLOOD, BONE, EARTH, INK, LAMP, NIGHT, SLATE, paper_filter, render_svg,
                    rough_filter, save_jpeg, svg_doc, wash_filter)
from ink import Scene

W, H = 1600, 900
GARAMOND = Path("/usr/share/fonts/truetype/ebgaramond/EBGaramond12-Regular.ttf")
GARAMOND_BOLD = Path("/usr/share/fonts/truetype/ebgaramond/EBGaramond12-Bold.ttf")
GARAMOND_ITALIC = Path("/usr/share/fonts/truetype/ebgaramond/EBGaramond12-Italic.ttf")

HELP_INTRO = [
    "‘Varnholt’ is a text adventure. Please enter your commands in a simple "
    "‘verb/noun’ format.",
    "For example: GET DAGGER, DROP HAIRPIN, GIVE COIN, EXAMINE TABLE, OPEN DRAWER, "
    "UNLOCK DOOR, SAY PRAYER.",
    "Some useful commands are:",
]
HELP_COMMANDS = [
    ("N/S/E/W", "move North, South etc."),
    ("LOOK", "display current location"),
    ("INV", "display objects carried"),
    ("PLAY/STOP", "music on/off"),
    ("SAVE/LOAD", "save/load game"),
    ("QUIT", "quit game"),
    ("UNDO", "take back a move"),
    ("HINT", "a clue when you are stuck"),
]
HELP_KEYS = [
    ("Up/Down", "earlier commands"),
    ("Ctrl+V", "paste"),
    ("PgUp/PgDn", "read back (or the wheel)"),
    ("F12", "toggle screen mode"),
]
HELP_AFTER = [
    "Type HELP during the game to see the commands again.",
]

CREDITS = [
    ("The game",
     "Story, program, pictures and music were made for Varnholt by its developers. "
     "The pictures, pages and music are licensed under the Creative Commons "
     "Attribution 4.0 licence (CC BY 4.0)."),
    ("Music",
     "‘Vigil over Varnholt’, composed for the game (CC BY 4.0), played by FluidSynth "
     "with the Fluid R3 General MIDI sound font by Frank Wen (MIT licence)."),
    ("Text font",
     "Varnholt Typewriter: Courier Prime by Alan Dague-Greene, © 2015 Quote-Unquote "
     "Apps, converted to TrueType. SIL Open Font License 1.1."),
    ("Label font",
     "EB Garamond 12 Bold by Georg A. Duffner, © 2010–2012. SIL Open Font License 1.1."),
    ("Libraries",
     "SDL2, SDL2_image, SDL2_ttf and SDL2_mixer (zlib licence)."),
    ("Licences",
     "The full texts are in the assets folder: Cascadia-LICENSE.txt, Typo-LICENSE.txt, "
     "music-LICENSE.txt and pictures-LICENSE.txt."),
]


# ---- the night view behind the title ----------------------------------------------------

def title_scene_svg():
    s = Scene(77, 800, 450)
    s.sky([(0, "#0e131d"), (0.5, NIGHT[2]), (0.78, NIGHT[3]), (1, NIGHT[4])], y1=330)
    s.stars(140, 260)
    s.moon(694, 70, 26)
    s.clouds(150, 4, NIGHT[3], 0.45)
    # far mountains, the castle's hill rising on the right
    s.ridge(262, 10, NIGHT[3], step=40, peaks=[(600, 84, 70), (140, 30, 90)])
    # the castle on its hill: broken towers, one window lit red
    s.tower(560, 190, 20, 56, colour=NIGHT[2], broken=True, slit=False)
    s.rect(578, 160, 60, 32, NIGHT[2], width=1.0)
    s.battlements(578, 160, 60, merlon=6, gap=5, colour=NIGHT[2], broken=(2, 5))
    s.tower(632, 192, 24, 74, colour=NIGHT[2], roof=None, slit=False)
    s.tower(600, 166, 14, 40, colour=NIGHT[2], broken=True, slit=False)
    s.rect(640, 138, 4, 7, BLOOD, width=0)
    s.glow(642, 141, 14, BLOOD, 0.6)
    s.ridge(298, 8, NIGHT[2], step=50, peaks=[(610, 20, 60)])
    s.fog(300, 40, NIGHT[5], 0.35)
    # the village: roofs and a church spire in the fold of the hills
    houses = [(170, 44, 30), (214, 38, 26), (292, 46, 34), (340, 40, 28), (384, 50, 30),
              (440, 40, 26), (486, 44, 30), (250, 30, 24)]
    for x, w, h in houses:
        s.house(x, 340, w, h, 18, wall=SLATE[2], roof_colour=NIGHT[1], windows=1,
                lit=(0,) if x in (214, 384, 486) else (), door=False, chimney=(x % 3 == 0))
    s.rect(262, 262, 18, 78, SLATE[2], width=1.0)
    s.poly([(258, 262), (271, 222), (284, 262)], NIGHT[1], width=1.0)
    s.path("M271,222 L271,212 M266,216 L276,216", width=1.2)
    s.fog(338, 24, NIGHT[5], 0.3)
    # the near ground, a road winding up to the village, trees framing the view
    s.ridge(360, 8, EARTH[0], step=60)
    s.path("M330,352 Q300,380 360,400 Q420,420 380,450 L470,450 Q500,420 440,398 "
           "Q370,378 352,352 Z", fill=SLATE[1], width=1.0, opacity=0.9)
    s.grass(360, 450, 220, EARTH[2], h=12)
    s.bare_tree(60, 450, 360, width=9, lean=0.15)
    s.bare_tree(786, 450, 250, width=8, lean=0.05, spread=0.45)
    s.pine(720, 450, 170, 70, EARTH[0])
    s.pine(20, 450, 140, 60, EARTH[0])
    defs, body = s.render()
    defs += (rough_filter("hd", 4, scale=2.0, freq=0.05)
             + paper_filter("grain", 9, freq=0.8, opacity=0.12, colour=(0.08, 0.06, 0.05))
             + wash_filter("wash", 10, freq=0.01, opacity=0.10, colour=(0.8, 0.75, 0.62))
             + '<radialGradient id="vig" cx="0.5" cy="0.45" r="0.75">'
               '<stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
               '<stop offset="1" stop-color="#000" stop-opacity="0.7"/></radialGradient>'
             + '<linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="#000" stop-opacity="0.55"/>'
               '<stop offset="0.35" stop-color="#000" stop-opacity="0"/>'
               '<stop offset="0.8" stop-color="#000" stop-opacity="0"/>'
               '<stop offset="1" stop-color="#000" stop-opacity="0.6"/></linearGradient>')
    layers = (f'<g filter="url(#hd)">{body}</g>'
              '<rect width="800" height="450" filter="url(#wash)"/>'
              '<rect width="800" height="450" filter="url(#grain)"/>'
              '<rect width="800" height="450" fill="url(#shade)"/>'
              '<rect width="800" height="450" fill="url(#vig)"/>')
    return svg_doc(800, 450, layers, defs).replace('width="800" height="450" viewBox',
                                                   f'width="{W}" height="{H}" viewBox', 1)


# ---- a parchment sheet for the instructions and the credits ------------------------

def sheet_svg():
    defs = (paper_filter("grain", 31, freq=0.9, opacity=0.10)
            + wash_filter("wash", 32, freq=0.004, opacity=0.08)
            + '<filter id="woodgrain" x="0" y="0" width="100%" height="100%" '
              'filterUnits="objectBoundingBox" color-interpolation-filters="sRGB">'
              '<feTurbulence type="fractalNoise" baseFrequency="0.0025 0.09" numOctaves="3" '
              'seed="21" result="n"/>'
              '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0.06 0 0 0 0 0.035 '
              '0 0 0 0 0.02 1.6 0 0 0 -0.55"/></filter>'
            + '<radialGradient id="edge" cx="0.5" cy="0.5" r="0.7">'
              '<stop offset="0.7" stop-color="#8a7552" stop-opacity="0"/>'
              '<stop offset="1" stop-color="#8a7552" stop-opacity="0.45"/></radialGradient>'
            + rough_filter("rough", 33, scale=2.0))
    body = (f'<rect width="{W}" height="{H}" fill="#21160f"/>'
            f'<rect width="{W}" height="{H}" filter="url(#woodgrain)"/>'
            f'<rect x="176" y="40" width="1260" height="830" fill="#000" opacity="0.5"/>'
            f'<rect x="166" y="30" width="1268" height="836" fill="#ece2c8"/>'
            f'<rect x="166" y="30" width="1268" height="836" filter="url(#wash)"/>'
            f'<rect x="166" y="30" width="1268" height="836" filter="url(#grain)"/>'
            f'<rect x="166" y="30" width="1268" height="836" fill="url(#edge)"/>'
            f'<g filter="url(#rough)" fill="none" stroke="{INK}">'
            f'<rect x="196" y="58" width="1208" height="780" stroke-width="2" opacity="0.7"/>'
            f'<rect x="204" y="66" width="1192" height="764" stroke-width="0.8" opacity="0.5"/>'
            f'</g>')
    return svg_doc(W, H, body, defs)


# ---- lettering -------------------------------------------------------------------------

def wrap(text, font, width):
    words, lines, line = text.split(), [], ""
    for word in words:
        trial = f"{line} {word}".strip()
        if font.getlength(trial) <= width:
            line = trial
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def centred(draw, y, text, font, fill, cx=W // 2):
    draw.text((cx - font.getlength(text) / 2, y), text, font=font, fill=fill)


def rule(draw, cx, y, half, fill=(23, 21, 26)):
    draw.line((cx - half, y, cx - 14, y), fill=fill, width=2)
    draw.line((cx + 14, y, cx + half, y), fill=fill, width=2)
    draw.polygon([(cx, y - 7), (cx + 7, y), (cx, y + 7), (cx - 7, y)], fill=fill)


def title_page(mono: Path) -> Image.Image:
    img = render_svg(title_scene_svg(), W, H).convert("RGB")
    big = ImageFont.truetype(str(GARAMOND_BOLD), 150)
    small = ImageFont.truetype(str(GARAMOND_BOLD), 34)
    italic = ImageFont.truetype(str(GARAMOND_ITALIC), 36)
    title = "VARNHOLT"
    tracking = 22
    width = sum(big.getlength(c) for c in title) + tracking * (len(title) - 1)

    def letters(draw, x, y, fill):
        for c in title:
            draw.text((x, y), c, font=big, fill=fill)
            x += big.getlength(c) + tracking

    x0 = (W - width) / 2
    # a soft dark halo so the name stands clear of the sky, then the name itself
    halo = Image.new("L", (W, H), 0)
    letters(ImageDraw.Draw(halo), x0, 86, 255)
    halo = halo.filter(ImageFilter.GaussianBlur(14))
    img.paste((8, 8, 12), (0, 0), halo.point(lambda v: int(v * 0.85)))
    d = ImageDraw.Draw(img)
    letters(d, x0 + 3, 90, (10, 9, 12))
    letters(d, x0, 86, (238, 228, 204))
    centred(d, 262, "a tale of the hills", italic, (214, 203, 178))
    # the keys, small and clear on the dark ground
    keys = "Press any key to begin   ·   I  Instructions   ·   C  Credits"
    band = Image.new("L", (W, H), 0)
    ImageDraw.Draw(band).rectangle((420, 812, 1180, 866), fill=150)
    band = band.filter(ImageFilter.GaussianBlur(16))
    img.paste((6, 6, 8), (0, 0), band)
    centred(d, 818, keys, small, (236, 226, 200))
    return img


def instructions_page() -> Image.Image:
    img = render_svg(sheet_svg(), W, H).convert("RGB")
    d = ImageDraw.Draw(img)
    ink = (20, 17, 20)
    head = ImageFont.truetype(str(GARAMOND_BOLD), 60)
    body = ImageFont.truetype(str(GARAMOND), 32)
    bold = ImageFont.truetype(str(GARAMOND_BOLD), 32)
    foot = ImageFont.truetype(str(GARAMOND_BOLD), 30)
    centred(d, 84, "INSTRUCTIONS", head, ink)
    rule(d, W // 2, 166, 220)
    y = 194
    for para in HELP_INTRO:
        for line in wrap(para, body, 1100):
            d.text((250, y), line, font=body, fill=ink)
            y += 40
        y += 10

    # Two columns of what to type and what it does, filled down the left one first.
    def table(top, rows, entries):
        for i, (cmd, what) in enumerate(entries):
            x = 290 if i < rows else 830
            d.text((x, top + (i % rows) * 42), cmd, font=bold, fill=ink)
            d.text((x + 200, top + (i % rows) * 42), what, font=body, fill=ink)
        return top + rows * 42

    y = table(y + 4, 4, HELP_COMMANDS)
    d.text((250, y + 10), "Keys during the game:", font=body, fill=ink)
    y = table(y + 56, 2, HELP_KEYS) + 12
    for line in HELP_AFTER:
        d.text((250, y), line, font=body, fill=ink)
        y += 40
    rule(d, W // 2, 756, 120)
    centred(d, 772, "Press any key to begin   ·   C  Credits", foot, ink)
    return img


def credits_page() -> Image.Image:
    img = render_svg(sheet_svg(), W, H).convert("RGB")
    d = ImageDraw.Draw(img)
    ink = (20, 17, 20)
    head = ImageFont.truetype(str(GARAMOND_BOLD), 60)
    label = ImageFont.truetype(str(GARAMOND_BOLD), 28)
    body = ImageFont.truetype(str(GARAMOND), 28)
    foot = ImageFont.truetype(str(GARAMOND_BOLD), 30)
    centred(d, 92, "CREDITS", head, ink)
    rule(d, W // 2, 178, 220)
    y = 206
    for name, text in CREDITS:
        d.text((290, y), name, font=label, fill=ink)
        for line in wrap(text, body, 820):
            d.text((500, y), line, font=body, fill=ink)
            y += 34
        y += 14
    rule(d, W // 2, 756, 120)
    centred(d, 772, "Press any key to begin   ·   I  Instructions", foot, ink)
    return img


def build(assets: Path) -> None:
    save_jpeg(title_page(assets / "Cascadia.ttf"), assets / "titleScreen01.jpg")
    save_jpeg(instructions_page(), assets / "instructionsScreen01.jpg", quality=85)
    save_jpeg(credits_page(), assets / "creditsScreen01.jpg", quality=85)
