#!/usr/bin/env python3
"""Times cvpack check and cvpack build on deeply nested blocks, and how the time grows.

    python3 bench/check_nesting.py [--build BUILD_DIR] [--repeat N] [SIZE ...]

Each size is a number of nested blocks: IF ... END (with an ELSE in the innermost block)
and REPEAT ... UNTIL. The script of each shape and size is written into a temporary
directory; cvpack checks it, and builds a program of it with the console runtime. The
table shows the best wall time of N runs and, from the second size on, the time divided
by the previous size's: about the ratio of the sizes when the work is linear, its square
when quadratic. A run taking longer than the time limit is shown as such and ends the
series of its shape.
"""

import argparse
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO_DIR = Path(__file__).resolve().parent.parent
TIME_LIMIT_SECONDS = 300
SHAPES = {
    "IF": lambda n: b"IF %A\n" * n + b"ELSE\nINFO deep\n" + b"END\n" * n,
    "REPEAT": lambda n: b"REPEAT\n" * n + b"INFO deep\n" + b"UNTIL 1\n" * n,
}


def best_time(command, repeat):
    best = None
    for _ in range(repeat):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=TIME_LIMIT_SECONDS, check=False)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("sizes", nargs="*", type=int, default=[25000, 50000, 100000, 200000])
    parser.add_argument("--build", type=Path, default=REPO_DIR / "build" / "release")
    parser.add_argument("--repeat", type=int, default=3, metavar="N")
    options = parser.parse_args()
    cvpack = options.build / "tools" / "cvpack" / "cvpack"
    runtime = options.build / "src" / "zorerc"
    if not cvpack.exists() or not runtime.exists():
        print(f"no cvpack or zorerc in {options.build}", file=sys.stderr)
        return 2
    print(f"{'shape':<8} {'size':>8} {'command':<6} {'best s':>9} {'/ previous':>10}")
    with tempfile.TemporaryDirectory(prefix="corvane-bench-nesting-") as temp:
        for shape, make in SHAPES.items():
            for command in ("check", "build"):
                previous = None
                for size in options.sizes:
                    script = Path(temp) / f"{shape}{size}.cvs"
                    script.write_bytes(make(size))
                    arguments = [cvpack, command, script]
                    if command == "build":
                        arguments += ["-o", Path(temp) / "program", "--runtime", runtime]
                    try:
                        seconds = best_time(arguments, options.repeat)
                    except subprocess.TimeoutExpired:
                        print(f"{shape:<8} {size:>8} {command:<6} over {TIME_LIMIT_SECONDS} s")
                        break
                    growth = f"{seconds / previous:10.1f}" if previous else ""
                    print(f"{shape:<8} {size:>8} {command:<6} {seconds:9.3f} {growth}")
                    previous = seconds
    return 0


if __name__ == "__main__":
    sys.exit(main())
