"""The game's two fonts, taken from Debian's font packages.

Cascadia.ttf: the text pane's typewriter face. Courier Prime (fonts-courier-prime,
SIL OFL 1.1) ships only with PostScript outlines; the game wants a TrueType file, so
its outlines are converted to quadratic TrueType curves here. Under the OFL that makes
a Modified Version, which may not carry the Reserved Font Name "Courier Prime": the
converted face is renamed "Varnholt Typewriter". Every glyph is 0.6 em wide, which is
15 pixels at size 25, the step of the command line's caret. The converted outlines get
hinting instructions from ttfautohint: without them FreeType's own auto-hinter rounds
some letters to 14, 16 or 17 pixels at size 25, and the typed line would drift away
from the caret.

Typo.ttf: the picture labels' face, EB Garamond 12 Bold (fonts-ebgaramond-extra, SIL OFL
1.1), copied as it is.

Each font's licence text is written beside it, taken from the licence that the font
carries in its own name table.
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

COURIER_PRIME = Path("/usr/share/fonts/opentype/courier-prime/Courier Prime.otf")
GARAMOND_BOLD = Path("/usr/share/fonts/truetype/ebgaramond/EBGaramond12-Bold.ttf")
COURIER_PRIME_COPYRIGHT = Path("/usr/share/doc/fonts-courier-prime/copyright")
MONO_FAMILY = "Varnholt Typewriter"


def cff_to_truetype(src: Path, dst: Path, family: str) -> None:
    font = TTFont(str(src), recalcTimestamp=False, recalcBBoxes=True)
    glyph_order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()

    glyf = newTable("glyf")
    glyf.glyphOrder = glyph_order
    glyf.glyphs = {}
    for name in glyph_order:
        pen = TTGlyphPen(glyph_set)
        # PostScript contours run anticlockwise, TrueType ones clockwise.
        glyph_set[name].draw(Cu2QuPen(pen, max_err=0.5, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()

    del font["CFF "]
    for tag in ("VORG", "FFTM"):
        if tag in font:
            del font[tag]
    font["glyf"] = glyf
    font["loca"] = newTable("loca")

    maxp = font["maxp"]
    maxp.tableVersion = 0x00010000
    maxp.maxZones = 1
    maxp.maxTwilightPoints = 0
    maxp.maxStorage = 0
    maxp.maxFunctionDefs = 0
    maxp.maxInstructionDefs = 0
    maxp.maxStackElements = 0
    maxp.maxSizeOfInstructions = 0
    maxp.maxComponentElements = max(
        (len(g.components) for g in glyf.glyphs.values() if g.isComposite()), default=0)
    maxp.maxComponentDepth = 1 if maxp.maxComponentElements else 0

    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = glyph_order

    font["head"].glyphDataFormat = 0
    font.sfntVersion = "\000\001\000\000"

    style = "Regular"
    names = {
        1: family,
        3: f"{family} {style}; converted from Courier Prime 3.18",
        4: f"{family} {style}",
        6: family.replace(" ", "") + "-" + style,
        16: family,
        17: style,
    }
    name_table = font["name"]
    for record in list(name_table.names):
        if record.nameID in names:
            name_table.removeNames(nameID=record.nameID)
    for name_id, text in names.items():
        name_table.setName(text, name_id, 3, 1, 0x409)
        name_table.setName(text, name_id, 1, 0, 0)
    with tempfile.TemporaryDirectory() as tmp:
        plain = Path(tmp) / "plain.ttf"
        hinted = Path(tmp) / "hinted.ttf"
        font.save(str(plain))
        subprocess.run(["ttfautohint", "--no-info", str(plain), str(hinted)], check=True)
        # ttfautohint stamps the time of the run; keep the original date instead.
        font = TTFont(str(hinted), recalcTimestamp=False)
        font["head"].modified = font["head"].created
        # Every glyph has the same advance: say so, as a monospaced font should.
        font["post"].isFixedPitch = 1
        font["OS/2"].panose.bProportion = 9
        font.save(str(dst))


CASCADIA_NOTE = """Cascadia.ttf: the font of the text pane and the command line.

It is "Varnholt Typewriter", a Modified Version of Courier Prime 3.18 by Alan
Dague-Greene, Copyright (c) 2015 Quote-Unquote Apps, taken from Debian's package
fonts-courier-prime. The only changes are the conversion of its PostScript outlines to
TrueType outlines and hinting instructions added by ttfautohint (art/fonts.py in the
game's sources makes it). As the licence below asks of a Modified Version, it does not
use the Reserved Font Name "Courier Prime".

It is licensed, like the original, under the SIL Open Font License, Version 1.1:

"""

TYPO_NOTE = """Typo.ttf: the font of the picture labels.

It is EB Garamond 12 Bold by Georg A. Duffner, unchanged, taken from Debian's package
fonts-ebgaramond-extra (file EBGaramond12-Bold.ttf). It is licensed under the SIL Open
Font License, Version 1.1:

"""


def licence_text(font_path: Path) -> str:
    """The licence that the font carries in its name table."""
    text = TTFont(str(font_path))["name"].getDebugName(13)
    return text.replace("\r\n", "\n").strip() + "\n"


def debian_licence(copyright_file: Path, name: str) -> str:
    """The text of one licence paragraph of a Debian copyright file."""
    lines = copyright_file.read_text(encoding="utf-8").splitlines()
    start = next(i for i, line in enumerate(lines) if line.strip() == f"License: {name}")
    out = []
    for line in lines[start + 1:]:
        if not line.startswith(" "):
            break
        out.append("" if line.strip() == "." else line[1:])
    return "\n".join(out).strip() + "\n"


def main(assets: Path) -> None:
    cff_to_truetype(COURIER_PRIME, assets / "Cascadia.ttf", MONO_FAMILY)
    shutil.copyfile(GARAMOND_BOLD, assets / "Typo.ttf")
    (assets / "Cascadia-LICENSE.txt").write_text(
        CASCADIA_NOTE
        + "Copyright (c) 2015 Quote-Unquote Apps (http://quoteunquoteapps.com),\n"
          "with Reserved Font Name Courier Prime.\n\n"
          "SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007\n\n"
        + debian_licence(COURIER_PRIME_COPYRIGHT, "OFL-1.1"))
    (assets / "Typo-LICENSE.txt").write_text(TYPO_NOTE + licence_text(GARAMOND_BOLD))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
