"""The location pictures, one function per picture number, and the contact sheet: one
picture for each place, and one more where the story changes a place (the coffin open).

Every picture is 480 x 336. The game draws it 1.25 times larger, 600 x 420, centred on
(1164, 386): that spans x 864-1464 and y 176-596 of the screen, inside the right panel
(x 832-1599) with a 32 pixel margin on the left, and ends 17 pixels above the top of the
label's line, which is centred on y 636."""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from common import f, paper_filter, render_svg, rough_filter, save_png, smooth_path, svg_doc, wash_filter
from ink import BLOOD, BONE, DAY, EARTH, INK, LAMP, NIGHT, PH, PW, SLATE, Scene, pts_d

SCENES = {}


def scene(number, title):
    def register(fn):
        SCENES[number] = (title, fn)
        return fn
    return register


# ---- the inn --------------------------------------------------------------------------

@scene(1, "The Bedroom")
def bedroom(s: Scene):
    back = (120, 70, 360, 230)
    s.room(back, None, None, EARTH[5], EARTH[4])
    s.planks(120, 70, 240, 160, 12, opacity=0.35)
    s.floorboards(back)
    # small window on the grey morning: low cloud over a far roof
    s.rect(196, 92, 56, 62, DAY[4], width=1.6)
    s.add(f'<rect x="196" y="92" width="56" height="22" fill="{DAY[3]}" opacity="0.7"/>'
          f'<path d="M196,140 L214,130 L232,138 L252,128 L252,154 L196,154 Z" fill="{DAY[2]}"/>')
    s.add(f'<path d="M224,92 L224,154 M196,123 L252,123" stroke="{INK}" stroke-width="2"/>')
    s.glow(224, 124, 120, DAY[5], 0.3)
    # the daylight from it falling across the floor
    s.add(f'<path d="M196,154 L252,154 L300,300 L150,300 Z" fill="{BONE[1]}" opacity="0.08"/>')
    # the bed: headboard against the left wall, blanket
    s.poly([(18, 150), (70, 168), (70, 246), (18, 262)], EARTH[4], width=1.4)
    s.poly([(70, 206), (70, 232), (230, 260), (230, 232)], BONE[2], width=1.1)
    s.poly([(18, 226), (70, 232), (230, 260), (150, 300), (6, 282)], "#5d3b33", width=1.3)
    s.hatch(pts_d([(18, 226), (70, 232), (230, 260), (150, 300), (6, 282)]), angle=35, gap=4,
            opacity=0.35)
    s.poly([(150, 300), (230, 260), (232, 282), (154, 326)], "#4a2d27", width=1.2)
    s.poly([(74, 212), (118, 218), (112, 234), (70, 228)], BONE[1], width=1.0)
    s.path("M160,303 L160,330 M228,268 L228,300", width=2.4)
    # the old table with a candle, burnt low and not lit
    s.poly([(300, 214), (420, 214), (446, 236), (282, 236)], EARTH[5], width=1.3)
    s.rect(282, 236, 164, 8, EARTH[4], width=1.1)
    s.path("M290,244 L288,318 M438,244 L440,318 M312,236 L312,290 M414,236 L414,290", width=3)
    s.candle(350, 220, lit=False)
    s.add(f'<ellipse cx="395" cy="222" rx="14" ry="4" fill="{SLATE[4]}" stroke="{INK}" '
          f'stroke-width="0.8"/>')


@scene(2, "The Kitchen")
def kitchen(s: Scene):
    back = (110, 60, 370, 232)
    s.room(back, None, None, SLATE[3], EARTH[4])
    s.stones(110, 60, 260, 172, 9, opacity=0.35)
    s.floorboards(back, n=7)
    # cold hearth on the back wall
    s.rect(130, 120, 90, 112, SLATE[2], width=1.3)
    s.path("M140,232 L140,150 Q175,122 210,150 L210,232 Z", fill=INK, width=1.2)
    s.rect(122, 112, 106, 10, SLATE[1], width=1.2)
    s.path("M160,232 L190,226 M165,228 L185,234", stroke=SLATE[4], width=2)
    s.path("M175,150 L175,175", width=1.2)
    s.add(f'<path d="M168,175 h14 v10 q-7,6 -14,0 Z" fill="{SLATE[1]}" stroke="{INK}"/>')
    # the heavy door, studded, on the right
    s.rect(262, 102, 78, 130, EARTH[4], width=1.8)
    s.planks(262, 102, 78, 130, 5)
    s.path("M262,124 L340,124 M262,206 L340,206", stroke=INK, width=3.2)
    s.add("".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="{INK}"/>'
                  for x in range(270, 340, 12) for y in (124, 206)))
    s.rect(324, 160, 8, 12, SLATE[1], width=1.0)
    s.add(f'<circle cx="328" cy="164" r="1.6" fill="{INK}"/>')
    s.path("M328,166 L328,170", width=1.2)
    # old chest of drawers on the left wall
    s.poly([(8, 186), (86, 196), (86, 292), (8, 304)], EARTH[5], width=1.4)
    s.poly([(8, 186), (86, 196), (98, 190), (24, 180)], EARTH[6], width=1.1)
    for y0, y1 in ((208, 220), (236, 246), (262, 272)):
        s.poly([(16, y0 - 6), (80, y0 + 2), (80, y1 + 8), (16, y1 + 2)], EARTH[4], width=1.0)
        s.add(f'<circle cx="48" cy="{(y0 + y1) / 2 + 3}" r="2.4" fill="{SLATE[4]}" '
              f'stroke="{INK}" stroke-width="0.8"/>')
    # cobwebs in the corner, dust motes
    s.path("M480,0 L420,0 M480,0 L480,60 M480,0 L438,38 M480,0 L458,54 M480,0 L426,16 "
           "M432,6 Q448,16 452,46 M446,2 Q458,14 466,38", stroke=BONE[1], width=0.7,
           opacity=0.7)
    s.glow(240, 140, 160, DAY[5], 0.15)


@scene(3, "Outside the Inn")
def outside_inn(s: Scene):
    s.day_sky()
    s.ridge(200, 6, DAY[2], step=40)
    s.house(370, 236, 110, 70, 40, wall=BONE[4], roof_colour=SLATE[2], windows=1, door=False)
    # the inn: tall, timber-framed, with an overhanging upper storey
    x0, x1 = 70, 330
    s.rect(296, 40, 16, 50, SLATE[2], width=1.1)
    s.poly([(56, 104), (200, 34), (344, 104)], SLATE[1], width=1.6)
    shingles = " ".join(f"M{f(200 - (144 * t))},{f(34 + 70 * t)} L{f(200 + 144 * t)},{f(34 + 70 * t)}"
                        for t in (0.25, 0.5, 0.75))
    s.path(shingles, width=0.7, opacity=0.6)
    s.rect(62, 104, 276, 70, BONE[3], width=1.5)
    s.rect(x0, 174, x1 - x0, 96, BONE[3], width=1.5)
    s.path("M62,174 L338,174", stroke=EARTH[4], width=5)
    beams = []
    for x in (62, 118, 174, 226, 282, 338):
        beams.append(f"M{x},104 L{x},174")
    for x in (70, 130, 270, 330):
        beams.append(f"M{x},174 L{x},270")
    beams += ["M62,104 L118,174", "M338,104 L282,174", "M70,226 L130,226", "M270,226 L330,226"]
    s.path(" ".join(beams), stroke=EARTH[4], width=3.2)
    s.hatch("M282,104 h56 v70 h-56 Z M270,174 h60 v96 h-60 Z", angle=30, gap=3, opacity=0.3)
    # most of the windows shuttered, the others dark
    for x, y, w, h in ((134, 120, 30, 36), (236, 120, 30, 36), (84, 188, 32, 30), (284, 188, 32, 30)):
        s.window(x, y, w, h)
    for x, y, w, h in ((134, 120, 30, 36), (84, 188, 32, 30), (284, 188, 32, 30)):
        s.rect(x - 1, y - 1, w / 2 + 1, h + 2, EARTH[5], width=0.9)
        s.rect(x + w / 2, y - 1, w / 2 + 1, h + 2, EARTH[5], width=0.9)
        s.path(f"M{f(x + 2)},{f(y + h * 0.3)} h{f(w - 4)} M{f(x + 2)},{f(y + h * 0.7)} h{f(w - 4)}",
               width=0.7, opacity=0.7)
    # the door under a little porch, a lantern beside it
    s.rect(176, 196, 48, 74, EARTH[4], width=1.6)
    s.planks(176, 196, 48, 74, 4)
    s.poly([(166, 196), (200, 180), (234, 196)], SLATE[1], width=1.2)
    s.add(f'<circle cx="214" cy="234" r="2.2" fill="{SLATE[4]}" stroke="{INK}"/>')
    s.rect(236, 206, 8, 12, SLATE[1], width=1.0)
    s.path("M240,206 L240,200 M236,200 L246,200", width=1.2)
    s.rect(168, 270, 64, 6, SLATE[4], width=1.1)
    # the inn's sign on its bracket: a crescent moon over a tankard
    s.path("M338,128 L392,128 M338,146 L358,128", width=2.6)
    s.path("M352,128 L352,140 M386,128 L386,140", width=1.0)
    s.rect(344, 140, 50, 44, EARTH[5], width=1.5, rx=2)
    s.rect(348, 144, 42, 36, "none", width=0.7, opacity=0.8)
    s.add(f'<path d="M362,150 a8,8 0 1 0 7,13 a6,6 0 1 1 -7,-13 Z" fill="{BONE[0]}"/>')
    s.rect(372, 160, 9, 14, BONE[1], width=0.8)
    s.path("M381,163 q5,0 5,4 q0,4 -5,4", stroke=BONE[1], width=1.4)
    s.ground(268, EARTH[2])
    s.path("M176,276 Q170,306 140,336 L280,336 Q238,306 226,276 Z", fill=BONE[4], width=1.0)
    s.grass(268, 336, 120, EARTH[1])
    # a bench against the wall and a dark tree at the edge of the village
    s.rect(84, 250, 56, 5, EARTH[5], width=1.0)
    s.path("M88,255 L88,270 M136,255 L136,270", width=2)
    s.bare_tree(450, 336, 200, width=7, lean=-0.1)
    s.fog(270, 24, DAY[5], 0.2)


@scene(4, "The Village Green")
def green(s: Scene):
    s.day_sky()
    s.ridge(170, 8, DAY[2], step=50)
    # roofs of the village far off
    for x, w, h in ((290, 40, 22), (334, 30, 18), (370, 46, 26), (420, 34, 20)):
        s.poly([(x, 192), (x, 192 - h), (x + w / 2, 192 - h - 14), (x + w, 192 - h),
                (x + w, 192)], DAY[1], width=0.9)
    s.ridge(196, 4, EARTH[3], step=60)
    s.ridge(232, 6, EARTH[2], step=48)
    s.grass(200, 336, 260, EARTH[1], h=10)
    # wild poppies scattered through the long grass
    r = s.rand
    pop = []
    for _ in range(70):
        x, y = r.uniform(0, PW), r.uniform(214, 330)
        rr = 1.2 + (y - 214) / 40
        pop.append(f'<path d="M{f(x)},{f(y + rr)} l{f(r.uniform(-2, 2))},{f(rr * 3)}" '
                   f'stroke="{EARTH[1]}" stroke-width="0.8"/>')
        pop.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rr)}" fill="{BLOOD}" '
                   f'stroke="{INK}" stroke-width="0.4"/>')
    s.add("".join(pop))
    s.bare_tree(30, 250, 170, width=5)
    s.fog(200, 26, DAY[5], 0.3)


