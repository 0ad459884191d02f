#!/usr/bin/env python3
"""Kills crash_writer at arbitrary moments while it writes an INI file and the registry
store, then checks that every value it reported as written is there in full, that the INI
file reads as a whole, and that the database passes SQLite's integrity check."""

import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ROUNDS = 12
COUNT = 100000


def value_for(i):
    return "value" + str(i) + "x" * (100 + i % 50)


def read_ini(path):
    entries, section = {}, None
    for line in path.read_bytes().decode("latin-1").splitlines():
        line = line.strip()
        if line.startswith("["):
            section = line[1:line.index("]")]
        elif "=" in line:
            key, value = line.split("=", 1)
            assert section is not None, "an entry before any section"
            entries[(section.upper(), key.strip().upper())] = value.strip()
    return entries


def check(ini, db, written):
    entries = read_ini(ini) if ini.exists() else {}
    connection = sqlite3.connect(db)
    assert connection.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
    stored = {}
    for name, data in connection.execute("SELECT name, data FROM vals"):
        stored[name.upper()] = bytes(data)
    connection.close()
    for i in range(written + 1):
        key = "K" + str(i)
        assert entries.get(("S" + str(i % 5), key)) == value_for(i), f"INI lost {key}"
        assert stored.get(key) == (value_for(i) + "\0").encode(), f"registry lost {key}"
    # whatever else is there is whole: the write that was cut off either happened or not
    for (section, key), value in entries.items():
        assert value == value_for(int(key[1:])), f"INI holds a broken {key}"
    for key, data in stored.items():
        assert data == (value_for(int(key[1:])) + "\0").encode(), f"registry holds a broken {key}"


def main():
    writer = sys.argv[1]
    rng = random.Random(5)
    with tempfile.TemporaryDirectory() as temp:
        ini, db = Path(temp) / "crash.ini", Path(temp) / "registry.db"
        written = -1
        for _ in range(ROUNDS):
            process = subprocess.Popen([writer, str(ini), str(db), str(COUNT)],
                                       stdout=subprocess.PIPE, text=True)
            goal = written + rng.randint(1, 25)
            for line in process.stdout:
                written = max(written, int(line))
                if written >= goal:
                    break
            process.send_signal(signal.SIGKILL)
            process.wait()
            check(ini, db, written)
        print(f"{ROUNDS} kills during writes: nothing lost or half-written "
              f"({written + 1} values written)")


if __name__ == "__main__":
    main()
