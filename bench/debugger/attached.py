#!/usr/bin/env python3
"""Times a script run with the debugger attached and no breakpoint hit, beside the same run
without one, and prints the ratio of the medians.

    python3 bench/debugger/attached.py [--build build/native] [--repeat 5] [SCRIPT]

The attached run goes through cvpack dap as an editor starts it: initialize, launch,
configurationDone, and the time until the program has exited. SCRIPT is the counting loop
of bench/count by default.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def send(process, seq, command, arguments=None):
    body = json.dumps({"seq": seq, "type": "request", "command": command,
                       "arguments": arguments or {}}).encode()
    process.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
    process.stdin.flush()


def read_message(stream):
    length = None
    while True:
        line = stream.readline()
        if not line:
            return None
        if line in (b"\r\n", b"\n"):
            break
        name, _, value = line.decode().partition(":")
        if name.lower() == "content-length":
            length = int(value)
    return json.loads(stream.read(length))


def attached_run(cvpack, runtime, script, folder):
    process = subprocess.Popen([cvpack, "dap"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    start = time.perf_counter()
    send(process, 1, "initialize", {"adapterID": "corvane"})
    send(process, 2, "launch", {"program": script, "runtime": runtime, "cwd": folder})
    elapsed = None
    while True:
        message = read_message(process.stdout)
        if message is None:
            break
        if message.get("event") == "initialized":
            send(process, 3, "setBreakpoints", {"source": {"path": script},
                                                "breakpoints": [{"line": 1, "condition": "@NOT(1)"}]})
            send(process, 4, "configurationDone")
        if message.get("event") == "exited":
            elapsed = time.perf_counter() - start
            send(process, 5, "disconnect")
            break
    process.stdin.close()
    process.wait()
    return elapsed


def plain_run(cvpack, runtime, script, folder):
    start = time.perf_counter()
    subprocess.run([cvpack, "run", "--runtime", runtime, script], cwd=folder,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/native")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("script", nargs="?",
                        default=os.path.join(HERE, "..", "count", "count.cvs"))
    options = parser.parse_args()
    cvpack = os.path.abspath(os.path.join(options.build, "tools", "cvpack", "cvpack"))
    runtime = os.path.abspath(os.path.join(options.build, "src", "zorerc"))
    script = os.path.abspath(options.script)
    with tempfile.TemporaryDirectory() as folder:
        plain = [plain_run(cvpack, runtime, script, folder) for _ in range(options.repeat)]
        attached = [attached_run(cvpack, runtime, script, folder) for _ in range(options.repeat)]
    if None in attached:
        sys.exit("the attached run did not end")
    p, a = statistics.median(plain), statistics.median(attached)
    print(f"{os.path.basename(script)}: without a debugger {p:.3f} s, "
          f"attached {a:.3f} s, ratio {a / p:.2f}")


if __name__ == "__main__":
    main()