# ---- the forest and the wild country --------------------------------------------------

@scene(5, "The Forest")
def forest(s: Scene):
    s.sky([(0, DAY[2]), (0.5, DAY[3]), (1, DAY[2])])
    s.glow(250, 60, 240, DAY[5], 0.5)
    r = s.rand
    # far trunks, faint in the mist
    far = []
    for i in range(22):
        x = i * 22 + r.uniform(-6, 6)
        w = r.uniform(3, 6)
        far.append(f'<rect x="{f(x)}" y="-10" width="{f(w)}" height="270" fill="{DAY[2]}"/>')
    s.add("".join(far))
    s.fog(220, 120, DAY[5], 0.45)
    # middle rank, darker, with a few drooping boughs
    for i in range(8):
        x = 20 + i * 62 + r.uniform(-12, 12)
        s.trunk(x, -10, 282, r.uniform(10, 14), SLATE[1])
        for k in range(3):
            y = r.uniform(30, 160)
            side = r.choice((-1, 1))
            s.path(f"M{f(x)},{f(y)} q{f(side * 20)},6 {f(side * 34)},22", stroke=SLATE[1],
                   width=2.4)
    s.fog(276, 60, DAY[4], 0.35)
    # the forest floor and a faint path between the trees
    s.ridge(286, 4, EARTH[0], step=60)
    s.path("M196,336 Q228,312 248,298 Q260,290 268,288 L280,288 Q282,302 304,336 Z",
           fill=SLATE[2], width=0.8, opacity=0.7)
    # the grey daylight falling through a gap in the canopy
    s.add(f'<path d="M226,0 L262,0 L330,336 L262,336 Z" fill="{BONE[1]}" opacity="0.10"/>')
    # near trunks: tall and dark, pale on the side towards the light, roots gripping
    for x, w in ((40, 44), (160, 26), (372, 34), (452, 50)):
        s.trunk(x, -10, 336, w, "#2a231c")
        s.add(f'<path d="M{f(x - w * 0.36)},-10 L{f(x - w * 0.44)},336" stroke="{SLATE[4]}" '
              f'stroke-width="{f(w * 0.12)}" opacity="0.55"/>')
        s.hatch(f"M{x},-10 h{w * 0.4} v346 h{-w * 0.4} Z", angle=12, gap=3, opacity=0.5)
        s.path(f"M{x - w * 0.5},318 q{-w * 0.5},10 {-w},18 M{x + w * 0.5},320 "
               f"q{w * 0.5},8 {w * 0.9},16", stroke="#2a231c", width=w * 0.2)
    # the canopy closing overhead, with hanging boughs of needles
    top = [(-10, 0)]
    for x in range(-10, 500, 16):
        top.append((x, r.uniform(10, 40)))
    top.append((490, 0))
    s.path(smooth_path(top) + " Z", fill=EARTH[0], width=1.0)
    for x0, y0, side, ln in ((40, 70, 1, 90), (160, 50, -1, 70), (372, 90, -1, 80),
                             (452, 60, -1, 100), (160, 130, 1, 60)):
        needles = []
        for k in range(int(ln / 6)):
            bx = x0 + side * k * 6
            by = y0 + k * 1.6
            needles.append(f"M{f(bx)},{f(by)} l{f(side * 3)},{f(8 + k * 0.3)} "
                           f"M{f(bx)},{f(by)} l{f(-side * 2)},{f(7 + k * 0.3)}")
        s.path(f"M{x0},{y0} q{side * ln * 0.5},4 {side * ln},{ln * 0.28}", stroke=EARTH[0],
               width=3)
        s.add(f'<path d="{" ".join(needles)}" stroke="{EARTH[1]}" stroke-width="1.6"/>')
    # ferns on the floor
    ferns = []
    for _ in range(46):
        x, y = r.uniform(0, PW), r.uniform(300, 336)
        ferns.append(f"M{f(x)},{f(y)} q{f(r.uniform(-14, 14))},-10 {f(r.uniform(-20, 20))},-8")
    s.add(f'<path d="{" ".join(ferns)}" stroke="{EARTH[3]}" stroke-width="1.2" fill="none"/>')


@scene(6, "The Ruined Castle")
def ruined_castle(s: Scene):
    s.day_sky()
    s.ridge(220, 10, DAY[2], step=40)
    # the castle on its rise: broken towers and a curtain wall with a sturdy door
    s.ridge(248, 6, EARTH[1], peaks=[(220, 50, 120)])
    s.rect(150, 150, 170, 60, SLATE[2])
    s.stones(150, 150, 170, 60, 5, opacity=0.45)
    s.battlements(150, 150, 170, broken=(3, 4, 9))
    s.tower(118, 214, 42, 130, broken=True)
    s.tower(300, 214, 48, 110, broken=True)
    s.tower(208, 160, 34, 60, broken=True, slit=False)
    s.path("M216,210 L216,178 Q235,160 254,178 L254,210 Z", fill=EARTH[4], width=1.6)
    s.planks(216, 170, 38, 40, 4)
    s.path("M235,162 L235,210", width=1.0)
    s.path("M300,150 L320,140 L326,152 M150,150 L138,146", width=1.0)
    s.ground(280, EARTH[0])
    s.path("M235,212 Q230,250 200,290 Q170,320 160,336 L230,336 Q240,300 248,250 Z",
           fill=BONE[4], width=0.9, opacity=0.8)
    s.grass(240, 336, 140, EARTH[2])
    s.bare_tree(430, 336, 210, width=6)
    s.branch_frame("left", reach=160)


@scene(7, "The River")
def river(s: Scene):
    s.day_sky(y1=190)
    s.ridge(140, 8, DAY[2], step=40)
    for x in range(-10, 500, 20):
        s.pine(x + s.rand.uniform(-6, 6), 168, s.rand.uniform(40, 70), 22, DAY[0])
    # the far bank, then the wide grey river running towards the viewer
    s.ground(164, EARTH[1])
    water = ("M-10,196 Q120,182 240,186 Q360,190 490,180 L490,336 L-10,336 Z")
    s.path(water, fill=SLATE[2], width=1.4)
    s.hatch(water, angle=0, gap=3, opacity=0.25)
    r = s.rand
    # the pale sky laid on the water in long bands, broken by the current
    sheen = []
    for _ in range(40):
        y = r.uniform(192, 334)
        x = r.uniform(-10, 470)
        w = 14 + (y - 190) / 3
        sheen.append(f"M{f(x - w / 2)},{f(y)} L{f(x + w / 2)},{f(y)}")
    s.add(f'<path d="{" ".join(sheen)}" stroke="{DAY[5]}" stroke-width="1.6" '
          f'opacity="0.55"/>')
    rip = []
    for _ in range(70):
        y = r.uniform(192, 330)
        x = r.uniform(-10, 470)
        w = 6 + (y - 190) / 8
        rip.append(f'M{f(x)},{f(y)} q{f(w / 2)},-2 {f(w)},0')
    s.add(f'<path d="{" ".join(rip)}" stroke="{BONE[0]}" stroke-width="0.9" opacity="0.55" '
          f'fill="none"/>')
    # the near bank with stones and reeds, a dead tree leaning over the water
    s.path("M-10,336 L-10,250 Q60,262 120,290 Q170,316 200,336 Z", fill=EARTH[1], width=1.3)
    for x, y, rr in ((120, 300, 9), (150, 318, 12), (96, 290, 7), (180, 330, 10)):
        s.ellipse(x, y, rr * 1.4, rr * 0.8, SLATE[3], width=1.0)
    reeds = []
    for i in range(36):
        x = 4 + i * 2.6 + r.uniform(-2, 2)
        reeds.append(f'M{f(x)},336 q{f(r.uniform(-6, 6))},-40 {f(r.uniform(-8, 14))},'
                     f'{f(-r.uniform(60, 110))}')
    s.add(f'<path d="{" ".join(reeds)}" stroke="{EARTH[2]}" stroke-width="1.6" fill="none"/>')
    s.add(f'<path d="{" ".join(reeds)}" stroke="{INK}" stroke-width="0.5" fill="none"/>')
    s.bare_tree(440, 236, 170, width=5, lean=-0.35)
    s.path("M430,236 Q440,250 470,246 L490,250 L490,232 Z", fill=EARTH[1], width=1.0)
    s.fog(176, 20, DAY[5], 0.35)


@scene(8, "The Bridge")
def bridge(s: Scene):
    s.day_sky(y1=200)
    s.ridge(140, 8, DAY[2], step=44)
    for x in range(-10, 500, 24):
        s.pine(x + s.rand.uniform(-6, 6), 176, s.rand.uniform(36, 64), 22, DAY[0])
    s.ground(172, EARTH[1])
    # the tributary crossing the picture, grey under the grey sky
    water = "M-10,206 Q240,194 490,210 L490,300 Q240,290 -10,304 Z"
    s.path(water, fill=SLATE[2], width=1.3)
    s.hatch(water, angle=0, gap=3, opacity=0.25)
    r = s.rand
    rip = [f'M{f(r.uniform(-10, 460))},{f(r.uniform(214, 292))} q9,-2 18,0' for _ in range(40)]
    s.add(f'<path d="{" ".join(rip)}" stroke="{BONE[0]}" stroke-width="0.9" opacity="0.5" '
          f'fill="none"/>')
    # the small wooden bridge, arched, old and patched but still usable
    def deck(t):
        return 70 + 340 * t, 252 - 46 * (1 - (2 * t - 1) ** 2)
    top = [deck(i / 20) for i in range(21)]
    under = [(x, y + 12) for x, y in reversed(top)]
    s.poly(top + under, EARTH[5], width=1.6)
    planks = []
    for i in range(1, 34):
        x, y = deck(i / 34)
        planks.append(f"M{f(x)},{f(y)} L{f(x + 1)},{f(y + 12)}")
    s.add(f'<path d="{" ".join(planks)}" stroke="{INK}" stroke-width="0.8"/>')
    for t in (0.08, 0.3, 0.7, 0.92):
        x, y = deck(t)
        s.path(f"M{f(x)},{f(y + 12)} L{f(x + 2)},{f(y + 60 - abs(t - 0.5) * 40)}",
               stroke=EARTH[4], width=5)
        s.path(f"M{f(x)},{f(y + 12)} L{f(x + 2)},{f(y + 60 - abs(t - 0.5) * 40)}", width=0.8)
    posts = [0.0, 0.17, 0.34, 0.5, 0.66, 0.83, 1.0]
    rail = []
    for t in posts:
        x, y = deck(t)
        s.path(f"M{f(x)},{f(y)} L{f(x)},{f(y - 30)}", stroke=EARTH[4], width=4)
        s.path(f"M{f(x)},{f(y)} L{f(x)},{f(y - 30)}", width=0.8)
        rail.append((x, y - 30))
    s.path("M" + " L".join(f"{f(x)},{f(y)}" for x, y in rail), stroke=EARTH[5], width=3.2)
    s.path("M" + " L".join(f"{f(x)},{f(y + 14)}" for x, y in rail[:3]), stroke=EARTH[5],
           width=2)
    s.path("M" + " L".join(f"{f(x)},{f(y + 14)}" for x, y in rail[4:]), stroke=EARTH[5],
           width=2)
    x, y = deck(0.5)
    s.path(f"M{f(x - 4)},{f(y - 16)} L{f(x + 30)},{f(y - 4)}", stroke=EARTH[6], width=2)
    s.path(f"M{f(x - 4)},{f(y - 16)} L{f(x + 30)},{f(y - 4)}", width=0.6)
    # the near bank
    s.path("M-10,336 L-10,296 Q240,284 490,298 L490,336 Z", fill=EARTH[1], width=1.2)
    s.grass(292, 336, 120, EARTH[3], h=10)
    s.fog(212, 20, DAY[5], 0.3)
    s.branch_frame("right", reach=130, width=5)


