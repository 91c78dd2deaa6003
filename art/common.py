"""Shared helpers for drawing the game's images: the palette, SVG rendering and
writing image files that come out byte for byte the same on every run."""
import io
import random
import subprocess
from pathlib import Path

from PIL import Image

# One palette for everything the player sees.
INK = "#17151a"
NIGHT = ["#141a27", "#1f2838", "#2e3b52", "#46566e", "#6b7789", "#8f98a6"]
# The one grey day of the story, under low cloud: from the cloud's dark underside to the
# pale haze along the horizon. Far hills and trees take the darker greys.
DAY = ["#434a52", "#555c65", "#6a7179", "#848a91", "#a3a6a8", "#c2c1ba"]
SLATE = ["#2b2f36", "#3a3f47", "#4f555e", "#6c727b", "#8a8f96", "#aeb1b4"]
BONE = ["#f1e8d2", "#e6d9b8", "#d8c9a6", "#bfae8a", "#a39070"]
EARTH = ["#1f261b", "#2c3424", "#3f4a30", "#55603e", "#4b3a2a", "#6a5238", "#8a6d4a"]
BLOOD = "#8e1b1b"
LAMP = ["#f6d488", "#e8b45a", "#c98a3a", "#8a5a2a"]


def rng(seed):
    return random.Random(seed)


def f(v):
    """A coordinate written compactly and always the same way."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def smooth_path(points, closed=False):
    """A smooth curve through the points (Catmull-Rom turned into cubic Béziers)."""
    if len(points) < 3:
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
        return d + (" Z" if closed else "")
    p = list(points)
    if closed:
        p = [p[-1]] + p + [p[0], p[1]]
    else:
        p = [p[0]] + p + [p[-1]]
    d = f"M{f(p[1][0])},{f(p[1][1])}"
    for i in range(1, len(p) - 2):
        x0, y0 = p[i - 1]
        x1, y1 = p[i]
        x2, y2 = p[i + 1]
        x3, y3 = p[i + 2]
        c1 = (x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6)
        c2 = (x2 - (x3 - x1) / 6, y2 - (y3 - y1) / 6)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(x2)},{f(y2)}"
    return d + (" Z" if closed else "")


def render_svg(svg: str, width: int, height: int) -> Image.Image:
    """Renders SVG text with rsvg-convert and returns an RGBA image."""
    out = subprocess.run(
        ["rsvg-convert", "--width", str(width), "--height", str(height), "--format", "png"],
        input=svg.encode("utf-8"), stdout=subprocess.PIPE, check=True).stdout
    img = Image.open(io.BytesIO(out))
    img.load()
    return img.convert("RGBA")


def save_png(img: Image.Image, path: Path, colours: int = 0) -> None:
    """Writes a PNG with no time stamps or text chunks. With colours > 0 the image is
    reduced to a palette of that many colours (ordered by a fixed method, so the result
    does not change between runs)."""
    if colours:
        img = img.convert("RGB").quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                                           dither=Image.Dither.FLOYDSTEINBERG)
    buf = io.BytesIO()
    img.save(buf, format="PNG", optimize=True)
    Path(path).write_bytes(buf.getvalue())


def save_jpeg(img: Image.Image, path: Path, quality: int = 90) -> None:
    """Writes a baseline JPEG without EXIF, comments or other metadata."""
    buf = io.BytesIO()
    img.convert("RGB").save(buf, format="JPEG", quality=quality, optimize=True,
                            progressive=False, subsampling=0)
    Path(path).write_bytes(buf.getvalue())


def svg_doc(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>')


def paper_filter(fid, seed, freq=0.8, opacity=0.18, colour=(0.35, 0.27, 0.17)):
    """A filter that fills its region with fine paper grain: brown specks whose alpha
    follows fractal noise."""
    r, g, b = colour
    return (f'<filter id="{fid}" x="0" y="0" width="100%" height="100%" '
            f'filterUnits="objectBoundingBox" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="3" '
            f'seed="{seed}" stitchTiles="stitch" result="n"/>'
            f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 {r} 0 0 0 0 {g} '
            f'0 0 0 0 {b} {opacity * 3:.3f} 0 0 0 {-opacity * 1.2:.3f}"/>'
            f'</filter>')


def wash_filter(fid, seed, freq=0.012, opacity=0.22, colour=(0.45, 0.36, 0.22)):
    """Large soft blotches, like a watercolour wash that dried unevenly."""
    r, g, b = colour
    return (f'<filter id="{fid}" x="0" y="0" width="100%" height="100%" '
            f'filterUnits="objectBoundingBox" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="4" '
            f'seed="{seed}" result="n"/>'
            f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 {r} 0 0 0 0 {g} '
            f'0 0 0 0 {b} 0 {opacity * 4:.3f} 0 0 {-opacity * 1.6:.3f}"/>'
            f'</filter>')


def rough_filter(fid, seed, scale=2.5, freq=0.05):
    """Wobbles edges a little, so lines look drawn by hand rather than by a machine."""
    return (f'<filter id="{fid}" x="-2%" y="-2%" width="104%" height="104%" '
            f'color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="2" '
            f'seed="{seed}" result="n"/>'
            f'<feDisplacementMap in="SourceGraphic" in2="n" scale="{scale}" '
            f'xChannelSelector="R" yChannelSelector="G"/></filter>')
