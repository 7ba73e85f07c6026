"""Works the program's real windows on an X display, with nothing but mouse and keyboard."""

import re
import subprocess
import time
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.rstrip("\n")


def wait_for(what, condition):
    deadline = time.monotonic() + 30
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}; in front is {xdotool('getactivewindow', 'getwindowname')!r}")
        time.sleep(0.03)
    return result


def press(*keys):
    xdotool("key", "--delay", 40, *keys)


def write(text):
    """Pastes: xdotool types Chinese by changing the keyboard map, and the program may read the map too late."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=str(text).encode(), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    read = ["xclip", "-selection", "clipboard", "-out"]
    wait_for("the clipboard", lambda: subprocess.run(read, capture_output=True).stdout.decode() == str(text))
    press("ctrl+a", "ctrl+v")
    time.sleep(0.4)


class Window:
    """The window that comes to the front under this title. `header` is the file that lays out its controls."""

    def __init__(self, title, header=None):
        self.title, self.header = title, header
        self.id = wait_for(title, self._in_front)
        time.sleep(0.2)  # the window manager names it active a moment before it has the keyboard

    def _in_front(self):
        active = xdotool("getactivewindow")
        return active if active and xdotool("getwindowname", active) == self.title else None

    def click_at(self, x, y):
        wait_for(self.title, lambda: self._in_front() == self.id)
        xdotool("mousemove", "--window", self.id, x, y, "sleep", 0.1, "click", 1, "sleep", 0.2)

    def click(self, control, offset=None):
        """In the control's middle, or so many pixels from its corner."""
        place = re.search(rf'"{control}",[^;]*?{{(\d+), (\d+), (\d+), (\d+)}}', (SOURCES / self.header).read_text())
        x, y, width, height = (int(units) * scale for units, scale in zip(place.groups(), (0.26, 0.25) * 2))
        across, down = offset or (width / 2, height / 2)
        self.click_at(round(x + across), round(y + down))

    def click_row(self, grid, row, across=20):
        self.click(grid, (across, 36 + 24 * row))

    def click_behind(self, x, y):
        """While another window is in front."""
        xdotool("mousemove", "--window", self.id, x, y, "sleep", 0.1, "click", 1, "sleep", 0.4)

    def bring_forward(self):
        xdotool("windowactivate", "--sync", self.id)
        wait_for(self.title, lambda: self._in_front() == self.id)
        time.sleep(0.2)

    def leave(self, *keys):
        press(*keys)
        wait_for(f"{self.title} to close", lambda: not self._is_shown())

    def _is_shown(self):
        return self.id in xdotool("search", "--onlyvisible", "--name", "").split()

    def save_picture(self, path):
        time.sleep(0.3)
        subprocess.run(["import", "-frame", "-window", self.id, "-strip", "+dither", "-colors", "256", "-depth", "8", path], check=True)


def stacked():
    """The windows from the bottom up."""
    listed = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], capture_output=True, text=True).stdout
    return [str(int(window, 16)) for window in re.findall(r"0x[0-9a-f]+", listed)]


def confirm(title):
    """A notice, or a question whose default is OK."""
    Window(title).leave("Return")


def agree(title):
    """A question whose default is Cancel."""
    Window(title).leave("Tab", "space")


def choose_file(title, path):
    dialog = Window(title)
    write(path)
    dialog.leave("Return")