@scene(9, "The Beach")
def beach(s: Scene):
    s.day_sky(y1=160, low=120)
    # the grey sea, paler out where it meets the haze
    s.rect(0, 150, PW, 90, SLATE[3], stroke="none")
    s.fog(156, 16, DAY[5], 0.5)
    s.path("M0,150 L480,150", width=1.2)
    r = s.rand
    waves = [f'M{f(r.uniform(0, 470))},{f(r.uniform(156, 232))} q7,-2 14,0' for _ in range(50)]
    s.add(f'<path d="{" ".join(waves)}" stroke="{BONE[0]}" stroke-width="0.7" opacity="0.5" '
          f'fill="none"/>')
    # the sand, with foam along its edge
    s.path("M0,228 Q160,218 300,232 Q400,240 480,230 L480,336 L0,336 Z", fill=BONE[3],
           width=1.2)
    s.path("M0,232 Q160,222 300,236 Q400,244 480,234", stroke=BONE[0], width=2, opacity=0.7)
    s.hatch("M0,228 Q160,218 300,232 Q400,240 480,230 L480,336 L0,336 Z", angle=8, gap=6,
            opacity=0.18)
    # the rowing boat pulled up on the sand, seen from above its bow: hull, inside,
    # thwarts and a pair of oars
    hull = "M120,262 Q140,300 230,306 Q320,304 352,272 Q300,256 230,254 Q160,252 120,262 Z"
    s.path(hull, fill=EARTH[4], width=1.8)
    inside = "M134,264 Q150,290 230,294 Q310,292 338,272 Q296,262 230,262 Q168,260 134,264 Z"
    s.path(inside, fill="#3a2a1e", width=1.2)
    s.hatch(inside, angle=20, gap=3, opacity=0.4)
    s.path("M122,268 Q140,302 230,308 Q322,306 352,276", stroke=EARTH[6], width=1.2)
    s.path("M190,260 L188,292 M262,260 L266,294", stroke=EARTH[6], width=4)
    s.path("M190,260 L188,292 M262,260 L266,294", width=0.8)
    s.path("M150,250 L300,300", stroke=EARTH[6], width=2.6)
    s.path("M296,298 l22,8 l-4,6 l-22,-8 Z", fill=EARTH[6], width=1.0)
    s.path("M170,300 L330,250", stroke=EARTH[6], width=2.6)
    s.path("M326,252 l22,-6 l2,6 l-22,6 Z", fill=EARTH[6], width=1.0)
    s.path("M352,272 Q380,290 410,318", width=1.4)
    s.add(f'<ellipse cx="236" cy="312" rx="120" ry="6" fill="{INK}" opacity="0.25"/>')
    # seagulls, dark against the cloud
    gulls = []
    for x, y, w in ((120, 90, 10), (150, 70, 8), (400, 120, 7), (90, 120, 6)):
        gulls.append(f'M{x - w},{y} q{w / 2},{-w / 2} {w},0 q{w / 2},{-w / 2} {w},0')
    s.add(f'<path d="{" ".join(gulls)}" stroke="{INK}" stroke-width="1.4" fill="none"/>')
    s.grass(300, 336, 40, EARTH[3], x0=380, x1=480, h=14)


@scene(10, "The Cave")
def cave(s: Scene):
    s.day_sky(y1=120, low=60, banks=3)
    for x in range(-10, 500, 26):
        s.pine(x + s.rand.uniform(-8, 8), 130, s.rand.uniform(70, 110), 32, DAY[0])
    r = s.rand
    # a broken rock face, built of slabs and boulders, with the cave's black mouth
    face = [(-10, 300), (-10, 110), (30, 100), (70, 80), (120, 84), (150, 60), (210, 70),
            (250, 50), (300, 66), (350, 64), (390, 84), (430, 76), (470, 96), (490, 92),
            (490, 300)]
    s.poly(face, SLATE[2], width=1.6)
    # the wooded hillside going on above the rock
    for x, y in ((20, 104), (52, 92), (96, 84), (330, 68), (410, 82), (452, 90), (180, 66)):
        s.pine(x, y + 4, r.uniform(34, 54), 22, EARTH[0])
    s.path("M-10,110 L30,100 L70,80 L120,84 L150,60 L210,70 L250,50 L300,66 L350,64 "
           "L390,84 L430,76 L470,96 L490,92", stroke=EARTH[2], width=4, opacity=0.8)
    slabs = [
        [(70, 96), (150, 60), (190, 120), (110, 150)],
        [(210, 70), (250, 50), (300, 66), (290, 130), (220, 124)],
        [(300, 66), (350, 64), (390, 100), (360, 150), (300, 132)],
        [(6, 190), (40, 150), (110, 150), (120, 230), (40, 250)],
        [(360, 150), (430, 110), (462, 160), (440, 230), (370, 220)],
    ]
    for k, slab in enumerate(slabs):
        s.poly(slab, SLATE[3] if k % 2 else SLATE[2], width=1.2)
        s.hatch(pts_d(slab), angle=60 + 20 * k, gap=4, opacity=0.3)
    mouth = "M150,300 Q140,210 190,168 Q240,140 290,166 Q338,196 330,300 Z"
    s.path(mouth, fill="#060607", width=2.2)
    s.path("M190,168 Q240,150 290,166", stroke=SLATE[4], width=1.4, opacity=0.6)
    # roots and ivy hanging over the mouth
    roots = []
    for x in range(176, 310, 9):
        roots.append(f"M{x},{f(160 + abs(x - 240) * 0.2)} q{f(r.uniform(-4, 4))},"
                     f"{f(r.uniform(10, 20))} {f(r.uniform(-3, 3))},{f(r.uniform(20, 38))}")
    s.add(f'<path d="{" ".join(roots)}" stroke="{EARTH[1]}" stroke-width="1.4" fill="none"/>')
    s.ground(292, EARTH[1])
    s.path("M0,300 L480,296", width=1.0)
    for x, y, rr in ((110, 300, 14), (350, 302, 18), (60, 318, 10), (420, 320, 12)):
        s.ellipse(x, y, rr * 1.5, rr * 0.8, SLATE[3], width=1.2)
        s.hatch(f"M{x},{y - rr * 0.8} a{rr * 1.5},{rr * 0.8} 0 0 1 0,{rr * 1.6} Z", angle=30,
                gap=3, opacity=0.35)
    # the faint red trail running into the dark
    trail = "M170,336 Q196,322 212,312 Q232,302 246,298 Q256,296 262,296"
    s.path(trail, stroke=BLOOD, width=5, opacity=0.75)
    s.path(trail, stroke="#5e1010", width=1.4, opacity=0.8)
    drops = "".join(f'<circle cx="{x}" cy="{y}" r="{rr}" fill="{BLOOD}"/>' for x, y, rr in (
        (186, 334, 2.4), (204, 322, 2), (230, 308, 1.6), (272, 298, 1.2), (150, 330, 2)))
    s.add(drops)
    s.grass(292, 336, 120, EARTH[3])
    s.pine(14, 336, 200, 70, EARTH[0])
    s.pine(470, 336, 170, 64, EARTH[0])


@scene(11, "Inside the Cave")
def inside_cave(s: Scene):
    s.rect(0, 0, PW, PH, "#0b0c0f", stroke="none")
    r = s.rand
    # the chamber's back wall: rock faces, lit faintly from the way in behind the viewer
    back = "M30,336 Q20,180 80,100 Q160,40 250,44 Q370,50 430,130 Q480,230 460,336 Z"
    s.path(back, fill=SLATE[1], width=1.4)
    s.glow(236, 230, 210, SLATE[4], 0.5)
    facets = [
        [(80, 100), (170, 60), (200, 130), (120, 170)],
        [(200, 130), (250, 44), (330, 70), (300, 150)],
        [(300, 150), (330, 70), (430, 130), (380, 190)],
        [(120, 170), (200, 130), (210, 210), (110, 220)],
        [(380, 190), (430, 130), (465, 240), (400, 230)],
    ]
    for facet in facets:
        s.poly(facet, "none", width=1.0, opacity=0.8)
        s.hatch(pts_d(facet), angle=70, gap=4, opacity=0.3)
    # stalactites hanging from the roof
    s.path("M0,0 L480,0 L480,120 Q420,60 330,36 Q250,24 160,34 Q70,60 0,130 Z",
           fill="#121317", width=1.2)
    for x in range(70, 430, 18):
        h = r.uniform(12, 40)
        w = r.uniform(6, 11)
        top = 30 + abs(x - 240) * 0.12
        s.poly([(x - w / 2, top - 4), (x + w / 2, top - 4), (x + r.uniform(-2, 2), top + h)],
               SLATE[2], width=0.9)
    # the side walls closing in
    s.path("M0,120 Q40,200 60,336 L0,336 Z", fill="#16181c", width=1.2)
    s.path("M480,110 Q450,220 440,336 L480,336 Z", fill="#16181c", width=1.2)
    # the message, scrawled low on the wall in what looks like chalk
    for y0, x0, x1 in ((232, 150, 330), (254, 156, 320), (276, 166, 270)):
        s.scrawl(x0, y0, x1, BONE[0], width=1.5, size=7)
    # the floor: loose stones and a puddle
    s.path("M40,336 Q240,296 450,336 Z", fill="#121316", width=1.0)
    for x, y, rr in ((110, 324, 8), (200, 318, 5), (340, 322, 9), (390, 330, 6)):
        s.ellipse(x, y, rr * 1.5, rr * 0.7, SLATE[2], width=0.9)
    s.ellipse(262, 328, 40, 5, SLATE[3], width=0.8, opacity=0.6)


