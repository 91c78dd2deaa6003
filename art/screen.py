"""The game screen's backgrounds, the caret and the window icon.

The screen is an open book on a dark desk: the story is written on the left page, the
command line at the foot of it, and the right page carries the picture as a printed
plate with its caption. It is drawn once at 1600 x 900 and the four background files
are cut from that one drawing, so they always meet without a seam:

  "8cEbq5qMi v3.png"       the whole screen (only its gutter, x 800-831, stays in view)
  "backgroundLeft v3.png"  x 0-799, full height
  "backgroundRight v3.png" x 832-1599, full height
  "backgroundBottom v3b.png" y 788-899, full width
"""
from pathlib import Path

from common import (BONE, INK, BLOOD, NIGHT, f, paper_filter, render_svg, rough_filter,
                    save_png, svg_doc, wash_filter)

W, H = 1600, 900
# Where the game draws: the picture (drawn 600 x 420 around (1164, 386)) and its label.
PIC = (864, 176, 1464, 596)
LABEL_Y = 636
# The book on the desk.
BOOK = (78, 18, 1554, 884)       # the leather cover
PAGES = (92, 28, 1540, 874)      # the paper of both pages
GUTTER = 816


def ornament(cx, cy, width, colour=INK, opacity=0.75):
    """A printer's rule with a small lozenge in the middle."""
    half = width / 2
    return (
        f'<g opacity="{opacity}" fill="none" stroke="{colour}" stroke-linecap="round">'
        f'<path d="M{f(cx - half)},{f(cy)} C{f(cx - half * 0.6)},{f(cy - 3)} '
        f'{f(cx - 30)},{f(cy + 3)} {f(cx - 14)},{f(cy)}" stroke-width="1.4"/>'
        f'<path d="M{f(cx + half)},{f(cy)} C{f(cx + half * 0.6)},{f(cy - 3)} '
        f'{f(cx + 30)},{f(cy + 3)} {f(cx + 14)},{f(cy)}" stroke-width="1.4"/>'
        f'<path d="M{f(cx)},{f(cy - 8)} L{f(cx + 8)},{f(cy)} L{f(cx)},{f(cy + 8)} '
        f'L{f(cx - 8)},{f(cy)} Z" fill="{colour}" stroke="none"/>'
        f'<circle cx="{f(cx - 22)}" cy="{f(cy)}" r="2" fill="{colour}" stroke="none"/>'
        f'<circle cx="{f(cx + 22)}" cy="{f(cy)}" r="2" fill="{colour}" stroke="none"/>'
        f'</g>')


def moon_crest(cx, cy):
    """The small crescent and stars that head the right page."""
    stars = "".join(
        f'<path d="M{f(x)},{f(y - 4)} L{f(x + 1.2)},{f(y - 1.2)} L{f(x + 4)},{f(y)} '
        f'L{f(x + 1.2)},{f(y + 1.2)} L{f(x)},{f(y + 4)} L{f(x - 1.2)},{f(y + 1.2)} '
        f'L{f(x - 4)},{f(y)} L{f(x - 1.2)},{f(y - 1.2)} Z"/>'
        for x, y in ((cx + 24, cy - 9), (cx + 31, cy + 7), (cx - 29, cy - 5)))
    return (
        f'<mask id="crescent" maskUnits="userSpaceOnUse" x="{f(cx - 40)}" y="{f(cy - 40)}" '
        f'width="80" height="80"><circle cx="{f(cx)}" cy="{f(cy)}" r="16" fill="#fff"/>'
        f'<circle cx="{f(cx + 7)}" cy="{f(cy - 4)}" r="13.5" fill="#000"/></mask>'
        f'<g opacity="0.8" fill="{INK}">'
        f'<rect x="{f(cx - 40)}" y="{f(cy - 40)}" width="80" height="80" mask="url(#crescent)"/>'
        f'{stars}</g>'
        + ornament(cx - 115, cy, 130, opacity=0.55)
        + ornament(cx + 115, cy, 130, opacity=0.55))


