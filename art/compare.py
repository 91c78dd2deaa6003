"""A contact sheet of the location pictures before and after a change: each picture as it
was at an older commit beside the picture now in assets/, for looking at, never shipped.

    python3 art/compare.py OLD_COMMIT [OUT.png]     (default OUT: art/contact-sheet-compare.png)

A picture the older commit did not have shows an empty frame on its left."""
import io
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

art = Path(__file__).resolve().parent
root = art.parent
sys.path.insert(0, str(art))

from common import save_png  # noqa: E402
from pictures import SCENES  # noqa: E402


def picture_at(commit, number):
    name = f"assets/locationPicture{number:02d}.png"
    shown = subprocess.run(["git", "-C", str(root), "show", f"{commit}:{name}"], capture_output=True)
    return Image.open(io.BytesIO(shown.stdout)).convert("RGB") if shown.returncode == 0 else None


def main(commit, out):
    cols, scale, pad, cap = 4, 0.4, 12, 20
    tw, th = int(480 * scale), int(336 * scale)
    cell = 2 * tw + 4
    numbers = sorted(SCENES)
    rows = (len(numbers) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * (cell + pad) + pad, rows * (th + pad + cap) + pad), (233, 222, 195))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(str(root / "assets" / "Typo.ttf"), 14)
    for i, number in enumerate(numbers):
        x = pad + (i % cols) * (cell + pad)
        y = pad + (i // cols) * (th + pad + cap)
        before = picture_at(commit, number)
        if before:
            sheet.paste(before.resize((tw, th), Image.LANCZOS), (x, y))
        else:
            draw.rectangle((x, y, x + tw - 1, y + th - 1), outline=(0, 0, 0))
        now = Image.open(root / "assets" / f"locationPicture{number:02d}.png").convert("RGB")
        sheet.paste(now.resize((tw, th), Image.LANCZOS), (x + tw + 4, y))
        draw.text((x, y + th + 2), f"{number:02d} {SCENES[number][0]}: before, after", font=font, fill=(0, 0, 0))
    save_png(sheet, out)
    print(out)


if __name__ == "__main__":
    main(sys.argv[1], Path(sys.argv[2]) if len(sys.argv) > 2 else art / "contact-sheet-compare.png")