@scene(12, "Inside the Castle")
def inside_castle(s: Scene, coffin_open=False):
    back = (120, 56, 360, 226)
    s.room(back, None, None, SLATE[2], SLATE[1])
    s.stones(0, 0, PW, PH, 16, opacity=0.2)
    s.stones(120, 56, 240, 170, 10, opacity=0.3)
    # pointed arches on the back wall; grey daylight through a narrow window
    for x in (140, 280):
        s.path(f"M{x},226 L{x},130 Q{x + 30},86 {x + 60},130 L{x + 60},226 Z", fill=SLATE[1],
               width=1.4)
        s.hatch(f"M{x},226 L{x},130 Q{x + 30},86 {x + 60},130 L{x + 60},226 Z", angle=80,
                gap=3, opacity=0.4)
    s.path("M232,150 L232,100 Q240,86 248,100 L248,150 Z", fill=DAY[5], width=1.2)
    s.add(f'<path d="M232,150 L248,150 L340,336 L250,336 Z" fill="{BONE[1]}" opacity="0.09"/>')
    # flagstones of the floor
    flags = []
    for i in range(1, 6):
        y = 226 + (i / 5) ** 1.6 * 110
        flags.append(f"M0,{f(y)} L{PW},{f(y)}")
    s.add(f'<path d="{" ".join(flags)}" stroke="{INK}" stroke-width="0.7" opacity="0.45"/>')
    # the coffin on its stone plinth in the corner: dark wood, iron handles, its lid on
    # or, once opened, slid off onto the floor
    s.poly([(290, 270), (440, 250), (474, 276), (326, 300)], SLATE[3], width=1.4)
    s.poly([(326, 300), (474, 276), (474, 312), (326, 336)], SLATE[2], width=1.4)
    s.poly([(290, 270), (326, 300), (326, 336), (290, 306)], SLATE[1], width=1.4)
    s.stones(326, 300, 148, 36, 2, opacity=0.4)
    if coffin_open:
        # the lid leaning against the plinth, its cross still on it
        s.poly([(196, 330), (214, 290), (286, 270), (304, 278), (300, 306), (222, 336)],
               "#3a241c", width=1.6)
        s.poly([(196, 330), (222, 336), (224, 340), (198, 334)], "#1e120f", width=1.1)
        s.path("M240,300 L266,292 M252,284 L256,312", stroke=SLATE[4], width=2.2)
    body = [(300, 262), (330, 238), (440, 226), (462, 240), (452, 256), (344, 276)]
    s.poly(body, "#2e1c17", width=1.6)
    s.poly([(300, 262), (344, 276), (344, 290), (300, 276)], "#1e120f", width=1.3)
    s.poly([(344, 276), (452, 256), (452, 270), (344, 290)], "#24160f", width=1.3)
    if coffin_open:
        # inside, on its dark lining, the shape of him lying still; only his eyes are open
        s.poly([(308, 260), (333, 242), (438, 231), (454, 241), (446, 252), (345, 270)],
               "#4a1c18", width=1.0)
        s.hatch("M308,260 L333,242 L438,231 L454,241 L446,252 L345,270 Z", angle=70, gap=3,
                opacity=0.4)
        s.path("M320,256 Q318,246 330,245 Q342,246 340,254 Q334,262 320,256 Z", fill=INK,
               width=0.8)
        s.path("M340,252 Q360,240 400,238 Q430,236 446,242 Q430,252 400,254 Q366,258 340,258 Z",
               fill=INK, width=0.8)
        s.add(f'<circle cx="326" cy="250" r="2.1" fill="{BLOOD}"/>'
              f'<circle cx="334" cy="249" r="2.1" fill="{BLOOD}"/>')
    else:
        lid = [(306, 252), (334, 226), (446, 214), (470, 228), (458, 246), (348, 266)]
        s.poly(lid, "#3a241c", width=1.6)
        s.path("M378,232 L404,236 M392,224 L388,246", stroke=SLATE[4], width=2.2)
    s.path("M360,282 q6,4 12,0 M410,272 q6,4 12,0", stroke=SLATE[4], width=1.4)
    # a cold candle stub on the floor, cobwebs in the corner
    s.candle(96, 300, 14, lit=False)
    s.path("M0,0 L70,0 M0,0 L0,70 M0,0 L52,52 M8,34 Q26,26 30,8 M18,54 Q38,42 50,16",
           stroke=BONE[1], width=0.7, opacity=0.6)
    s.path("M480,0 L430,0 M480,0 L480,50 M480,0 L444,36 M472,26 Q456,20 452,6", stroke=BONE[1],
           width=0.7, opacity=0.6)


@scene(29, "Inside the Castle (the coffin open)")
def inside_castle_open(s: Scene):
    inside_castle(s, coffin_open=True)


# ---- the village ----------------------------------------------------------------------

@scene(13, "The Shoppe")
def shoppe(s: Scene):
    s.day_sky()
    # the ramshackle workshop, its front open under a lean-to roof
    s.poly([(40, 110), (300, 80), (340, 120), (60, 150)], SLATE[1], width=1.4)
    s.rect(60, 150, 260, 130, EARTH[4], width=1.4)
    s.planks(60, 150, 260, 130, 13)
    s.rect(92, 176, 150, 104, "#17120e", width=1.3)
    s.glow(160, 240, 90, LAMP[2], 0.15)
    # tools hanging inside: saw, hammer, chisels
    s.path("M110,190 L160,196 L158,206 L112,200 Z", fill=SLATE[4], width=0.8)
    s.path("M100,194 L112,195 M104,188 L104,202", stroke=EARTH[6], width=3)
    s.path("M180,188 L180,222 M172,188 L188,188", stroke=EARTH[6], width=2.4)
    s.path("M200,190 L200,214 M210,190 L210,210 M220,190 L220,216", stroke=SLATE[4],
           width=1.6)
    # the workbench in front with a plank on it
    s.rect(100, 238, 140, 10, EARTH[6], width=1.2)
    s.path("M108,248 L108,280 M232,248 L232,280", width=3)
    s.poly([(120, 232), (236, 226), (238, 232), (122, 238)], BONE[3], width=0.9)
    # timber stacked against the side, a sawhorse and a barrel
    for i in range(7):
        x = 330 + i * 9
        s.poly([(x, 290), (x + 24, 128 + i * 3), (x + 31, 130 + i * 3), (x + 8, 290)],
               EARTH[5] if i % 2 else EARTH[6], width=1.0)
    s.ground(280, EARTH[1])
    # a sawhorse with a plank half sawn through
    s.poly([(250, 292), (320, 292), (316, 300), (254, 300)], EARTH[6], width=1.2)
    s.path("M256,300 L242,334 M266,300 L278,334 M314,300 L328,334 M304,300 L292,334",
           stroke=EARTH[4], width=3.4)
    s.poly([(230, 284), (340, 278), (342, 286), (232, 292)], BONE[3], width=1.1)
    s.path("M300,262 L306,286", stroke=SLATE[4], width=3)
    s.path("M292,258 L304,256 L306,262 L294,264 Z", fill=EARTH[6], width=0.8)
    # a pile of logs, their cut ends showing the rings
    for x, y, rr in ((30, 318, 13), (56, 318, 13), (82, 318, 13), (43, 296, 13),
                     (69, 296, 13), (56, 275, 12)):
        s.ellipse(x, y, rr, rr, BONE[3], width=1.3)
        s.add(f'<circle cx="{x}" cy="{y}" r="{rr * 0.6:.1f}" fill="none" stroke="{EARTH[5]}" '
              f'stroke-width="0.8"/><circle cx="{x}" cy="{y}" r="{rr * 0.25:.1f}" '
              f'fill="none" stroke="{EARTH[5]}" stroke-width="0.8"/>')
    # boards hanging loose from the walls, a patch on the roof
    s.path("M300,160 L312,196 M306,150 L318,188", stroke=EARTH[6], width=5)
    s.path("M300,160 L312,196 M306,150 L318,188", width=0.8)
    s.poly([(180, 96), (226, 90), (230, 104), (184, 110)], EARTH[5], width=1.0)
    s.grass(280, 336, 90, EARTH[3])
    # sawdust and offcuts
    s.path("M150,300 l14,-4 M170,310 l10,4 M200,300 l12,2", stroke=BONE[2], width=2.4)
    # the shop sign
    s.sign(146, 120, 80, 24, board=EARTH[6], hang=8)
    s.path("M160,132 L212,132 M166,126 l0,12 M206,126 l0,12", stroke=INK, width=1.3)


@scene(14, "The Village Square")
def square(s: Scene):
    s.day_sky(y1=170, low=100, banks=4)
    # houses round three sides of the square, of different heights, all shutters closed
    s.house(-26, 196, 120, 130, 54, wall=BONE[4], windows=2, timber=True)
    s.house(100, 168, 74, 96, 42, wall=BONE[3], roof_colour=SLATE[2], windows=1)
    s.house(180, 164, 96, 110, 40, wall="#b8a582", windows=2, timber=True)
    s.house(282, 168, 70, 86, 46, wall=BONE[3], roof_colour=SLATE[2], windows=1)
    s.house(360, 196, 140, 120, 50, wall=BONE[4], windows=2)
    # shutters closed over the windows
    sh = []
    for x, y, w, h in ((-7, 118, 19, 34), (53, 118, 19, 34), (113, 85, 12, 25),
                       (197, 73, 15, 28), (243, 73, 15, 28), (293, 90, 11, 22),
                       (383, 122, 22, 31), (452, 122, 22, 31)):
        sh.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{EARTH[5]}" '
                  f'stroke="{INK}" stroke-width="0.9"/><path d="M{x + w / 2},{y} L{x + w / 2},'
                  f'{y + h}" stroke="{INK}" stroke-width="0.7"/>')
    s.add("".join(sh))
    # the cobbled square in perspective
    ground = [(94, 168), (356, 168), (480, 200), (480, 336), (0, 336), (0, 200)]
    s.poly(ground, SLATE[3], width=1.0)
    r = s.rand
    cob = []
    y = 172
    while y < 336:
        h = 2 + (y - 168) / 14
        x = r.uniform(-h, 0)
        while x < PW:
            w = h * r.uniform(1.6, 2.4)
            cob.append(f'<ellipse cx="{f(x + w / 2)}" cy="{f(y)}" rx="{f(w / 2 - 0.5)}" '
                       f'ry="{f(h / 2)}"/>')
            x += w
        y += h + 1
    s.add(f'<g fill="{SLATE[4]}" stroke="{INK}" stroke-width="0.5" opacity="0.55">{"".join(cob)}</g>')
    # the old market cross in the middle, with its stepped base
    for i, (w, h) in enumerate(((90, 10), (68, 10), (46, 10))):
        yb = 262 - i * 10
        s.poly([(240 - w / 2, yb), (240 + w / 2, yb), (240 + w / 2 - 4, yb - h),
                (240 - w / 2 + 4, yb - h)], SLATE[4], width=1.2)
    s.rect(234, 170, 12, 62, SLATE[4], width=1.2)
    s.rect(222, 176, 36, 10, SLATE[4], width=1.2)
    s.hatch("M240,170 h6 v62 h-6 Z", angle=10, gap=2.5, opacity=0.4)
    # an unlit lamp post, an upturned crate and a few leaves blowing across
    s.path("M404,306 L404,206", width=4)
    s.poly([(396, 206), (412, 206), (416, 190), (392, 190)], SLATE[1], width=1.2)
    s.path("M392,190 L404,182 L416,190", width=1.2)
    s.rect(398, 302, 12, 8, INK, width=0)
    s.poly([(90, 300), (128, 296), (132, 320), (94, 326)], EARTH[5], width=1.2)
    s.path("M92,312 L130,308 M110,298 L112,324", width=0.8)
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="1.5" fill="{EARTH[6]}" '
                     f'transform="rotate({a} {x} {y})"/>' for x, y, a in (
                         (160, 286, 20), (196, 312, 50), (300, 296, -30), (330, 320, 10),
                         (270, 326, 70)))
    s.add(leaves)
    s.fog(190, 30, DAY[5], 0.25)


