"""Drawing kit for the location pictures: the shapes every scene is built from, drawn
as ink lines over flat washes, in the shared palette."""
import math

from common import BLOOD, BONE, DAY, EARTH, INK, LAMP, NIGHT, SLATE, f, pts, rng, smooth_path

PW, PH = 480, 336


class Scene:
    """Collects the SVG of one picture, with ids that stay unique inside it."""

    def __init__(self, seed, w=PW, h=PH):
        self.w, self.h = w, h
        self.parts = []
        self.defs = []
        self.rand = rng(seed)
        self.seed = seed
        self.count = 0

    def uid(self, stem):
        self.count += 1
        return f"{stem}{self.count}"

    def add(self, svg):
        self.parts.append(svg)

    def define(self, svg):
        self.defs.append(svg)

    # ---- skies and light ----------------------------------------------------------
    def sky(self, stops, y1=None):
        y1 = self.h if y1 is None else y1
        gid = self.uid("sky")
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.define(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="{y1}" '
                    f'gradientUnits="userSpaceOnUse">{s}</linearGradient>')
        self.add(f'<rect width="{self.w}" height="{self.h}" fill="url(#{gid})"/>')

    def night_sky(self, horizon=NIGHT[4], engrave=True):
        self.sky([(0, NIGHT[0]), (0.45, NIGHT[2]), (1, horizon)])
        if engrave:
            self.engrave_sky()

    def day_sky(self, y1=None, low=None, banks=5, engrave=True):
        """The grey day under low cloud: a sky darker overhead and paler towards the
        horizon, crossed by long soft banks of cloud, their undersides darker. No sun,
        no moon, no stars: light enough to see, and no more."""
        y1 = self.h * 0.72 if y1 is None else y1
        low = y1 * 0.8 if low is None else low
        self.sky([(0, DAY[2]), (0.45, DAY[3]), (0.8, DAY[4]), (1, DAY[5])], y1=y1)
        fid = self.uid("cloud")
        self.define(f'<filter id="{fid}" x="-20%" y="-60%" width="140%" height="220%">'
                    f'<feGaussianBlur stdDeviation="5"/></filter>')
        r = self.rand
        out = []
        for k in range(banks):
            t = k / max(1, banks - 1)
            y = 8 + (low - 8) * t
            # nearer the top the cloud is heavier and darker; lower down it thins to haze
            dark = DAY[1] if t < 0.5 else DAY[2]
            light = DAY[4] if t < 0.5 else DAY[5]
            x = r.uniform(-120, -20)
            while x < self.w + 40:
                rx = r.uniform(70, 150) * (1.2 - 0.4 * t)
                ry = r.uniform(7, 13) * (1.1 - 0.4 * t)
                yy = y + r.uniform(-5, 5)
                out.append(f'<ellipse cx="{f(x + rx)}" cy="{f(yy + ry * 0.5)}" rx="{f(rx)}" '
                           f'ry="{f(ry)}" fill="{dark}" opacity="{f(0.55 - 0.25 * t)}"/>')
                out.append(f'<ellipse cx="{f(x + rx * 0.9)}" cy="{f(yy - ry * 0.45)}" '
                           f'rx="{f(rx * 0.8)}" ry="{f(ry * 0.6)}" fill="{light}" '
                           f'opacity="{f(0.4 - 0.15 * t)}"/>')
                x += rx * r.uniform(1.3, 1.9)
        self.add(f'<g filter="url(#{fid})">{"".join(out)}</g>')
        if engrave:
            self.engrave_sky(y1=y1 * 0.9, opacity=0.1)

    def engrave_sky(self, y1=None, opacity=0.22):
        """Fine horizontal lines, closer together towards the top, as an engraver cuts
        a sky."""
        y1 = self.h * 0.7 if y1 is None else y1
        out = []
        y = 2.0
        while y < y1:
            out.append(f"M0,{f(y)} L{self.w},{f(y)}")
            y += 2.2 + 3.2 * (y / y1)
        self.add(f'<path d="{" ".join(out)}" stroke="{INK}" stroke-width="0.6" '
                 f'opacity="{opacity}"/>')

    def branch_frame(self, corner="left", reach=150, droop=60, width=7):
        """A dark branch reaching into the picture from a top corner: the foreground
        that frames an outdoor scene."""
        r = self.rand
        sx = -10 if corner == "left" else self.w + 10
        sign = 1 if corner == "left" else -1
        y0 = r.uniform(10, 30)
        segs = []

        def twig(x0, y0_, ang, length, w, d):
            import math as m
            x1 = x0 + sign * m.cos(ang) * length
            y1 = y0_ + m.sin(ang) * length
            segs.append((w, f"M{f(x0)},{f(y0_)} Q{f((x0 + x1) / 2)},{f((y0_ + y1) / 2 + length * 0.12)} "
                            f"{f(x1)},{f(y1)}"))
            if d == 0 or length < 6:
                return
            for _ in range(2):
                twig(x1, y1, ang + r.uniform(-0.7, 0.9), length * r.uniform(0.5, 0.72),
                     max(0.6, w * 0.6), d - 1)

        twig(sx, y0, 0.35, reach * 0.55, width, 5)
        twig(sx, y0 + 30, 0.8, reach * 0.35, width * 0.6, 4)
        for w, d in segs:
            self.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(w)}" '
                     f'stroke-linecap="round"/>')

    def glow(self, x, y, r, colour, opacity=0.5):
        gid = self.uid("glow")
        self.define(f'<radialGradient id="{gid}" cx="{f(x)}" cy="{f(y)}" r="{f(r)}" '
                    f'gradientUnits="userSpaceOnUse">'
                    f'<stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
                    f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
        self.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="url(#{gid})"/>')

    def moon(self, x, y, r=16, crescent=False):
        self.glow(x, y, r * 5, BONE[1], 0.28)
        self.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{BONE[0]}" '
                 f'stroke="{INK}" stroke-width="0.8" stroke-opacity="0.5"/>')
        if crescent:
            self.add(f'<circle cx="{f(x + r * 0.45)}" cy="{f(y - r * 0.2)}" r="{f(r * 0.9)}" '
                     f'fill="{NIGHT[1]}"/>')
        else:
            # a few faint seas on the full moon
            for dx, dy, rr in ((-0.3, -0.2, 0.28), (0.25, 0.15, 0.22), (-0.05, 0.4, 0.15)):
                self.add(f'<circle cx="{f(x + dx * r)}" cy="{f(y + dy * r)}" r="{f(rr * r)}" '
                         f'fill="{BONE[3]}" opacity="0.45"/>')

    def stars(self, n, ymax, xmin=0, xmax=None):
        xmax = self.w if xmax is None else xmax
        r = self.rand
        out = []
        for _ in range(n):
            x, y = r.uniform(xmin, xmax), r.uniform(6, ymax)
            s = r.choice((0.6, 0.8, 1.0, 1.3))
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(s)}"/>')
        self.add(f'<g fill="{BONE[0]}" opacity="0.8">{"".join(out)}</g>')

    def clouds(self, y, n=3, colour=NIGHT[3], opacity=0.5):
        r = self.rand
        for _ in range(n):
            cx = r.uniform(0, self.w)
            w = r.uniform(90, 180)
            yy = y + r.uniform(-12, 12)
            self.add(f'<ellipse cx="{f(cx)}" cy="{f(yy)}" rx="{f(w / 2)}" ry="{f(r.uniform(5, 9))}" '
                     f'fill="{colour}" opacity="{opacity}"/>')

    def fog(self, y, h, colour=NIGHT[5], opacity=0.35):
        gid = self.uid("fog")
        self.define(f'<linearGradient id="{gid}" x1="0" y1="{f(y - h / 2)}" x2="0" '
                    f'y2="{f(y + h / 2)}" gradientUnits="userSpaceOnUse">'
                    f'<stop offset="0" stop-color="{colour}" stop-opacity="0"/>'
                    f'<stop offset="0.5" stop-color="{colour}" stop-opacity="{opacity}"/>'
                    f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></linearGradient>')
        self.add(f'<rect x="0" y="{f(y - h / 2)}" width="{self.w}" height="{f(h)}" fill="url(#{gid})"/>')

    # ---- land -----------------------------------------------------------------------
    def ridge(self, y, amp, colour, step=24, bottom=None, stroke=True, x0=-10, x1=None,
              peaks=None):
        """A line of hills from left to right, filled down to the bottom."""
        bottom = self.h if bottom is None else bottom
        x1 = self.w + 10 if x1 is None else x1
        r = self.rand
        p = []
        x = x0
        while True:
            x = min(x, x1)
            yy = y + r.uniform(-amp, amp)
            if peaks:
                for px, ph, pw in peaks:
                    yy -= ph * math.exp(-((x - px) / pw) ** 2)
            p.append((x, yy))
            if x >= x1:
                break
            x += step
        d = smooth_path(p) + f" L{f(x1)},{bottom} L{f(x0)},{bottom} Z"
        st = f' stroke="{INK}" stroke-width="1.1" stroke-opacity="0.7"' if stroke else ""
        self.add(f'<path d="{d}" fill="{colour}"{st}/>')
        return p

    def ground(self, y, colour, y1=None):
        y1 = self.h if y1 is None else y1
        self.add(f'<rect x="0" y="{f(y)}" width="{self.w}" height="{f(y1 - y)}" fill="{colour}"/>')

    def hatch(self, d, angle=45, gap=4, opacity=0.35, width=0.7, colour=INK):
        """Shades an area with parallel ink lines."""
        pid = self.uid("hatch")
        self.define(f'<pattern id="{pid}" width="{gap}" height="{gap}" '
                    f'patternUnits="userSpaceOnUse" patternTransform="rotate({angle})">'
                    f'<line x1="0" y1="0" x2="0" y2="{gap}" stroke="{colour}" '
                    f'stroke-width="{width}"/></pattern>')
        self.add(f'<path d="{d}" fill="url(#{pid})" opacity="{opacity}"/>')

    def grass(self, y0, y1, n, colour=EARTH[3], x0=0, x1=None, h=8, opacity=0.8):
        x1 = self.w if x1 is None else x1
        r = self.rand
        out = []
        for _ in range(n):
            x, y = r.uniform(x0, x1), r.uniform(y0, y1)
            s = h * (0.5 + (y - y0) / max(1, y1 - y0))
            lean = r.uniform(-3, 3)
            out.append(f'M{f(x)},{f(y)} q{f(lean)},{f(-s * 0.6)} {f(lean * 1.6)},{f(-s)}')
            out.append(f'M{f(x + 1.5)},{f(y)} q{f(lean + 2)},{f(-s * 0.4)} {f(lean + 4)},{f(-s * 0.75)}')
        self.add(f'<path d="{" ".join(out)}" fill="none" stroke="{colour}" stroke-width="0.9" '
                 f'stroke-linecap="round" opacity="{opacity}"/>')

    def path(self, d, fill="none", stroke=INK, width=1.2, opacity=1, extra=""):
        self.add(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
                 f'opacity="{opacity}" stroke-linejoin="round" stroke-linecap="round"{extra}/>')

    def poly(self, points, fill, stroke=INK, width=1.1, opacity=1):
        self.add(f'<polygon points="{pts(points)}" fill="{fill}" stroke="{stroke}" '
                 f'stroke-width="{width}" opacity="{opacity}" stroke-linejoin="round"/>')

    def rect(self, x, y, w, h, fill, stroke=INK, width=1.1, opacity=1, rx=0):
        self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{rx}" '
                 f'fill="{fill}" stroke="{stroke}" stroke-width="{width}" opacity="{opacity}"/>')

    def ellipse(self, x, y, rx, ry, fill, stroke=INK, width=1.0, opacity=1):
        self.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" '
                 f'stroke="{stroke}" stroke-width="{width}" opacity="{opacity}"/>')

    # ---- trees ----------------------------------------------------------------------
    def pine(self, x, base, h, w, colour=EARTH[1], stroke=True):
        r = self.rand
        tiers = max(3, int(h / 14))
        p = [(x, base - h)]
        for i in range(1, tiers + 1):
            t = i / tiers
            yy = base - h + h * t * 0.92
            ww = w * 0.5 * t
            p.append((x + ww + r.uniform(-1.5, 1.5), yy))
            if i < tiers:
                p.append((x + ww * 0.45, yy - 2))
        right = p[1:]
        left = [(2 * x - px, py) for px, py in reversed(right)]
        shape = [p[0]] + right + [(x + 2, base - h * 0.08), (x + 2, base), (x - 2, base),
                                  (x - 2, base - h * 0.08)] + left
        st = INK if stroke else "none"
        self.poly(shape, colour, stroke=st, width=0.9)

    def bare_tree(self, x, base, h, colour=INK, width=5, spread=0.55, depth=6, lean=0.0):
        """A leafless tree, drawn branch by branch."""
        r = self.rand
        segs = []

        def branch(x0, y0, angle, length, w, d):
            x1 = x0 + math.sin(angle) * length
            y1 = y0 - math.cos(angle) * length
            mx = (x0 + x1) / 2 + r.uniform(-length, length) * 0.12
            my = (y0 + y1) / 2
            segs.append((w, f'M{f(x0)},{f(y0)} Q{f(mx)},{f(my)} {f(x1)},{f(y1)}'))
            if d == 0 or length < 4:
                return
            n = 2 if r.random() < 0.75 else 3
            for i in range(n):
                a = angle + r.uniform(-spread, spread) + (i - (n - 1) / 2) * spread * 0.6
                branch(x1, y1, a, length * r.uniform(0.62, 0.8), max(0.5, w * 0.62), d - 1)

        branch(x, base, lean, h * 0.38, width, depth)
        for w, d in segs:
            self.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(w)}" '
                     f'stroke-linecap="round"/>')

    def trunk(self, x, top, base, w, colour=EARTH[0], light=None):
        r = self.rand
        d = (f'M{f(x - w / 2)},{f(base)} C{f(x - w * 0.45)},{f(base - 40)} '
             f'{f(x - w * 0.4)},{f(top + 30)} {f(x - w * 0.38)},{f(top)} '
             f'L{f(x + w * 0.38)},{f(top)} C{f(x + w * 0.4)},{f(top + 30)} '
             f'{f(x + w * 0.45)},{f(base - 40)} {f(x + w / 2)},{f(base)} Z')
        self.path(d, fill=colour, width=1.0)
        if light:
            self.add(f'<path d="M{f(x + w * 0.2)},{f(top)} L{f(x + w * 0.3)},{f(base)}" '
                     f'stroke="{light}" stroke-width="{f(w * 0.18)}" opacity="0.35"/>')
        bark = []
        for _ in range(int((base - top) / 12)):
            yy = r.uniform(top, base)
            xx = x + r.uniform(-w * 0.3, w * 0.3)
            bark.append(f'M{f(xx)},{f(yy)} l{f(r.uniform(-1, 1))},{f(r.uniform(6, 14))}')
        self.add(f'<path d="{" ".join(bark)}" stroke="{INK}" stroke-width="0.7" opacity="0.6"/>')

    def leafy(self, x, y, rx, ry, colour=EARTH[2], n=7):
        """A rounded crown of leaves built from overlapping lobes."""
        r = self.rand
        for i in range(n):
            a = 2 * math.pi * i / n
            cx = x + math.cos(a) * rx * 0.55
            cy = y + math.sin(a) * ry * 0.5
            self.ellipse(cx, cy, rx * 0.55, ry * 0.55, colour, width=0.8)
        self.ellipse(x, y, rx * 0.6, ry * 0.6, colour, stroke="none")

    # ---- buildings ------------------------------------------------------------------
    def window(self, x, y, w, h, lit=False, arch=False, bars=True):
        fill = LAMP[1] if lit else NIGHT[1]
        if arch:
            d = (f'M{f(x)},{f(y + h)} L{f(x)},{f(y + w / 2)} A{f(w / 2)},{f(w / 2)} 0 0 1 '
                 f'{f(x + w)},{f(y + w / 2)} L{f(x + w)},{f(y + h)} Z')
            self.path(d, fill=fill, width=1.0)
        else:
            self.rect(x, y, w, h, fill, width=1.0)
        if lit:
            self.glow(x + w / 2, y + h / 2, max(w, h) * 1.6, LAMP[0], 0.35)
        if bars:
            self.add(f'<path d="M{f(x + w / 2)},{f(y)} L{f(x + w / 2)},{f(y + h)} '
                     f'M{f(x)},{f(y + h / 2)} L{f(x + w)},{f(y + h / 2)}" stroke="{INK}" '
                     f'stroke-width="0.9"/>')

    def house(self, x, base, w, h, roof, wall=BONE[3], roof_colour=SLATE[1], lit=(),
              windows=2, door=True, chimney=True, timber=False):
        """A village house seen from the front, its windows lit or dark."""
        r = self.rand
        if chimney:
            self.rect(x + w * 0.7, base - h - roof * 0.9, w * 0.1, roof * 0.6, SLATE[2], width=0.9)
        self.rect(x, base - h, w, h, wall)
        self.hatch(f'M{f(x + w * 0.75)},{f(base - h)} h{f(w * 0.25)} v{f(h)} h{f(-w * 0.25)} Z',
                   angle=30, gap=3, opacity=0.3)
        self.poly([(x - 5, base - h), (x + w / 2, base - h - roof), (x + w + 5, base - h)],
                  roof_colour)
        # roof shingle lines
        lines = []
        for i in range(1, 4):
            t = i / 4
            yy = base - h - roof * (1 - t)
            half = (w / 2 + 5) * t
            lines.append(f'M{f(x + w / 2 - half)},{f(yy)} L{f(x + w / 2 + half)},{f(yy)}')
        self.add(f'<path d="{" ".join(lines)}" stroke="{INK}" stroke-width="0.6" opacity="0.6"/>')
        if timber:
            tl = [f'M{f(x)},{f(base - h * 0.55)} L{f(x + w)},{f(base - h * 0.55)}',
                  f'M{f(x + w * 0.33)},{f(base - h)} L{f(x + w * 0.33)},{f(base)}',
                  f'M{f(x + w * 0.66)},{f(base - h)} L{f(x + w * 0.66)},{f(base)}',
                  f'M{f(x)},{f(base - h)} L{f(x + w * 0.33)},{f(base - h * 0.55)}',
                  f'M{f(x + w)},{f(base - h)} L{f(x + w * 0.66)},{f(base - h * 0.55)}']
            self.add(f'<path d="{" ".join(tl)}" stroke="{EARTH[4]}" stroke-width="2.2"/>')
        ww = w * 0.16
        spots = [x + w * 0.18, x + w * 0.66][:windows] if windows else []
        for i, wx in enumerate(spots):
            self.window(wx, base - h * 0.82, ww, h * 0.26, lit=(i in lit))
        if door:
            self.rect(x + w * 0.42, base - h * 0.45, w * 0.16, h * 0.45, EARTH[4], width=1.0)

    def sign(self, x, y, w, h, board=EARTH[5], hang=10):
        """A hanging sign on an iron bracket."""
        self.path(f'M{f(x - 6)},{f(y - hang)} L{f(x + w + 4)},{f(y - hang)}', width=2)
        self.path(f'M{f(x - 6)},{f(y - hang + 8)} L{f(x + 6)},{f(y - hang)}', width=1.2)
        self.path(f'M{f(x + 3)},{f(y - hang)} L{f(x + 3)},{f(y)} M{f(x + w - 3)},{f(y - hang)} '
                  f'L{f(x + w - 3)},{f(y)}', width=0.9)
        self.rect(x, y, w, h, board, width=1.3, rx=2)
        self.rect(x + 3, y + 3, w - 6, h - 6, "none", width=0.7, opacity=0.7)

    def stones(self, x, y, w, h, rows, colour=SLATE[2], seed_shift=0, opacity=0.6):
        """Lines of masonry over a wall."""
        r = self.rand
        out = []
        rh = h / rows
        for i in range(rows):
            yy = y + i * rh
            out.append(f'M{f(x)},{f(yy)} L{f(x + w)},{f(yy)}')
            xx = x + (r.uniform(4, 16) if i % 2 else r.uniform(10, 24))
            while xx < x + w - 4:
                out.append(f'M{f(xx)},{f(yy)} L{f(xx)},{f(yy + rh)}')
                xx += r.uniform(14, 28)
        self.add(f'<path d="{" ".join(out)}" stroke="{INK}" stroke-width="0.7" '
                 f'opacity="{opacity}" fill="none"/>')

    def planks(self, x, y, w, h, n, vertical=True, opacity=0.55):
        out = []
        for i in range(1, n):
            if vertical:
                xx = x + w * i / n
                out.append(f'M{f(xx)},{f(y)} L{f(xx)},{f(y + h)}')
            else:
                yy = y + h * i / n
                out.append(f'M{f(x)},{f(yy)} L{f(x + w)},{f(yy)}')
        self.add(f'<path d="{" ".join(out)}" stroke="{INK}" stroke-width="0.8" '
                 f'opacity="{opacity}"/>')

    def battlements(self, x, top, w, merlon=8, gap=6, colour=SLATE[2], broken=()):
        cx = x
        i = 0
        while cx < x + w - merlon + 0.5:
            if i not in broken:
                self.rect(cx, top - merlon, merlon, merlon, colour, width=0.9)
            cx += merlon + gap
            i += 1

    def tower(self, x, base, w, h, colour=SLATE[2], broken=False, roof=None, slit=True):
        r = self.rand
        if broken:
            top = base - h
            jag = [(x, top + 14)]
            n = 6
            for i in range(1, n):
                jag.append((x + w * i / n, top + r.uniform(-4, 22)))
            jag.append((x + w, top + r.uniform(0, 26)))
            shape = [(x, base)] + jag + [(x + w, base)]
            self.poly(shape, colour)
        else:
            self.rect(x, base - h, w, h, colour)
            if roof:
                self.poly([(x - 4, base - h), (x + w / 2, base - h - roof), (x + w + 4, base - h)],
                          SLATE[1])
            else:
                self.battlements(x - 2, base - h, w + 4, colour=colour)
        self.hatch(f'M{f(x + w * 0.65)},{f(base - h + 20)} h{f(w * 0.35)} v{f(h - 20)} '
                   f'h{f(-w * 0.35)} Z', angle=20, gap=3, opacity=0.35)
        if slit:
            for k in range(2):
                yy = base - h * (0.35 + 0.3 * k)
                self.rect(x + w / 2 - 1.5, yy, 3, 10, INK, width=0)

    # ---- interiors ------------------------------------------------------------------
    def room(self, back, floor, horizon, wall_colour, floor_colour, side=40):
        """A box room in one-point perspective: back wall, floor, ceiling and side walls."""
        x0, y0, x1, y1 = back
        self.rect(0, 0, self.w, self.h, wall_colour, stroke="none")
        # floor
        self.poly([(x0, y1), (x1, y1), (self.w, self.h), (0, self.h)], floor_colour, width=1.0)
        # side walls darker
        self.poly([(0, 0), (x0, y0), (x0, y1), (0, self.h)], wall_colour, width=1.0)
        self.hatch(pts_d([(0, 0), (x0, y0), (x0, y1), (0, self.h)]), angle=70, gap=4, opacity=0.35)
        self.poly([(self.w, 0), (x1, y0), (x1, y1), (self.w, self.h)], wall_colour, width=1.0)
        self.hatch(pts_d([(self.w, 0), (x1, y0), (x1, y1), (self.w, self.h)]), angle=-70, gap=4, opacity=0.45)
        # ceiling
        self.poly([(0, 0), (self.w, 0), (x1, y0), (x0, y0)], wall_colour, width=1.0)
        self.hatch(pts_d([(0, 0), (self.w, 0), (x1, y0), (x0, y0)]), angle=0, gap=3, opacity=0.45)
        self.rect(x0, y0, x1 - x0, y1 - y0, wall_colour, width=1.0)

    def floorboards(self, back, n=9, colour=INK):
        x0, y0, x1, y1 = back
        out = []
        vx = (x0 + x1) / 2
        for i in range(n + 1):
            bx = x0 + (x1 - x0) * i / n
            fx = vx + (bx - vx) * (self.w / (x1 - x0)) * 1.15
            out.append(f'M{f(bx)},{f(y1)} L{f(fx)},{self.h}')
        self.add(f'<path d="{" ".join(out)}" stroke="{colour}" stroke-width="0.8" opacity="0.5"/>')

    def candle(self, x, y, h=18, lit=True):
        """A candle in a holder of wax; lit, it throws a warm glow, else its wick is black."""
        if lit:
            self.glow(x, y - h - 6, 70, LAMP[0], 0.45)
        self.rect(x - 3, y - h, 6, h, BONE[0], width=0.8)
        if lit:
            self.path(f'M{f(x)},{f(y - h - 1)} q-3,-6 0,-11 q3,5 0,11 Z', fill=LAMP[0], width=0.6)
        else:
            self.path(f'M{f(x)},{f(y - h)} q1,-3 0,-5', width=1.1)
            self.path(f'M{f(x - 3)},{f(y - h + 2)} q-1,4 0,7', stroke=BONE[1], width=1.4)

    def bottle(self, x, base, h=22, colour="#3b4a2e"):
        w = h * 0.32
        d = (f'M{f(x - w / 2)},{f(base)} L{f(x - w / 2)},{f(base - h * 0.6)} '
             f'Q{f(x - w / 2)},{f(base - h * 0.75)} {f(x - w * 0.18)},{f(base - h * 0.8)} '
             f'L{f(x - w * 0.18)},{f(base - h)} L{f(x + w * 0.18)},{f(base - h)} '
             f'L{f(x + w * 0.18)},{f(base - h * 0.8)} Q{f(x + w / 2)},{f(base - h * 0.75)} '
             f'{f(x + w / 2)},{f(base - h * 0.6)} L{f(x + w / 2)},{f(base)} Z')
        self.path(d, fill=colour, width=0.9)
        self.path(f'M{f(x - w * 0.25)},{f(base - h * 0.55)} L{f(x - w * 0.25)},{f(base - 3)}',
                  stroke=BONE[1], width=1.0, opacity=0.5)

    def scrawl(self, x0, y0, x1, colour, width=1.3, size=7, opacity=0.9):
        """A line of joined-up handwriting that cannot be read: loops and strokes with
        gaps between the words."""
        r = self.rand
        d = []
        x = x0
        while x < x1 - 10:
            word = r.randint(3, 7)
            d.append(f"M{f(x)},{f(y0)}")
            for _ in range(word):
                kind = r.random()
                if kind < 0.2:      # a tall stroke, like an l or a d
                    d.append(f"q{f(2)},{f(-size * 2.2)} {f(3)},{f(-size * 1.6)} "
                             f"q{f(-1)},{f(size * 1.2)} {f(2)},{f(size * 1.6)}")
                elif kind < 0.3:    # a descender
                    d.append(f"q{f(2)},{f(size * 1.6)} {f(-1)},{f(size * 1.2)} "
                             f"q{f(1)},{f(-size * 1.6)} {f(4)},{f(-size * 1.2)}")
                else:               # a small loop, like an e or an o
                    d.append(f"c{f(size * 0.6)},{f(-size)} {f(-size * 0.4)},{f(-size)} "
                             f"{f(size * 0.5)},0")
                x += size * 0.55
            x += size * 0.55 * 1.0 + r.uniform(size * 0.8, size * 1.5)
            d[-1] += f" l{f(size * 0.3)},{f(-size * 0.2)}"
        self.add(f'<path d="{" ".join(d)}" fill="none" stroke="{colour}" '
                 f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round" '
                 f'opacity="{opacity}"/>')

    def render(self):
        return "".join(self.defs), "".join(self.parts)


def pts_d(points):
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + " Z"


__all__ = ["Scene", "PW", "PH", "pts_d", "BLOOD", "BONE", "DAY", "EARTH", "INK", "LAMP", "NIGHT",
           "SLATE"]
