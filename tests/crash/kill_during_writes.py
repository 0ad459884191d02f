#!/usr/bin/env python3
"""Kills writers at arbitrary moments and checks that nothing was lost, half-written or left
behind:

- crash_writer, writing an INI file and the registry store through the ports: every value
  it reported as written is there in full, the INI file reads as a whole, and the database
  passes SQLite's integrity check;
- a packed script writing an INI key, a registry value in a new key of its own and a list
  saved with SAVEFILE: the same, no key without its value, and no more than one temporary
  file per target left by the kill, which the next write clears away;
- two such scripts writing one INI file at once: neither loses a key of the other;
- cvpack killed while it writes a program: its temporary file goes with it.

Arguments: crash_writer, cvpack and the console runtime zorerc."""

import os
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROUNDS = 12
COUNT = 100000
TOGETHER = 200  # values each of two writers puts into one INI file at once
SCRIPT = Path(__file__).resolve().parent / "script_writer.cvs"
TEMPORARY = re.compile(r".*\.corvane-[A-Za-z0-9]{6}\.tmp$")


def value_for(i):
    return "value" + str(i) + "x" * (100 + i % 50)


def script_value(i):
    return f"value{i}-" + "x" * 100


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


def registry_values(db):
    """Value data by key name, and the names of keys below Software\\Crash without any."""
    connection = sqlite3.connect(db)
    assert connection.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
    values = {name.upper(): bytes(data) for name, data in connection.execute(
        "SELECT keys.name, vals.data FROM keys JOIN vals ON vals.key = keys.id")}
    empty = [name for (name,) in connection.execute(
        "SELECT name FROM keys WHERE parent IN (SELECT id FROM keys WHERE name = 'Crash') "
        "AND id NOT IN (SELECT key FROM vals)")]
    stored = {name.upper(): bytes(data) for name, data in connection.execute(
        "SELECT name, data FROM vals")}
    connection.close()
    return values, stored, empty


def check(ini, db, written):
    entries = read_ini(ini) if ini.exists() else {}
    _, stored, _ = registry_values(db)
    for i in range(written + 1):
        key = "K" + str(i)
        assert entries.get(("S" + str(i % 5), key)) == value_for(i), f"INI lost {key}"
        assert stored.get(key) == (value_for(i) + "\0").encode(), f"registry lost {key}"
    # whatever else is there is whole: the write that was cut off either happened or not
    for (section, key), value in entries.items():
        assert value == value_for(int(key[1:])), f"INI holds a broken {key}"
    for key, data in stored.items():
        assert data == (value_for(int(key[1:])) + "\0").encode(), f"registry holds a broken {key}"


def kill_port_writer(writer, temp, rng):
    ini, db = temp / "crash.ini", temp / "registry.db"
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


def pack(cvpack, runtime, program):
    subprocess.run([cvpack, "build", str(SCRIPT), "-o", str(program), "--runtime", runtime],
                   check=True)


def script_environment(config):
    return {**os.environ, "XDG_CONFIG_HOME": str(config), "LC_ALL": "C"}


def leftovers(directory, expected):
    """Names in the directory that are neither expected nor the configuration directory."""
    return sorted(name for name in os.listdir(directory) if name not in expected)


def check_script_writes(work, names, written, prefix=""):
    ini, save = work / names[0], work / names[1]
    entries = read_ini(ini)
    values, _, empty = registry_values(work / "config" / "corvane" / "registry.db")
    assert not empty, f"registry keys without their value: {empty}"
    for i in range(written + 1):
        key = f"{prefix}K{i}".upper()
        assert entries.get(("S", key)) == script_value(i), f"INI lost {key}"
        assert values.get(key) == (script_value(i) + "\0").encode(), f"registry lost {key}"
    lines = save.read_bytes().decode("latin-1").split("\r\n")
    assert lines[-1] == "", "the saved list is cut off"
    assert lines[:-1] == [script_value(i) for i in range(len(lines) - 1)], "a broken list"
    assert len(lines) - 1 >= written + 1, "the saved list lost items"