@scene(15, "The Tavern")
def tavern(s: Scene):
    s.day_sky()
    # a broad, low tavern, its lamps lit against the grey day
    s.rect(300, 136, 14, 30, SLATE[2], width=1.0)
    s.rect(90, 150, 310, 120, BONE[3], width=1.4)
    s.poly([(80, 150), (150, 92), (340, 92), (410, 150)], SLATE[1], width=1.4)
    s.planks(90, 150, 310, 120, 1)
    s.path("M90,196 L400,196", stroke=EARTH[4], width=3)
    for x in (90, 170, 250, 330, 400):
        s.path(f"M{x},150 L{x},270", stroke=EARTH[4], width=3)
    for x in (110, 190, 346):
        s.window(x, 162, 40, 26, lit=True)
        s.window(x, 210, 40, 30, lit=True)
    s.path("M264,270 L264,212 Q286,196 308,212 L308,270 Z", fill=EARTH[4], width=1.6)
    s.glow(286, 250, 50, LAMP[1], 0.2)
    s.ground(268, EARTH[1])
    s.path("M262,270 L300,270 L330,336 L240,336 Z", fill=BONE[4], width=0.9, opacity=0.6)
    s.grass(268, 336, 100, EARTH[3])
    # the sign: a tankard
    s.sign(412, 150, 46, 42, board=EARTH[5])
    s.path("M400,140 L458,140", width=2.6)
    s.rect(424, 160, 16, 22, LAMP[2], width=1.0)
    s.path("M440,164 q8,0 8,8 q0,6 -8,6", width=1.4)
    s.path("M424,160 q8,-6 16,0", stroke=BONE[0], width=2.2)
    # a barrel by the door
    s.rect(196, 236, 34, 40, EARTH[5], width=1.3, rx=5)
    s.path("M196,248 h34 M196,264 h34", width=1.3)


@scene(16, "The Well")
def well(s: Scene):
    s.day_sky()
    s.house(10, 186, 90, 80, 40, wall=BONE[4], windows=1, door=False)
    s.house(370, 186, 100, 80, 40, wall=BONE[4], windows=2, door=False)
    s.ground(184, EARTH[2])
    s.grass(184, 336, 200, EARTH[1])
    # the ornate wishing well: a round stone wall with a coping, carved posts and a
    # shingled roof with fretted bargeboards and a crescent on its finial
    s.path("M144,262 Q240,292 336,262 L336,304 Q240,336 144,304 Z", fill=SLATE[3], width=1.4)
    s.stones(144, 272, 192, 40, 3, opacity=0.45)
    s.hatch("M290,270 Q320,266 336,262 L336,304 Q320,312 290,318 Z", angle=20, gap=3,
            opacity=0.35)
    s.ellipse(240, 262, 98, 25, SLATE[4], width=1.5)
    s.ellipse(240, 262, 82, 17, "#08090b", width=1.2)
    for x in (156, 314):
        s.rect(x, 140, 12, 126, EARTH[5], width=1.4)
        s.path(f"M{x},158 q6,7 12,0 M{x},176 q6,7 12,0 M{x},236 q6,7 12,0 M{x},254 q6,7 12,0",
               width=0.9)
        s.add(f'<circle cx="{x + 6}" cy="206" r="4" fill="none" stroke="{INK}" '
              f'stroke-width="1"/>')
    # roof: gable face with rows of scalloped shingles
    roof = [(120, 152), (240, 88), (360, 152), (346, 162), (240, 106), (134, 162)]
    s.poly([(120, 152), (240, 88), (360, 152)], SLATE[1], width=1.6)
    scallops = []
    for row in range(4):
        y = 104 + row * 12
        half = (y - 88) * 120 / 64
        x = 240 - half + 6
        while x < 240 + half - 6:
            scallops.append(f"M{f(x - 5)},{f(y)} a5,5 0 0 0 10,0")
            x += 10
    s.add(f'<path d="{" ".join(scallops)}" stroke="{INK}" stroke-width="0.8" fill="none" '
          f'opacity="0.8"/>')
    s.poly(roof, EARTH[6], width=1.3)
    fret = " ".join(f"M{f(x)},{f(y)} a3,3 0 1 0 0.1,0" for x, y in
                    ((150, 150), (172, 138), (194, 126), (216, 114), (264, 114), (286, 126),
                     (308, 138), (330, 150)))
    s.path(fret, width=1.0)
    s.path("M240,88 L240,70", width=2)
    s.add(f'<path d="M236,62 a7,7 0 1 0 8,10 a5,5 0 1 1 -8,-10 Z" fill="{SLATE[4]}" '
          f'stroke="{INK}" stroke-width="0.8"/>')
    # the windlass and its handle, bare: rope and bucket are long gone
    s.path("M168,182 L314,182", stroke=EARTH[6], width=6)
    s.path("M168,182 L314,182", width=0.8)
    s.path("M326,182 l12,0 l0,16 l6,0", width=2.2)
    s.path("M226,179 L226,185 M254,179 L254,185", width=1.0, opacity=0.7)
    # dry leaves round the foot of the well
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="1.5" fill="{EARTH[6]}" '
                     f'transform="rotate({a} {x} {y})"/>' for x, y, a in (
                         (130, 316, 20), (356, 312, -40), (380, 326, 60), (110, 330, -10)))
    s.add(leaves)
    s.branch_frame("right", reach=150, width=6)


@scene(17, "The Church")
def church(s: Scene):
    s.day_sky()
    # the steeple and nave, a great arched door, a round window
    s.rect(270, 70, 70, 200, BONE[4], width=1.4)
    s.poly([(262, 70), (305, 24), (348, 70)], SLATE[1], width=1.4)
    s.path("M305,24 L305,8 M298,14 L312,14", width=2)
    s.window(296, 96, 18, 34, arch=True, bars=False)
    s.rect(120, 130, 160, 140, BONE[3], width=1.4)
    s.poly([(110, 130), (200, 70), (290, 130)], SLATE[1], width=1.4)
    s.stones(120, 130, 160, 140, 10, opacity=0.3)
    s.stones(270, 70, 70, 200, 14, opacity=0.3)
    s.ellipse(200, 118, 16, 16, DAY[0], width=1.3)
    s.path("M200,102 L200,134 M184,118 L216,118 M189,107 L211,129 M211,107 L189,129",
           width=0.8)
    s.path("M172,270 L172,200 Q200,164 228,200 L228,270 Z", fill=EARTH[4], width=1.8)
    s.path("M176,270 L176,202 Q200,172 224,202 L224,270", width=0.8, opacity=0.7)
    s.planks(172, 186, 56, 84, 4)
    s.rect(208, 232, 6, 10, SLATE[4], width=0.8)
    s.ground(268, EARTH[1])
    s.path("M172,270 L228,270 L260,336 L140,336 Z", fill=BONE[4], width=0.9, opacity=0.7)
    s.grass(268, 336, 120, EARTH[3])
    s.bare_tree(420, 300, 200, width=5)
    s.hatch("M300,70 L340,70 L340,270 L300,270 Z", angle=20, gap=3, opacity=0.3)
    s.branch_frame("left", reach=140, width=6)


@scene(18, "Inside the Church")
def inside_church(s: Scene):
    back = (160, 40, 320, 210)
    s.room(back, None, None, BONE[4], SLATE[2])
    s.stones(160, 40, 160, 170, 10, opacity=0.25)
    # columns down both sides of the nave
    for x0, x1, top in ((40, 64, 0), (104, 118, 20), (138, 146, 34)):
        for side in (0, 1):
            a, b = (x0, x1) if side == 0 else (PW - x1, PW - x0)
            s.rect(a, top, b - a, PH - top - (x0 * 0.2), BONE[3], width=1.2)
            s.hatch(f"M{a + (b - a) * 0.55},{top} h{(b - a) * 0.45} v{PH} h{-(b - a) * 0.45} Z",
                    angle=10, gap=3, opacity=0.35)
    # the faded stained-glass window above the altar
    s.path("M196,176 L196,92 Q240,40 284,92 L284,176 Z", fill=SLATE[1], width=2)
    colours = ["#7a5a58", "#5a6a80", "#8a7a54", "#66765a", "#76627c", "#5a6a80"]
    r = s.rand
    panes = []
    for i in range(6):
        for j in range(4):
            x, y = 200 + i * 14, 92 + j * 22
            panes.append(f'<rect x="{x}" y="{y}" width="13" height="21" '
                         f'fill="{colours[(i + 2 * j) % 6]}" opacity="{f(r.uniform(0.55, 0.8))}"/>')
    s.add(f'<g clip-path="url(#glassclip)">{"".join(panes)}</g>')
    s.define('<clipPath id="glassclip"><path d="M200,174 L200,93 Q240,46 280,93 L280,174 Z"/>'
             '</clipPath>')
    s.path("M240,52 L240,176 M200,114 L280,114 M200,136 L280,136 M200,158 L280,158", width=1.4)
    s.add(f'<circle cx="240" cy="72" r="9" fill="none" stroke="{INK}" stroke-width="1.2"/>')
    s.add(f'<path d="M204,176 L276,176 L360,336 L130,336 Z" fill="{BONE[1]}" opacity="0.08"/>')
    # altar with its cross and cloth
    s.rect(206, 184, 68, 26, BONE[2], width=1.2)
    s.rect(206, 184, 68, 7, BONE[1], width=0.9)
    s.path("M240,184 L240,168 M233,173 L247,173", width=1.8)
    # two rows of pews either side of the aisle, in perspective
    for k in range(5):
        t = k / 4
        y = 226 + t * 90
        inner = 24 + t * 22
        outer = 62 + t * 150
        depth = 6 + t * 10
        back_h = 10 + t * 14
        for side in (-1, 1):
            xi, xo = 240 + side * inner, 240 + side * outer
            s.poly([(xi, y - back_h), (xo, y - back_h - 2 * t), (xo, y), (xi, y)], EARTH[4],
                   width=1.0)
            s.poly([(xi, y), (xo, y), (xo + side * 4, y + depth * 0.5), (xi, y + depth * 0.5)],
                   EARTH[5], width=0.9)
            s.path(f"M{f(xi)},{f(y + depth * 0.5)} L{f(xi)},{f(y + depth)} "
                   f"M{f(xo)},{f(y + depth * 0.5)} L{f(xo)},{f(y + depth)}", width=1.4)
    dust = "".join(f'<circle cx="{f(r.uniform(200, 300))}" cy="{f(r.uniform(180, 320))}" '
                   f'r="0.8" fill="{BONE[0]}" opacity="0.6"/>' for _ in range(30))
    s.add(dust)


