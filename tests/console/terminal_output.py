#!/usr/bin/env python3
"""The console runtime's transcript on a terminal: converted to UTF-8 when standard output
is a terminal whose locale names UTF-8, and the program's bytes exactly on every other
standard output (a pipe, a file, a terminal of another character set).

Usage: terminal_output.py --cvpack CVPACK --runtime ZORERC
"""

import argparse
import os
import pty
import select
import subprocess
import sys
import tempfile
import tty
from pathlib import Path

GUARD_SECONDS = 60  # against a hanging run, not a measurement

# Saved as UTF-8, so cvpack converts it to Windows-1252: the program holds "Caf\xe9 \x80". In
# a keystroke text the bytes from 228 on are key codes, so the keys line types a C cedilla.
SCRIPT = """INFO Caf\u00e9 \u20ac
INFO @CHR(195)@CHR(169)t@CHR(233)
INFO @CHR(195)@CHR(169) @CHR(194)@CHR(155)
INFO x@CHR(129)
WINDOW SEND, Caf@CHR(233), a@CHR(199)
"""

RAW = (b"box\t64\tCorvane\tCaf\xe9 \x80\t1\n"
       b"box\t64\tCorvane\t\xc3\xa9t\xe9\t1\n"
       b"box\t64\tCorvane\t\xc3\xa9 \xc2\x9b\t1\n"
       b"box\t64\tCorvane\tx\x81\t1\n"
       b"keys\tCaf\xe9\ta\xc7\n")

# Windows-1252 shown as UTF-8; a field that is UTF-8 already stays so, its C1 control
# character and the byte 1252 leaves undefined become U+FFFD.
UTF8 = ("box\t64\tCorvane\tCaf\u00e9 \u20ac\t1\n"
        "box\t64\tCorvane\t\u00c3\u00a9t\u00e9\t1\n"
        "box\t64\tCorvane\t\u00e9 \ufffd\t1\n"
        "box\t64\tCorvane\tx\ufffd\t1\n"
        "keys\tCaf\u00e9\ta\u00c7\n").encode("utf-8")

# Packed with --codepage 1251: the program records its page, and the terminal shows the page's
# letters, not the Windows-1252 ones of the same bytes.
CYRILLIC_SCRIPT = "INFO \u041f\u0440\u0438\u0432\u0435\u0442 \u2116\n"
CYRILLIC_RAW = b"box\t64\tCorvane\t\xcf\xf0\xe8\xe2\xe5\xf2 \xb9\t1\n"
CYRILLIC_UTF8 = "box\t64\tCorvane\t\u041f\u0440\u0438\u0432\u0435\u0442 \u2116\t1\n".encode()

# The program of each case (name, source, cvpack options).
PROGRAMS = {
    "cafe": (SCRIPT, []),
    "privet": (CYRILLIC_SCRIPT, ["--codepage", "1251"]),
}

# The locale variables of each case (all others unset), where standard output goes, and what
# it gets; the program is "cafe" unless a fourth field names another.
CASES = [
    ({"LANG": "C.UTF-8"}, "terminal", CYRILLIC_UTF8, "privet"),
    ({"LANG": "C.UTF-8"}, "pipe", CYRILLIC_RAW, "privet"),
    ({"LANG": "C.UTF-8"}, "terminal", UTF8),
    ({"LANG": "de_DE.utf8"}, "terminal", UTF8),
    ({"LC_CTYPE": "en_US.UTF-8", "LANG": "C"}, "terminal", UTF8),
    ({"LC_ALL": "en_GB.UTF-8@euro", "LANG": "C"}, "terminal", UTF8),
    ({"LC_ALL": "C", "LANG": "C.UTF-8"}, "terminal", RAW),
    ({"LANG": "de_DE.ISO-8859-1"}, "terminal", RAW),
    ({"LANG": "C"}, "terminal", RAW),
    ({}, "terminal", RAW),
    ({"LANG": "C.UTF-8"}, "pipe", RAW),
    ({"LANG": "C.UTF-8"}, "file", RAW),
]


def run_on_terminal(command, env):
    controller, terminal = pty.openpty()
    tty.setraw(terminal)  # no line-end translation: the bytes as the program wrote them
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=terminal,
                               stderr=subprocess.PIPE, env=env)
    os.close(terminal)
    out = b""
    while True:
        ready, _, _ = select.select([controller], [], [], GUARD_SECONDS)
        if not ready:
            process.kill()
            raise RuntimeError("the runtime wrote nothing more and did not end")
        try:
            chunk = os.read(controller, 4096)
        except OSError:  # the terminal's other side has closed
            break
        if not chunk:
            break
        out += chunk
    os.close(controller)
    process.wait(timeout=GUARD_SECONDS)
    return out


def run(command, env, output, folder):
    if output == "terminal":
        return run_on_terminal(command, env)
    if output == "pipe":
        return subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, env=env,
                              timeout=GUARD_SECONDS).stdout
    path = folder / "transcript.txt"
    with open(path, "wb") as out:
        subprocess.run(command, stdin=subprocess.DEVNULL, stdout=out, env=env,
                       timeout=GUARD_SECONDS)
    return path.read_bytes()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cvpack", required=True)
    parser.add_argument("--runtime", required=True)
    options = parser.parse_args()
    failures = 0
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        for name, (source, packing) in PROGRAMS.items():
            (folder / f"{name}.cvs").write_text(source, encoding="utf-8")
            subprocess.run([options.cvpack, "build", str(folder / f"{name}.cvs"), "-o",
                            str(folder / name), "--runtime", options.runtime, *packing],
                           check=True, cwd=folder)
        base = {k: v for k, v in os.environ.items()
                if k not in ("LC_ALL", "LC_CTYPE", "LANG")}
        for locale, output, expected, *program in CASES:
            got = run([str(folder / (program or ["cafe"])[0])], {**base, **locale}, output,
                      folder)
            if got != expected:
                failures += 1
                print(f"FAIL {locale} to a {output}:\n  expected {expected!r}\n  got      {got!r}")
    print(f"{len(CASES) - failures} of {len(CASES)} passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
