"""Wine sessions of their own for script cases that run side by side on real windows.

All programs of one Wine server share one desktop: the window that one program shows takes
the focus and the keyboard from the windows of the others. A case that reads the focus or
sends keys therefore needs a Wine of its own while others run. Each session here has its
own X display, its own copy of the Wine prefix (and so its own Wine server), and runs one
case at a time; a pool of them lets cases run in parallel as if each were alone.
"""

import os
import shutil
import subprocess
import tempfile
from pathlib import Path

from session_pool import session_pool as session_pool_of

SCREEN = "1024x768x24"


def clone_prefix(source, target):
    """Copies a Wine prefix. The system's files under drive_c/windows, which no run writes,
    are hard links where the file system allows; the registry and the rest are copies."""
    shared = source / "drive_c" / "windows"

    def copy(from_path, to_path):
        if Path(from_path).is_relative_to(shared):
            try:
                os.link(from_path, to_path)
                return to_path
            except OSError:
                pass
        return shutil.copy2(from_path, to_path)

    shutil.copytree(source, target, symlinks=True, copy_function=copy)


class WineSession:
    """One X display, one prefix and one Wine server; environment holds what a program
    started in the session needs."""

    def __init__(self, prefix):
        self.root = Path(tempfile.mkdtemp(prefix="wine-session-", dir=prefix.parent))
        clone_prefix(prefix, self.root / "prefix")
        read_end, write_end = os.pipe()
        self.display = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        self.environment = {"WINEPREFIX": str(self.root / "prefix"), "DISPLAY": ":" + number}
        # A persistent server, started before the first program, serves the session's runs.
        self.run(["wineserver", "-p"])
        self.run(["wine", "cmd", "/c", "exit"])

    def run(self, command):
        subprocess.run(command, env={**os.environ, **self.environment},
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)

    def close(self):
        self.run(["wineserver", "-k"])
        self.display.terminate()
        self.display.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def session_pool(count):
    """A queue of count sessions made from the prefix in WINEPREFIX, closed at the end."""
    prefix = Path(os.environ["WINEPREFIX"]).resolve()
    return session_pool_of(lambda: WineSession(prefix), count)