@scene(19, "The Cemetery")
def cemetery(s: Scene):
    s.day_sky()
    s.ridge(196, 6, DAY[2], step=50)
    # the church behind the graves, dark against the sky
    s.rect(60, 150, 70, 52, DAY[1], width=1.0)
    s.poly([(56, 150), (95, 124), (134, 150)], DAY[0], width=1.0)
    s.rect(108, 106, 22, 46, DAY[1], width=1.0)
    s.poly([(104, 106), (119, 76), (134, 106)], DAY[0], width=1.0)
    s.path("M119,76 L119,66 M114,70 L124,70", width=1.4)
    s.ground(200, EARTH[1])
    s.fog(206, 24, DAY[5], 0.35)
    s.bare_tree(400, 300, 250, width=8, lean=-0.12)
    # leaning gravestones and crosses, larger as they come nearer
    stones = [(170, 222, 12, -6, 0), (214, 220, 10, 8, 1), (258, 226, 12, -3, 0),
              (300, 222, 11, 10, 0), (340, 228, 13, -8, 1), (60, 236, 14, 5, 0),
              (120, 262, 22, 10, 0), (230, 276, 24, -9, 1), (330, 270, 22, 12, 0),
              (40, 318, 40, 7, 0), (170, 336, 44, -6, 0), (300, 330, 36, 14, 1),
              (440, 336, 46, -10, 0)]
    for x, y, w, tilt, cross in stones:
        h = w * 1.5
        if cross:
            d = (f"M{x - w * 0.12},{y} L{x - w * 0.12},{y - h * 0.6} L{x - w * 0.5},{y - h * 0.6} "
                 f"L{x - w * 0.5},{y - h * 0.76} L{x - w * 0.12},{y - h * 0.76} "
                 f"L{x - w * 0.12},{y - h} L{x + w * 0.12},{y - h} L{x + w * 0.12},{y - h * 0.76} "
                 f"L{x + w * 0.5},{y - h * 0.76} L{x + w * 0.5},{y - h * 0.6} "
                 f"L{x + w * 0.12},{y - h * 0.6} L{x + w * 0.12},{y} Z")
        else:
            d = (f"M{x - w / 2},{y} L{x - w / 2},{y - h + w / 2} "
                 f"A{w / 2},{w / 2} 0 0 1 {x + w / 2},{y - h + w / 2} L{x + w / 2},{y} Z")
        s.add(f'<g transform="rotate({tilt} {x} {y})">'
              f'<path d="{d}" fill="{SLATE[4]}" stroke="{INK}" stroke-width="{f(0.8 + w / 30)}"/>'
              f'<path d="M{f(x + w * 0.18)},{y} L{f(x + w * 0.18)},{f(y - h + w * 0.4)}" '
              f'stroke="{INK}" stroke-width="{f(w * 0.3)}" opacity="0.25"/>')
        if not cross and w > 20:
            s.add(f'<path d="M{f(x - w * 0.28)},{f(y - h * 0.55)} h{f(w * 0.56)} '
                  f'M{f(x - w * 0.3)},{f(y - h * 0.42)} h{f(w * 0.5)} M{f(x - w * 0.22)},'
                  f'{f(y - h * 0.3)} h{f(w * 0.4)}" stroke="{INK}" stroke-width="1" '
                  f'opacity="0.5"/><path d="M{f(x - w / 2)},{f(y - h * 0.2)} q{f(w * 0.3)},'
                  f'{f(-w * 0.1)} {f(w * 0.2)},{f(-w * 0.4)}" stroke="{EARTH[3]}" '
                  f'stroke-width="2" fill="none"/>')
        s.add('</g>')
    s.grass(200, 336, 260, EARTH[3], h=10)
    s.fog(300, 60, DAY[5], 0.22)
    s.branch_frame("left", reach=170)


@scene(20, "The Monastery")
def monastery(s: Scene):
    s.day_sky()
    # high walls and a bell tower, the huge gate shut
    s.rect(40, 110, 400, 150, SLATE[3], width=1.4)
    s.stones(40, 110, 400, 150, 10, opacity=0.35)
    s.battlements(40, 110, 400, merlon=10, gap=8, colour=SLATE[3])
    s.rect(330, 40, 60, 80, SLATE[3], width=1.4)
    s.poly([(324, 40), (360, 4), (396, 40)], SLATE[1], width=1.3)
    s.window(350, 56, 20, 30, arch=True, bars=False)
    s.path("M170,260 L170,170 Q240,110 310,170 L310,260 Z", fill=EARTH[4], width=2)
    s.path("M240,132 L240,260", width=1.6)
    s.planks(170, 140, 140, 120, 8)
    s.path("M170,190 L310,190 M170,232 L310,232", width=3)
    s.add("".join(f'<circle cx="{x}" cy="{y}" r="2" fill="{INK}"/>'
                  for x in range(180, 310, 16) for y in (190, 232)))
    s.add(f'<circle cx="228" cy="214" r="5" fill="none" stroke="{INK}" stroke-width="1.6"/>'
          f'<circle cx="252" cy="214" r="5" fill="none" stroke="{INK}" stroke-width="1.6"/>')
    s.ground(258, EARTH[1])
    s.grass(258, 336, 120, EARTH[3])
    # the large bell on its stone plinth in front of the gate
    s.rect(370, 252, 92, 72, SLATE[4], width=1.5)
    s.stones(370, 252, 92, 72, 4, opacity=0.45)
    s.rect(364, 246, 104, 8, SLATE[3], width=1.2)
    s.hatch("M440,254 h22 v70 h-22 Z", angle=15, gap=3, opacity=0.35)
    s.path("M380,246 L380,168 L452,168 L452,246", width=6, stroke=EARTH[4])
    s.path("M380,246 L380,168 L452,168 L452,246", width=0.8)
    s.path("M372,168 L460,168", width=7)
    s.path("M390,236 Q390,186 416,176 Q442,186 442,236 L450,244 L382,244 Z", fill=LAMP[3],
           width=1.6)
    s.path("M386,232 L446,232", stroke=LAMP[2], width=2)
    s.path("M400,228 Q400,196 416,186", stroke=BONE[1], width=1.4, opacity=0.5)
    s.add(f'<circle cx="416" cy="248" r="4" fill="{INK}"/>')
    s.path("M416,176 L416,168", width=3)
    s.branch_frame("left", reach=120, width=5)


@scene(21, "The Grove")
def grove(s: Scene):
    s.day_sky(y1=180, low=110, banks=4)
    s.ridge(168, 4, DAY[2], step=60)
    # the far side of the ring of small trees
    for x in range(-20, 520, 34):
        s.leafy(x + s.rand.uniform(-8, 8), 150, 30, 26, DAY[1], n=6)
    s.ground(172, EARTH[2])
    # the clearing itself, paler where the sky opens over it
    s.ellipse(240, 256, 170, 52, EARTH[3], stroke="none", opacity=0.9)
    s.glow(240, 250, 170, BONE[2], 0.22)
    s.grass(172, 336, 220, EARTH[1])
    # small birches round the clearing: pale trunks with dark marks
    r = s.rand
    for x, y, h in ((60, 262, 150), (120, 214, 90), (360, 214, 90), (420, 262, 150),
                    (190, 192, 56), (300, 192, 56), (18, 330, 200), (466, 330, 190)):
        w = max(4, h / 16)
        s.leafy(x, y - h * 0.95, h * 0.36, h * 0.3, EARTH[2], n=7)
        s.trunk(x, y - h * 0.9, y, w, BONE[2])
        marks = []
        for _ in range(int(h / 12)):
            yy = r.uniform(y - h * 0.85, y - 4)
            marks.append(f"M{f(x - w * 0.4)},{f(yy)} l{f(w * r.uniform(0.3, 0.6))},"
                         f"{f(r.uniform(-1, 1))}")
        s.add(f'<path d="{" ".join(marks)}" stroke="{INK}" stroke-width="1.6"/>')
        s.leafy(x + h * 0.12, y - h * 0.8, h * 0.22, h * 0.16, EARTH[3], n=5)
    # small footprints across the grass, where children have played
    fp = []
    for i, (x, y) in enumerate(((170, 318), (186, 304), (200, 292), (218, 282), (234, 274),
                                (252, 266), (270, 260), (286, 254), (300, 300), (316, 290),
                                (330, 282))):
        dx = -5 if i % 2 else 5
        fp.append(f'<ellipse cx="{x + dx}" cy="{y}" rx="3" ry="1.7" fill="{EARTH[0]}" '
                  f'opacity="0.85"/>')
    s.add("".join(fp))
    s.path("M330,300 L348,284 M342,300 L330,286", stroke=EARTH[5], width=2)


@scene(22, "The Field")
def field(s: Scene):
    s.day_sky(y1=190)
    s.ridge(176, 6, DAY[2], step=60)
    # ripe wheat, in rows of ears towards the viewer
    s.path("M0,184 Q240,176 480,186 L480,336 L0,336 Z", fill="#9a8048", width=1.0)
    s.hatch("M0,184 Q240,176 480,186 L480,336 L0,336 Z", angle=-8, gap=4, opacity=0.25)
    r = s.rand
    ears = []
    for _ in range(420):
        x, y = r.uniform(0, PW), r.uniform(188, 336)
        h = 4 + (y - 184) / 8
        lean = r.uniform(-1, 2)
        ears.append(f'M{f(x)},{f(y)} l{f(lean)},{f(-h)}')
    s.add(f'<path d="{" ".join(ears)}" stroke="#5c4a24" stroke-width="0.8"/>')
    heads = []
    for _ in range(160):
        x, y = r.uniform(0, PW), r.uniform(210, 336)
        sz = 1 + (y - 184) / 50
        heads.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(sz)}" ry="{f(sz * 2.6)}" '
                     f'transform="rotate(15 {f(x)} {f(y)})"/>')
    s.add(f'<g fill="#c2a460" stroke="{INK}" stroke-width="0.4">{"".join(heads)}</g>')
    # the lone, weather-beaten scarecrow
    x = 310
    s.path(f"M{x},300 L{x},150", width=5, stroke=EARTH[4])
    s.path(f"M{x - 60},176 L{x + 60},170", width=4, stroke=EARTH[4])
    s.path(f"M{x - 54},172 L{x - 30},168 L{x + 30},166 L{x + 54},170 L{x + 44},196 "
           f"L{x + 20},192 L{x + 18},240 L{x + 6},236 L{x - 4},242 L{x - 18},236 L{x - 20},192 "
           f"L{x - 46},198 Z", fill=EARTH[4], width=1.3)
    s.path(f"M{x - 20},196 L{x + 18},196 M{x - 4},174 L{x - 8},236", width=0.8, opacity=0.7)
    s.ellipse(x, 146, 14, 16, BONE[3], width=1.3)
    s.path(f"M{x - 30},138 Q{x},128 {x + 30},136 Q{x + 20},130 {x + 14},112 "
           f"Q{x},104 {x - 14},114 Q{x - 20},130 {x - 30},138 Z", fill=EARTH[0], width=1.2)
    s.path(f"M{x - 14},132 Q{x},126 {x + 14},131", stroke=EARTH[5], width=2)
    s.add(f'<circle cx="{x - 6}" cy="146" r="2.2" fill="{INK}"/>'
          f'<circle cx="{x + 6}" cy="146" r="2.2" fill="{INK}"/>')
    s.path(f"M{x - 7},155 L{x + 7},155 M{x - 5},153 l0,4 M{x - 1},153 l0,4 M{x + 3},153 l0,4",
           width=0.9)
    s.path(f"M{x - 12},160 l-4,6 M{x - 6},161 l-1,7 M{x + 6},161 l2,7 M{x + 12},159 l5,5",
           stroke="#c2a460", width=1.2)
    s.path(f"M{x - 54},172 l-6,6 M{x - 52},176 l-8,2 M{x + 44},196 l4,6 M{x + 50},190 l8,4",
           stroke="#c2a460", width=1.2)
    crow = f"M{x + 40},120 q6,-6 12,0 q6,-6 12,0"
    s.path(crow, width=1.6)
    s.branch_frame("right", reach=120, width=5)


