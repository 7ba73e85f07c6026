"""scaled_screen.py BUILD_FOLDER SCALE: the large windows, frame and all, stay on a screen that Qt scales by SCALE.

Needs an X display of its own, of the size that the scale is used with.
"""

import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from screen import Window, press, wait_for, xdotool

BUILD = Path(sys.argv[1]).resolve()
SCALE = float(sys.argv[2])
os.environ.update(LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(SCALE), VORQ_ADMIN_PASSWORD="s3cret")


def framed(window):
    """Its frame on the screen, as left, top, right and bottom."""
    info = subprocess.run(["xwininfo", "-id", window.id], capture_output=True, text=True).stdout
    x, y, width, height = (int(re.search(rf"{name}: +(-?\d+)", info)[1])
                           for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
    extents = subprocess.run(["xprop", "-id", window.id, "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    left, right, top, bottom = map(int, re.findall(r"\d+", extents.split("=")[1]))
    return x - left, y - top, x + width + right, y + height + bottom


def menu(position, item):
    Window("Corvane 主界面").click_at(round((40 + 72 * position) * SCALE), round(12 * SCALE))
    press(*["Down"] * (item + 1), "Return")


with tempfile.TemporaryDirectory() as scratch:
    os.environ.update(XDG_CONFIG_HOME=scratch, XDG_CACHE_HOME=scratch, XDG_RUNTIME_DIR=scratch)
    data = Path(scratch) / "数据"
    subprocess.run([BUILD / "vorq-setup", data], check=True, capture_output=True)
    root = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
    screen = [int(re.search(rf"{name}: +(\d+)", root)[1]) for name in ("Width", "Height")]
    wm = subprocess.Popen(["openbox", "--startup", f"touch {scratch}/ready"])
    program = None
    try:
        wait_for("the window manager", (Path(scratch) / "ready").exists)
        program = subprocess.Popen([BUILD / "vorq"], cwd=data)
        Window("Brevant登录界面")
        press(*"admin", "Tab", *"s3cret")
        Window("Brevant登录界面").leave("Return")
        for title, place in [("考场安排界面", (0, 1)), ("考场安排查询界面", (1, 1))]:
            menu(*place)
            window = Window(title)
            left, top, right, bottom = framed(window)
            assert left >= 0 and top >= 0 and right <= screen[0] and bottom <= screen[1], (title, framed(window), screen)
            window.leave("alt+F4")
    finally:
        if program:
            program.kill()
            program.wait()
        wm.kill()
        wm.wait()
