"""Makes every file in assets/ from the sources in art/. Run through art/generate,
which first installs the Debian packages that this needs.

    python3 build.py ASSETS_DIR ART_DIR [part ...]

Parts: fonts, screen, pictures, pages, music, licences, icons (all of them when none is
named). The icons are the desktop's: they go to desktop/icons/ beside assets/, since the
game itself never loads them.
Besides the assets it writes two files for looking at the art, which the game never
reads: ART_DIR/contact-sheet.png (the location pictures) and ART_DIR/screen-mockup.png (the
game screen with the journal page)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import fonts  # noqa: E402
import mockup  # noqa: E402
import music  # noqa: E402
import pages  # noqa: E402
import pictures  # noqa: E402
import screen  # noqa: E402

MUSIC_LICENCE = """music.mp3: "Vigil over Varnholt", the game's background music.

Composed for Varnholt by its developers. The score is art/score.py in the game's
sources; art/music.py renders it with FluidSynth and the Fluid R3 General MIDI sound
font and encodes it with LAME.

The music is licensed under the Creative Commons Attribution 4.0 International
licence (CC BY 4.0): you may share and adapt it for any purpose, as long as you give
credit to "the developers of Varnholt", indicate whether changes were made, and do not
suggest that they endorse you or your use. The licence is at
https://creativecommons.org/licenses/by/4.0/legalcode

The instrument sounds come from the Fluid R3 GM sound font (Debian package
fluid-soundfont-gm), Copyright (c) 2000-2002, 2008 Frank Wen, released under the MIT
licence:

 Permission is hereby granted, free of charge, to any person
 obtaining a copy of this software and associated documentation
 files (the "Software"), to deal in the Software without
 restriction, including without limitation the rights to use,
 copy, modify, merge, publish, distribute, sublicense, and/or sell
 copies of the Software, and to permit persons to whom the
 Software is furnished to do so, subject to the following
 conditions:

 The above copyright notice and this permission notice shall be
 included in all copies or substantial portions of the Software.

 THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES
 OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT
 HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY,
 WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR
 OTHER DEALINGS IN THE SOFTWARE.
"""

PICTURES_LICENCE = """The pictures and pages of Varnholt: titleScreen01.jpg,
instructionsScreen01.jpg, creditsScreen01.jpg, the four backgrounds ("8cEbq5qMi v3.png",
"backgroundLeft v3.png", "backgroundRight v3.png", "backgroundBottom v3b.png"),
square03.png, icon01.png and locationPicture01.png to locationPicture29.png.

Drawn for Varnholt by its developers; their sources are the scripts in art/ of the
game's sources, which regenerate them (art/generate).

They are licensed under the Creative Commons Attribution 4.0 International licence
(CC BY 4.0): you may share and adapt them for any purpose, as long as you give credit
to "the developers of Varnholt", indicate whether changes were made, and do not suggest
that they endorse you or your use. The licence is at
https://creativecommons.org/licenses/by/4.0/legalcode

The lettering on the title pages is set in EB Garamond by Georg A. Duffner (SIL Open
Font License 1.1; see Typo-LICENSE.txt).
"""


def main(assets: Path, art: Path, parts) -> None:
    assets.mkdir(parents=True, exist_ok=True)
    everything = not parts
    if everything or "fonts" in parts:
        print("fonts: Cascadia.ttf, Typo.ttf and their licences")
        fonts.main(assets)
    if everything or "licences" in parts:
        (assets / "music-LICENSE.txt").write_text(MUSIC_LICENCE)
        (assets / "pictures-LICENSE.txt").write_text(PICTURES_LICENCE)
    if everything or "screen" in parts:
        print("screen: backgrounds, caret, icon")
        screen.build(assets)
    if everything or "pictures" in parts:
        print("pictures: locationPicture01-29.png and the contact sheet")
        pictures.build(assets, art / "contact-sheet.png")
    if everything or "pages" in parts:
        print("pages: title, instructions, credits")
        pages.build(assets)
    if everything or "music" in parts:
        print("music: music.mp3")
        music.build(assets)
    if everything or "icons" in parts:
        print("icons: the desktop's icons at 16 to 256 pixels and as SVG")
        screen.build_desktop_icons(assets.parent / "desktop" / "icons")
    if everything or "pictures" in parts or "screen" in parts:
        mockup.build(assets, art / "screen-mockup.png")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]), set(sys.argv[3:]))