@scene(23, "The Gypsy Camp")
def gypsy_camp(s: Scene):
    s.day_sky(y1=200)
    s.ridge(180, 6, DAY[2], step=50)
    for x in (20, 60, 440):
        s.pine(x, 196, 80, 36, DAY[0])
    s.ground(192, EARTH[2])
    s.grass(192, 336, 160, EARTH[1])
    # the gaudy caravan: barrel roof, painted sides, big spoked wheels, steps
    s.path("M110,120 Q220,70 330,120 L330,128 L110,128 Z", fill="#3d5a4a", width=1.5)
    s.path("M104,126 L336,126", width=3, stroke=LAMP[2])
    s.rect(116, 128, 208, 112, "#7a2a22", width=1.5)
    s.rect(126, 138, 188, 92, "none", width=1, opacity=0.8)
    s.path("M126,138 q94,20 188,0 M126,230 q94,-20 188,0", stroke=LAMP[1], width=1.6,
           opacity=0.9)
    s.window(150, 156, 36, 40)
    s.path("M150,156 q18,-14 36,0", stroke=LAMP[1], width=2)
    s.rect(240, 150, 48, 80, "#3d5a4a", width=1.4)
    s.path("M264,150 L264,230", width=0.8)
    s.add(f'<circle cx="252" cy="196" r="2" fill="{LAMP[1]}"/>')
    for x in (130, 200, 310):
        s.add(f'<circle cx="{x}" cy="182" r="5" fill="{LAMP[1]}" stroke="{INK}" '
              f'stroke-width="0.8"/>')
    s.path("M116,240 L324,240", width=3)
    for cx, r_ in ((160, 34), (296, 30)):
        s.add(f'<circle cx="{cx}" cy="{258 + (34 - r_)}" r="{r_}" fill="none" '
              f'stroke="{EARTH[4]}" stroke-width="5"/>')
        spokes = " ".join(
            f'M{cx},{258 + (34 - r_)} l{f(r_ * c)},{f(r_ * sn)}'
            for c, sn in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7),
                          (0, -1), (0.7, -0.7)))
        s.path(spokes, stroke=EARTH[4], width=2)
        s.add(f'<circle cx="{cx}" cy="{258 + (34 - r_)}" r="{r_ + 2.5}" fill="none" '
              f'stroke="{INK}" stroke-width="1"/>')
    s.path("M330,236 L346,244 L346,252 L360,258 L360,266", width=2.4, stroke=EARTH[4])
    s.path("M100,238 L60,276", width=3, stroke=EARTH[4])
    # chickens pecking about
    for x, y, k in ((380, 300, 1), (420, 284, -1), (86, 314, 1), (232, 322, -1)):
        body = (f"M{x - 10 * k},{y - 8} q{4 * k},-6 {12 * k},-2 q{8 * k},2 {10 * k},-8 "
                f"q{4 * k},8 {-2 * k},16 q{-10 * k},6 {-18 * k},0 Z")
        s.path(body, fill=BONE[2], width=1.1)
        s.path(f"M{x + 10 * k},{y - 10} l{6 * k},-8 l{1 * k},10 l{-5 * k},6", fill=BONE[3],
               width=0.9)
        s.add(f'<circle cx="{x - 11 * k}" cy="{y - 10}" r="4" fill="{BONE[2]}" '
              f'stroke="{INK}" stroke-width="0.9"/>'
              f'<path d="M{x - 13 * k},{y - 14} q{2 * k},-4 {4 * k},0" fill="{BLOOD}" '
              f'stroke="{BLOOD}" stroke-width="1.2"/>'
              f'<path d="M{x - 15 * k},{y - 10} l{-4 * k},1 l{4 * k},1" fill="{LAMP[2]}" '
              f'stroke="{INK}" stroke-width="0.5"/>')
        s.path(f"M{x - 2 * k},{y + 2} l0,7 M{x + 3 * k},{y + 2} l0,7", width=1.0)
    s.branch_frame("left", reach=130, width=6)


@scene(24, "Inside the Tavern")
def inside_tavern(s: Scene):
    back = (100, 50, 380, 200)
    s.room(back, None, None, EARTH[4], EARTH[5])
    s.planks(100, 50, 280, 150, 14, opacity=0.3)
    s.floorboards(back, n=8)
    s.glow(240, 110, 200, LAMP[2], 0.3)
    # shelves of bottles behind the bar
    for y in (92, 132):
        s.rect(130, y, 220, 6, EARTH[6], width=1.0)
    r = s.rand
    for y in (92, 132):
        x = 138
        while x < 340:
            s.bottle(x, y, r.uniform(18, 26), r.choice(("#3b4a2e", "#5a2a1e", "#2e3b2a", "#6a4a2a")))
            x += r.uniform(11, 17)
    # the bar counter
    s.poly([(60, 190), (420, 190), (440, 206), (40, 206)], EARTH[6], width=1.4)
    s.rect(40, 206, 400, 60, EARTH[4], width=1.4)
    s.planks(40, 206, 400, 60, 10)
    s.candle(360, 196, 12)
    s.add(f'<path d="M200,190 l8,-10 l8,10 Z" fill="{LAMP[2]}" stroke="{INK}"/>')
    # furniture strewn about after some disturbance: a table on its side, a chair on
    # its back, a broken stool, spilt tankards
    s.poly([(20, 262), (150, 250), (160, 330), (28, 344)], EARTH[5], width=1.6)
    s.planks(20, 250, 140, 94, 5, opacity=0.4)
    s.hatch(pts_d([(20, 262), (150, 250), (160, 330), (28, 344)]), angle=60, gap=4,
            opacity=0.3)
    s.path("M150,262 L214,248 M156,300 L222,290 M150,262 L156,300", stroke=EARTH[4],
           width=6)
    s.path("M150,262 L214,248 M156,300 L222,290", width=0.9)
    s.poly([(300, 300), (372, 280), (380, 296), (308, 316)], EARTH[5], width=1.4)
    s.path("M304,314 L296,336 M376,294 L392,320 M300,300 L272,262 M330,292 L306,256",
           stroke=EARTH[4], width=4)
    s.path("M272,262 L306,256", stroke=EARTH[4], width=4)
    s.path("M420,300 L452,318 M436,290 L430,330", stroke=EARTH[4], width=3.5)
    s.add(f'<ellipse cx="240" cy="304" rx="12" ry="5" fill="{SLATE[4]}" stroke="{INK}"/>'
          f'<path d="M248,320 l16,-4 l-2,8 Z" fill="{SLATE[3]}" stroke="{INK}"/>')
    s.bottle(200, 330, 20, "#3b4a2e")
    s.path("M192,334 q20,4 40,0", stroke="#3b2a1a", width=3, opacity=0.7)


@scene(25, "The End (failure)")
def end_failure(s: Scene):
    s.sky([(0, "#0b0e15"), (0.6, NIGHT[1]), (1, NIGHT[2])])
    s.engrave_sky(opacity=0.3)
    s.stars(16, 90)
    s.clouds(60, 4, NIGHT[2], 0.85)
    s.clouds(100, 3, "#151b27", 0.8)
    s.ridge(176, 8, NIGHT[2], step=44)
    s.ground(182, EARTH[0])
    # a dark, empty dirt road running away to nothing, rutted by cart wheels
    road = "M228,182 L250,182 Q300,250 440,336 L40,336 Q190,250 228,182 Z"
    s.path(road, fill="#2d2a27", width=1.2)
    s.hatch(road, angle=0, gap=4, opacity=0.35)
    s.path("M234,184 Q200,250 120,336 M244,184 Q270,250 330,336", stroke="#1c1a18", width=3)
    s.path("M236,186 Q212,250 150,336 M242,186 Q258,250 300,336", stroke="#1c1a18", width=2)
    for x, y, rx in ((200, 300, 22), (282, 270, 14), (236, 232, 8)):
        s.ellipse(x, y, rx, rx * 0.22, SLATE[3], width=0.8, opacity=0.8)
    s.grass(182, 336, 140, EARTH[2], h=10)
    for x, h, lean in ((70, 200, 0.15), (410, 220, -0.1), (150, 90, 0.0), (330, 100, 0.05)):
        s.bare_tree(x, 300 if h > 150 else 214, h, width=4 if h > 150 else 2, lean=lean)
    # a leaning signpost, its arm pointing back the way you came
    s.path("M352,292 L346,206", stroke=EARTH[4], width=5)
    s.path("M352,292 L346,206", width=0.8)
    s.poly([(334, 214), (382, 206), (392, 214), (384, 222), (336, 228)], EARTH[5], width=1.2)
    s.fog(196, 40, NIGHT[4], 0.4)
    # something watches from the trees
    s.add(f'<circle cx="118" cy="206" r="1.7" fill="{BLOOD}"/>'
          f'<circle cx="126" cy="206" r="1.7" fill="{BLOOD}"/>')
    s.path("M160,74 q5,-4 10,0 q5,-4 10,0", width=1.4)


@scene(26, "The End (success)")
def end_success(s: Scene):
    s.sky([(0, "#3c4a66"), (0.35, "#8d7f8a"), (0.62, "#d9a878"), (0.8, "#f0cc8a"),
           (1, "#f6dea0")], y1=210)
    # the sun rising behind the hills, its rays fanning up the sky
    rays = " ".join(f"M250,196 L{f(250 + 400 * c)},{f(196 - 400 * s_)}"
                    for c, s_ in ((-0.95, 0.3), (-0.8, 0.6), (-0.55, 0.83), (-0.25, 0.97),
                                  (0.05, 1.0), (0.35, 0.94), (0.62, 0.78), (0.85, 0.52)))
    s.path(rays, stroke=LAMP[0], width=10, opacity=0.18)
    s.glow(250, 196, 200, LAMP[0], 0.6)
    s.add(f'<circle cx="250" cy="196" r="30" fill="#fbe6b0" stroke="{LAMP[1]}" '
          f'stroke-width="1.2"/>')
    s.clouds(110, 3, "#c8a08a", 0.5)
    s.clouds(70, 2, "#9a8c98", 0.5)
    s.ridge(190, 6, "#7c7888", step=40, peaks=[(400, 36, 34), (90, 14, 60)])
    # the castle's broken towers far off on their hill, harmless now
    s.poly([(378, 160), (378, 140), (384, 134), (390, 142), (390, 160)], "#5e5a6a", width=0.9)
    s.poly([(396, 160), (396, 146), (402, 150), (406, 144), (408, 160)], "#5e5a6a", width=0.9)
    s.fog(214, 30, "#f0d8b0", 0.45)
    # the village in the valley, roofs catching the first light
    houses = [(30, 38, 30), (74, 44, 36), (126, 34, 28), (300, 40, 32), (348, 46, 38),
              (400, 36, 28), (446, 40, 34)]
    for x, w, h in houses:
        s.house(x, 262, w, h, 20, wall=BONE[2], roof_colour="#6e5a5a", windows=1,
                door=False, chimney=(x % 2 == 0))
        s.add(f'<path d="M{x},{262 - h} l{w * 0.45},0 l0,{h} l{-w * 0.45},0 Z" '
              f'fill="{LAMP[0]}" opacity="0.25"/>')
    # the church, its spire and cross against the sunrise
    s.rect(190, 206, 80, 56, BONE[3], width=1.2)
    s.poly([(184, 206), (230, 180), (276, 206)], "#6e5a5a", width=1.2)
    s.rect(250, 150, 22, 112, BONE[3], width=1.2)
    s.poly([(246, 150), (261, 108), (276, 150)], "#6e5a5a", width=1.2)
    s.path("M261,108 L261,94 M255,100 L267,100", width=1.8)
    s.window(214, 224, 12, 20, arch=True, bars=False)
    s.ground(258, EARTH[3])
    s.grass(258, 336, 180, EARTH[2], h=10)
    # poppies in the near grass, and birds going up
    for x, y in ((60, 300), (84, 318), (120, 326), (380, 306), (410, 324), (440, 312)):
        s.add(f'<circle cx="{x}" cy="{y}" r="3.2" fill="{BLOOD}" stroke="{INK}" '
              f'stroke-width="0.5"/>')
    s.path("M140,90 q5,-4 10,0 q5,-4 10,0 M172,74 q4,-3 8,0 q4,-3 8,0 "
           "M120,66 q4,-3 8,0 q4,-3 8,0", width=1.2)


