#!/usr/bin/python3
"""Draws the login window's pictures and the icon into assets/. Needs python3-pil and fonts-wqy-microhei."""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ASSETS = Path(__file__).resolve().parent.parent / "assets"
FONT = "wqy-microhei.ttc"
WINDOW, BLUE, SLATE, GOLD = (166, 202, 240), (38, 102, 178), (92, 108, 128), (255, 200, 87)


def button(caption, colour, strokes):
    """A 90 x 32 button, drawn large and kept at twice its size so that it is sharp on a dense screen."""
    picture = Image.new("RGB", (900, 320), WINDOW)
    pen = ImageDraw.Draw(picture)
    pen.rounded_rectangle((0, 0, 899, 319), 60, fill=colour)
    for stroke in strokes:
        pen.line(stroke, fill="white", width=22, joint="curve")
    pen.text((570, 155), caption, font=ImageFont.truetype(FONT, 160), fill="white", anchor="mm")
    return picture.resize((180, 64), Image.LANCZOS)


def logo(background):
    """A level balance that carries two pupils in each pan."""
    picture = Image.new("RGBA", (1024, 1024), background)
    pen = ImageDraw.Draw(picture)
    pen.rounded_rectangle((16, 16, 1008, 1008), 210, fill=BLUE)
    pen.rounded_rectangle((110, 590, 914, 650), 30, fill="white")
    pen.polygon([(512, 640), (392, 850), (632, 850)], fill="white")
    for x, colour in ((210, "white"), (390, GOLD), (634, "white"), (814, GOLD)):
        pen.ellipse((x - 62, 246, x + 62, 370), fill=colour)
        pen.rounded_rectangle((x - 78, 392, x + 78, 566), 70, fill=colour)
        pen.rectangle((x - 78, 490, x + 78, 566), fill=colour)
    return picture


arrow = [[(140, 160), (290, 160)], [(230, 95), (295, 160), (230, 225)]]
cross = [[(160, 100), (280, 220)], [(280, 100), (160, 220)]]
button("登陆", BLUE, arrow).save(ASSETS / "pic/long.bmp")
button("取消", SLATE, cross).save(ASSETS / "pic/off.bmp")
logo(WINDOW).convert("RGB").resize((48, 48), Image.LANCZOS).save(ASSETS / "long1.bmp")
logo((0, 0, 0, 0)).resize((256, 256), Image.LANCZOS).save(ASSETS / "logo.ico", sizes=[(n, n) for n in (16, 32, 48, 256)])
