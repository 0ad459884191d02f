"""Desktop sessions of their own for script cases that run side by side on the real windows of
zorer, the Linux desktop runtime.

The window that one program shows takes the keyboard focus of its display from the windows
of the others, and a control's exit event, say, needs the focus. Each session here has its
own X display, a session bus with a notification-area host (tests/e2e/linux/tray_host.py,
for the TASKICON control) and runs one case at a time; a pool of them lets cases run in
parallel as if each were alone. There is no window manager: the parity mode activates the
dialog itself when it shows and when a box has closed, and the window's place is the one
the program gave. A managed session runs the openbox window manager as well, as every
desktop has one, for the cases whose windows behave otherwise under a manager.
"""

import os
import shutil
import subprocess
import tempfile
from pathlib import Path

from session_pool import session_pool as session_pool_of

SCREEN = "1024x768x24"
TRAY_HOST = Path(__file__).resolve().parents[1] / "e2e" / "linux" / "tray_host.py"
# Debian's python3, which has python3-gi for the tray host.
SYSTEM_PYTHON = "/usr/bin/python3"


class QtSession:
    """One X display, one session bus and its tray host; environment holds what a program
    started in the session needs."""

    def __init__(self, managed=False):
        self.root = Path(tempfile.mkdtemp(prefix="qt-session-"))
        self.processes = []
        read_end, write_end = os.pipe()
        self._start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                     "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        runtime_dir = self.root / "run"
        runtime_dir.mkdir(mode=0o700)
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        self.tray = self._start([SYSTEM_PYTHON, str(TRAY_HOST), address], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, text=True, cwd=TRAY_HOST.parent)
        self.tray.stdout.readline()  # "ready", or nothing when the host could not start
        self.environment = {"DISPLAY": ":" + number, "DBUS_SESSION_BUS_ADDRESS": address,
                            "XDG_RUNTIME_DIR": str(runtime_dir), "QT_QPA_PLATFORM": "xcb",
                            "XDG_SESSION_TYPE": "x11", "XDG_CURRENT_DESKTOP": "",
                            "WAYLAND_DISPLAY": ""}
        if managed:
            self._start_manager()

    def _start_manager(self):
        """Starts openbox and returns once it manages the display, when it has set the
        supporting-manager property on the root window: xprop's spy mode reports the root
        window's properties as they change, so nothing is polled on a clock."""
        spy = subprocess.Popen(["stdbuf", "-oL", "xprop", "-root", "-spy"], env={**os.environ, **self.environment}, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
        self._start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                    env={**os.environ, **self.environment, "HOME": str(self.root)})
        for line in spy.stdout:
            if line.startswith("_NET_SUPPORTING_WM_CHECK(WINDOW): window id"):
                break
        spy.terminate()
        spy.wait()

    def _start(self, command, **options):
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY")}
        process = subprocess.Popen(command, stderr=subprocess.DEVNULL,
                                   **{"stdin": subprocess.DEVNULL, "env": environment, **options})
        self.processes.append(process)
        return process

    def close(self):
        self.tray.stdin.close()
        for process in reversed(self.processes):
            process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def session_pool(count, managed=False):
    """A queue of count sessions, with the window manager when managed, closed at the end."""
    return session_pool_of(lambda: QtSession(managed), count)