@scene(27, "The Bottom of the Well")
def well_bottom(s: Scene):
    s.rect(0, 0, PW, PH, "#0a0b0d", stroke="none")
    # rings of the stone shaft narrowing up to a small disc of grey sky
    cx, cy = 240, 150
    for i in range(12, 0, -1):
        rx = 30 + i * 22
        ry = 22 + i * 16
        shade = SLATE[min(4, max(0, (12 - i) // 3))]
        s.ellipse(cx, cy + i * 6, rx, ry, shade, width=1.0)
        s.stones(cx - rx, cy + i * 6 - 2, 2 * rx, 4, 1, opacity=0)
    s.ellipse(cx, cy, 30, 22, DAY[5], width=1.4)
    s.add(f'<ellipse cx="{cx - 6}" cy="{cy - 5}" rx="18" ry="5" fill="{DAY[3]}" opacity="0.6"/>')
    s.glow(cx, cy, 130, DAY[5], 0.4)
    r = s.rand
    joints = []
    for i in range(1, 13):
        rx = 30 + i * 22
        ry = 22 + i * 16
        for _ in range(10):
            import math
            a = r.uniform(0, 2 * math.pi)
            x = cx + math.cos(a) * rx
            y = cy + i * 6 + math.sin(a) * ry
            x2 = cx + math.cos(a) * (rx - 14)
            y2 = cy + (i - 1) * 6 + math.sin(a) * (ry - 10)
            joints.append(f'M{f(x)},{f(y)} L{f(x2)},{f(y2)}')
    s.add(f'<path d="{" ".join(joints)}" stroke="{INK}" stroke-width="1.1" opacity="0.8"/>')
    # the side away from the light in shadow; moss and damp low down
    s.hatch(f"M{cx - 300},{cy + 10} L{cx + 300},{cy + 10} L{cx + 300},{PH} L{cx - 300},{PH} Z",
            angle=-20, gap=3.5, opacity=0.3)
    moss = "".join(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(rx * 0.4)}" '
                   f'fill="{EARTH[2]}" opacity="0.7"/>' for x, y, rx in (
                       (60, 250, 18), (420, 240, 22), (120, 280, 14), (380, 284, 16),
                       (30, 200, 10), (455, 190, 12)))
    s.add(moss)
    # the rope hanging down the shaft, and the water round the ankles
    s.path(f"M{cx + 4},{cy + 10} Q{cx + 10},250 {cx + 2},336", stroke=LAMP[3], width=3)
    s.path(f"M{cx + 4},{cy + 10} Q{cx + 10},250 {cx + 2},336", stroke=INK, width=0.6,
           extra=' stroke-dasharray="2 3"')
    s.rect(0, 296, PW, 40, SLATE[1], stroke="none", opacity=0.9)
    rip = [f'M{f(r.uniform(0, 460))},{f(r.uniform(300, 332))} q10,-2 20,0' for _ in range(24)]
    s.add(f'<path d="{" ".join(rip)}" stroke="{BONE[1]}" stroke-width="0.8" opacity="0.5" '
          f'fill="none"/>')
    s.add(f'<circle cx="300" cy="316" r="3" fill="{LAMP[1]}" stroke="{INK}" stroke-width="0.6"/>')


@scene(28, "Varnholt (the journal)")
def journal(s: Scene):
    s.rect(0, 0, PW, PH, "#2a1c13", stroke="none")
    s.glow(380, 80, 260, DAY[5], 0.3)
    # the open journal on the desk
    s.path("M40,96 Q140,76 236,100 L236,300 Q140,278 30,300 Z", fill=BONE[1], width=1.4)
    s.path("M236,100 Q340,76 440,92 L452,296 Q340,276 236,300 Z", fill=BONE[0], width=1.4)
    s.path("M236,100 L236,300", width=1.6)
    s.path("M30,300 Q140,282 236,304 Q340,282 452,300 L452,308 Q340,290 236,312 Q140,290 "
           "30,308 Z", fill=BONE[3], width=1.0)
    # lines of handwriting
    r = s.rand
    hand = []
    for i in range(10):
        y = 120 + i * 16
        x = 56
        end = 214 if i != 9 else 140
        while x < end:
            w = r.uniform(8, 24)
            hand.append(f'M{f(x)},{f(y + (x - 40) * 0.02)} q{f(w / 4)},-3 {f(w / 2)},0 '
                        f'q{f(w / 4)},3 {f(w / 2)},0')
            x += w + 5
    for i in range(6):
        y = 118 + i * 16
        x = 256
        end = 420 if i != 5 else 320
        while x < end:
            w = r.uniform(8, 24)
            hand.append(f'M{f(x)},{f(y)} q{f(w / 4)},-3 {f(w / 2)},0 q{f(w / 4)},3 {f(w / 2)},0')
            x += w + 5
    s.add(f'<path d="{" ".join(hand)}" stroke="{INK}" stroke-width="0.9" fill="none" '
          f'opacity="0.75"/>')
    # a small sketch of the castle on the right page
    s.path("M280,240 L280,212 L286,212 L286,200 L292,206 L292,220 L306,220 L306,204 L314,196 "
           "L316,210 L330,210 L330,240 M262,240 L352,240", width=1.0, opacity=0.8)
    # the pen resting across the pages, and an inkwell
    s.path("M300,286 L440,168", stroke=INK, width=3.2)
    s.path("M300,286 L306,278", stroke=SLATE[4], width=2.2)
    s.path("M440,168 Q470,130 464,110 Q450,140 430,170 Z", fill=BONE[2], width=0.9)
    s.rect(390, 30, 40, 34, INK, width=1.2, rx=6)
    s.rect(400, 22, 20, 10, SLATE[1], width=1.0)
    s.candle(80, 60, 26, lit=False)


# ---- finishing ------------------------------------------------------------------------

FINISH_DEFS = (
    paper_filter("pgrain", 5, freq=0.85, opacity=0.05, colour=(0.08, 0.06, 0.05))
    # a wash that dried unevenly: the drawing darkened and lightened in broad patches
    + '<filter id="mottle" x="0" y="0" width="100%" height="100%" '
      'color-interpolation-filters="sRGB">'
      '<feTurbulence type="fractalNoise" baseFrequency="0.011" numOctaves="3" seed="8" '
      'result="n"/>'
      '<feColorMatrix in="n" type="matrix" values="0.7 0 0 0 0.55 0.7 0 0 0 0.55 '
      '0.7 0 0 0 0.53 0 0 0 0 1" result="grey"/>'
      '<feBlend in="SourceGraphic" in2="grey" mode="multiply" result="washed"/>'
      '<feComposite in="washed" in2="SourceGraphic" operator="in"/></filter>'
    + '<radialGradient id="vignette" cx="0.5" cy="0.5" r="0.72">'
      '<stop offset="0.6" stop-color="#0b0a0c" stop-opacity="0"/>'
      '<stop offset="1" stop-color="#0b0a0c" stop-opacity="0.6"/></radialGradient>'
)


# A picture of a place as the story changes it is drawn from the seed of the place's own
# picture, so that everything the change leaves alone is drawn stroke for stroke the same.
SAME_PLACE = {29: 12}


def picture_svg(number: int) -> str:
    title, fn = SCENES[number]
    seed = SAME_PLACE.get(number, number)
    s = Scene(1000 + seed)
    fn(s)
    defs, body = s.render()
    defs += FINISH_DEFS + rough_filter("handdrawn", 40 + seed, scale=2.2, freq=0.06)
    layers = [
        f'<g filter="url(#mottle)"><g filter="url(#handdrawn)">{body}</g></g>',
        f'<rect width="{PW}" height="{PH}" filter="url(#pgrain)"/>',
        f'<rect width="{PW}" height="{PH}" fill="url(#vignette)"/>',
        # the same thin frame on every picture: a bone fillet inside an ink rule
        f'<rect x="1.5" y="1.5" width="{PW - 3}" height="{PH - 3}" fill="none" '
        f'stroke="{INK}" stroke-width="3"/>',
        f'<rect x="5.5" y="5.5" width="{PW - 11}" height="{PH - 11}" fill="none" '
        f'stroke="{BONE[2]}" stroke-width="1.2" opacity="0.85"/>',
    ]
    return svg_doc(PW, PH, "".join(layers), defs)


def contact_sheet(images, out: Path, font_path: Path) -> None:
    cols, scale = 7, 0.5
    tw, th = int(PW * scale), int(PH * scale)
    pad, cap = 10, 22
    rows = (len(images) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * (tw + pad) + pad, rows * (th + pad + cap) + pad),
                      (233, 222, 195))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(str(font_path), 15)
    for i, (number, img) in enumerate(images):
        x = pad + (i % cols) * (tw + pad)
        y = pad + (i // cols) * (th + pad + cap)
        sheet.paste(img.convert("RGB").resize((tw, th), Image.LANCZOS), (x, y))
        draw.text((x, y + th + 3), f"{number:02d} {SCENES[number][0]}", font=font,
                  fill=(0, 0, 0))
    save_png(sheet, out)


def build(assets: Path, sheet: Path, only=None) -> None:
    images = []
    for number in sorted(SCENES):
        if only and number not in only:
            continue
        img = render_svg(picture_svg(number), PW, PH).convert("RGB")
        # 160 colours look the same as 256 in these ink-and-wash pictures and keep all of
        # them together lighter than the page loaded before the grey day came.
        save_png(img, assets / f"locationPicture{number:02d}.png", colours=160)
        images.append((number, img))
    if not only:
        contact_sheet(images, sheet, assets / "Typo.ttf")
