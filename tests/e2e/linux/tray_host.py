#!/usr/bin/python3
"""The notification-area host of session.py on its own, for the session bus whose address is
the argument: prints "ready" once it serves and runs until its standard input closes. The
script-case runner starts one in each desktop session of its own (tests/scripts/qt_sessions.py).
Run with Debian's python3 (it needs python3-gi)."""

import sys

from session import TrayHost

host = TrayHost(sys.argv[1])
print("ready", flush=True)
sys.stdin.read()
host.stop()