def composite_svg():
    bx0, by0, bx1, by1 = BOOK
    px0, py0, px1, py1 = PAGES
    defs = (
        paper_filter("grain", 11, freq=0.9, opacity=0.10)
        + wash_filter("wash", 12, freq=0.005, opacity=0.07)
        + wash_filter("stain", 17, freq=0.02, opacity=0.035, colour=(0.40, 0.30, 0.16))
        + rough_filter("rough", 13, scale=2.0)
        # The desk: dark oak with a long grain.
        + '<filter id="woodgrain" x="0" y="0" width="100%" height="100%" '
          'filterUnits="objectBoundingBox" color-interpolation-filters="sRGB">'
          '<feTurbulence type="fractalNoise" baseFrequency="0.0025 0.09" numOctaves="3" '
          'seed="21" result="n"/>'
          '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0.06 0 0 0 0 0.035 '
          '0 0 0 0 0.02 1.6 0 0 0 -0.55"/></filter>'
        + '<linearGradient id="desk" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="#2b1d14"/><stop offset="1" stop-color="#1c130d"/>'
          '</linearGradient>'
        + '<linearGradient id="leather" x1="0" y1="0" x2="1" y2="1">'
          '<stop offset="0" stop-color="#4a211c"/><stop offset="1" stop-color="#2e1411"/>'
          '</linearGradient>'
        + f'<linearGradient id="pageL" x1="{px0}" y1="0" x2="{GUTTER}" y2="0" '
          f'gradientUnits="userSpaceOnUse">'
          f'<stop offset="0" stop-color="#e3d6b6"/><stop offset="0.05" stop-color="#ede3ca"/>'
          f'<stop offset="0.88" stop-color="#ede3ca"/><stop offset="0.965" stop-color="#d9caa6"/>'
          f'<stop offset="1" stop-color="#b9a783"/></linearGradient>'
        + f'<linearGradient id="pageR" x1="{GUTTER}" y1="0" x2="{px1}" y2="0" '
          f'gradientUnits="userSpaceOnUse">'
          f'<stop offset="0" stop-color="#b9a783"/><stop offset="0.04" stop-color="#d9caa6"/>'
          f'<stop offset="0.12" stop-color="#e9dec3"/><stop offset="0.95" stop-color="#e9dec3"/>'
          f'<stop offset="1" stop-color="#dccdaa"/></linearGradient>'
        + '<radialGradient id="dim" cx="0.5" cy="0.5" r="0.75">'
          '<stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
          '<stop offset="1" stop-color="#000" stop-opacity="0.55"/></radialGradient>'
    )
    body = []
    body.append(f'<rect width="{W}" height="{H}" fill="url(#desk)"/>')
    body.append(f'<rect width="{W}" height="{H}" filter="url(#woodgrain)"/>')
    body.append(f'<rect width="{W}" height="{H}" fill="url(#dim)"/>')
    # Shadow of the book on the desk, then the cover.
    body.append(f'<rect x="{bx0 + 6}" y="{by0 + 8}" width="{bx1 - bx0}" height="{by1 - by0}" '
                f'rx="10" fill="#000" opacity="0.45"/>')
    body.append(f'<rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" rx="9" '
                f'fill="url(#leather)" stroke="#1a0c0a" stroke-width="2"/>')
    # Edges of the stacked leaves under each page.
    for i in range(4, 0, -1):
        body.append(f'<rect x="{px0 - i * 1.5}" y="{py0 + i * 1.6}" '
                    f'width="{GUTTER - px0}" height="{py1 - py0}" fill="#cdbd98" '
                    f'stroke="#8d7b5a" stroke-width="0.6"/>')
        body.append(f'<rect x="{GUTTER}" y="{py0 + i * 1.6}" '
                    f'width="{px1 + i * 1.5 - GUTTER}" height="{py1 - py0}" fill="#cdbd98" '
                    f'stroke="#8d7b5a" stroke-width="0.6"/>')
    # The two pages.
    body.append(f'<rect x="{px0}" y="{py0}" width="{GUTTER - px0}" height="{py1 - py0}" '
                f'fill="url(#pageL)"/>')
    body.append(f'<rect x="{GUTTER}" y="{py0}" width="{px1 - GUTTER}" height="{py1 - py0}" '
                f'fill="url(#pageR)"/>')
    # (no fine grain here: it would treble the size of the files for a texture that the
    # wash already gives)
    for fid in ("wash", "stain"):
        body.append(f'<rect x="{px0}" y="{py0}" width="{px1 - px0}" height="{py1 - py0}" '
                    f'filter="url(#{fid})"/>')
    # The fold between the pages.
    body.append(f'<path d="M{GUTTER},{py0} L{GUTTER},{py1}" stroke="#6f5f44" '
                f'stroke-width="1.2" opacity="0.8"/>')
    # Left page: a rule between the story and the line the player writes on.
    g = ['<g filter="url(#rough)">']
    g.append(f'<path d="M118,770 L784,770" stroke="{INK}" stroke-width="1.3" opacity="0.55"/>')
    g.append(f'<path d="M118,774 L784,774" stroke="{INK}" stroke-width="0.6" opacity="0.4"/>')
    g.append(f'<path d="M150,817 L730,817" stroke="{INK}" stroke-width="0.7" opacity="0.22"/>')
    g.append(ornament(451, 58, 220, opacity=0.45))
    # Right page: the plate that holds the picture, the caption and the page's crests.
    x0, y0, x1, y1 = PIC
    g.append(f'<rect x="{x0 - 9}" y="{y0 - 9}" width="{x1 - x0 + 18}" height="{y1 - y0 + 18}" '
             f'fill="#cdbf9c" stroke="{INK}" stroke-width="1.2" opacity="0.9"/>')
    g.append(f'<rect x="{x0 - 14}" y="{y0 - 14}" width="{x1 - x0 + 28}" height="{y1 - y0 + 28}" '
             f'fill="none" stroke="{INK}" stroke-width="0.7" opacity="0.6"/>')
    g.append(moon_crest(1164, 96))
    g.append(ornament(1164, 700, 260, opacity=0.6))
    g.append(ornament(1164, 832, 120, opacity=0.35))
    g.append('</g>')
    body.extend(g)
    return svg_doc(W, H, "".join(body), defs)