def kill_script_writer(program, work, rng):
    env = script_environment(work / "config")
    names = ("script.ini", "saved.txt")
    written = -1
    for _ in range(ROUNDS):
        process = subprocess.Popen([str(program), "./" + names[0], names[1], str(COUNT), ""],
                                   cwd=work, env=env, stdout=subprocess.PIPE, text=True)
        goal = written + rng.randint(1, 25)
        started = time.monotonic()
        for count, line in enumerate(process.stdout, 1):
            written = max(written, int(line.split("\t")[3]))
            if written >= goal:
                break
        # Anywhere in the turn that follows, not just at its start.
        time.sleep(rng.uniform(0, (time.monotonic() - started) / count))
        process.send_signal(signal.SIGKILL)
        process.wait()
        check_script_writes(work, names, written)
        left = leftovers(work, {*names, "config"})
        assert all(TEMPORARY.match(name) for name in left), f"unknown files left: {left}"
        assert len(left) <= len(names), f"temporary files pile up: {left}"
    subprocess.run([str(program), "./" + names[0], names[1], "1", ""], cwd=work, env=env, check=True,
                   stdout=subprocess.DEVNULL)
    left = leftovers(work, {*names, "config"})
    assert not left, f"temporary files not cleared by the next write: {left}"
    print(f"{ROUNDS} kills during script writes: nothing lost, half-written or left behind, "
          f"no registry key without its value ({written + 1} values written)")


def write_together(program, work):
    env = script_environment(work / "config")
    writers = [subprocess.Popen([str(program), "./together.ini", f"saved-{prefix}.txt",
                                 str(TOGETHER), prefix], cwd=work, env=env,
                                stdout=subprocess.DEVNULL)
               for prefix in ("A", "B")]
    for writer in writers:
        assert writer.wait() == 0, "a writer failed"
    entries = read_ini(work / "together.ini")
    lost = [f"{prefix}K{i}" for prefix in ("A", "B") for i in range(TOGETHER)
            if entries.get(("S", f"{prefix}K{i}".upper())) != script_value(i)]
    assert not lost, f"{len(lost)} of {2 * TOGETHER} keys lost by writing at once"
    print(f"two writers of one INI file at once: none of {2 * TOGETHER} keys lost")


def kill_cvpack(cvpack, work):
    """cvpack copying a large runtime is ended by a signal once its temporary file exists."""
    runtime = work / "big-runtime"
    with open(runtime, "wb") as file:
        file.truncate(64 * 1024 * 1024)
    program = work / "packed"
    caught = 0
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP) * 3:
        process = subprocess.Popen([cvpack, "build", str(SCRIPT), "-o", str(program),
                                    "--runtime", str(runtime)], cwd=work)
        while process.poll() is None and not any(
                name.startswith(".packed.") for name in os.listdir(work)):
            time.sleep(0.0005)
        process.send_signal(number)
        status = process.wait()
        left = [name for name in os.listdir(work) if name.startswith(".packed.")]
        assert not left, f"cvpack ended by {signal.Signals(number).name} left {left}"
        if status == -number:
            caught += 1
        program.unlink(missing_ok=True)
    runtime.unlink()
    assert caught > 0, "no signal reached cvpack while it wrote"
    print(f"cvpack ended by a signal while writing a program: no temporary file left "
          f"({caught} of 9 signals came while it wrote)")


def main():
    writer, cvpack, runtime = (os.path.abspath(path) for path in sys.argv[1:4])
    rng = random.Random(5)
    with tempfile.TemporaryDirectory() as temp:
        temp = Path(temp)
        kill_port_writer(writer, temp, rng)
        program = temp / "writer"
        pack(cvpack, runtime, program)
        for name in ("killed", "together", "packing"):
            (temp / name).mkdir()
        kill_script_writer(program, temp / "killed", rng)
        write_together(program, temp / "together")
        kill_cvpack(cvpack, temp / "packing")


if __name__ == "__main__":
    main()
