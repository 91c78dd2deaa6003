"""A mock-up of the game screen: the backgrounds, a picture, its label, some text and
the command line, placed where the game draws them. It is only for looking at the art
together; the game never reads it."""
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from common import save_png

JOURNAL = [
    "", "Journal of a private investigator.", "",
    "For weeks the rumours have reached me of", "a creature that kills by night in the",
    "hills. They led me here, to a remote", "village whose name few maps still carry.",
    "", "I reached the inn last evening and slept", "badly, dreaming of a slamming door and",
    "a key turning in a lock. Now I wake to", "silence.", "",
    "* Enter ‘START’ to begin a new game", "* Enter ‘LOAD’ to resume a saved game",
    "* Enter ‘HELP’ for more information", "", "**LOOK**", "",
    "You can see:", "a wooden stake",
]


def build(assets: Path, out: Path, picture: int = 28, label: str = "Varnholt") -> None:
    screen = Image.open(assets / "8cEbq5qMi v3.png").convert("RGB")
    screen.paste(Image.open(assets / "backgroundLeft v3.png").convert("RGB"), (0, 0))
    screen.paste(Image.open(assets / "backgroundRight v3.png").convert("RGB"), (832, 0))
    mono = ImageFont.truetype(str(assets / "Cascadia.ttf"), 25)
    typo = ImageFont.truetype(str(assets / "Typo.ttf"), 36)
    draw = ImageDraw.Draw(screen)
    lines = JOURNAL[-20:]
    for k, text in enumerate(reversed(lines), start=1):
        draw.text((130, 752 - 33 * k), text, font=mono, fill=(0, 0, 0), anchor="la")
    screen.paste(Image.open(assets / "backgroundBottom v3b.png").convert("RGB"), (0, 788))
    draw.text((130, 784), ">", font=mono, fill=(0, 0, 0))
    draw.text((156, 783), "EXAMINE STAKE", font=mono, fill=(0, 0, 0))
    caret = Image.open(assets / "square03.png").convert("RGBA")
    screen.paste(caret, (158 + 15 * 13, 789), caret)
    pic = Image.open(assets / f"locationPicture{picture:02d}.png").convert("RGB")
    w, h = int(pic.width * 1.25), int(pic.height * 1.25)
    pic = pic.resize((w, h), Image.BILINEAR)
    screen.paste(pic, (1164 - w // 2, 386 - h // 2))
    text = label.upper()
    width = typo.getlength(text)
    draw.text((1164 - width // 2, 636 - 23), text, font=typo, fill=(0, 0, 0))
    save_png(screen, out)


if __name__ == "__main__":
    build(Path(sys.argv[1]), Path(sys.argv[2]))