def caret_svg():
    # A block of ink the width of one letter, from the tops of the capitals to just
    # below the line, so it reads as a text cursor after the last letter typed.
    return svg_doc(12, 24, f'<rect x="0" y="0" width="12" height="24" fill="#241c18"/>'
                           f'<rect x="1" y="1" width="10" height="22" fill="#2e2521"/>')


def icon_svg():
    # The window icon: a crescent moon over the castle's broken tower, in a round seal.
    return svg_doc(128, 128, (
        f'<circle cx="64" cy="64" r="61" fill="{NIGHT[2]}" stroke="{BONE[3]}" stroke-width="4"/>'
        f'<circle cx="64" cy="64" r="55" fill="none" stroke="{BONE[1]}" stroke-width="1.5" '
        f'opacity="0.6"/>'
        f'<mask id="moon" maskUnits="userSpaceOnUse" x="0" y="0" width="128" height="128">'
        f'<circle cx="80" cy="40" r="19" fill="#fff"/><circle cx="89" cy="34" r="16" '
        f'fill="#000"/></mask>'
        f'<rect width="128" height="128" fill="{BONE[0]}" mask="url(#moon)"/>'
        f'<path d="M20,104 L20,82 L28,82 L28,88 L34,88 L34,80 L42,80 L42,60 L46,56 L50,60 '
        f'L50,52 L56,48 L58,54 L58,78 L66,78 L66,70 L74,70 L74,86 L84,86 L84,74 L90,70 L90,80 '
        f'L96,76 L96,90 L108,90 L108,104 Z" fill="{INK}"/>'
        f'<path d="M14,104 Q64,92 114,104 L108,116 Q64,124 20,116 Z" fill="{INK}"/>'
        f'<rect x="47" y="64" width="4" height="6" fill="{BLOOD}"/>'))


def build(assets: Path) -> None:
    full = render_svg(composite_svg(), W, H).convert("RGB")
    save_png(full, assets / "8cEbq5qMi v3.png", colours=256)
    save_png(full.crop((0, 0, 800, 900)), assets / "backgroundLeft v3.png", colours=256)
    save_png(full.crop((832, 0, 1600, 900)), assets / "backgroundRight v3.png", colours=256)
    save_png(full.crop((0, 788, 1600, 900)), assets / "backgroundBottom v3b.png", colours=256)
    save_png(render_svg(caret_svg(), 12, 24), assets / "square03.png")
    save_png(render_svg(icon_svg(), 128, 128), assets / "icon01.png")


# The sizes of the desktop's icon theme (hicolor) that menus and docks ask for.
DESKTOP_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def build_desktop_icons(folder: Path) -> None:
    """The window icon for the desktop: a PNG at each size, drawn afresh from the SVG
    rather than shrunk from one picture, and the SVG itself as the scalable icon."""
    folder.mkdir(parents=True, exist_ok=True)
    for size in DESKTOP_ICON_SIZES:
        save_png(render_svg(icon_svg(), size, size), folder / f"varnholt-{size}.png")
    (folder / "varnholt.svg").write_text(icon_svg() + "\n")
