#!/usr/bin/env python3
"""Peak memory of zorerc running a script of many lines, against the script's size.

Three scripts of about fifteen bytes a line, made in a temporary directory and packed with
cvpack: "skip", whose counting lines lie in an IF block that is skipped, so that almost none
of them runs; "run", whose counting lines, all of the same text, all run once; and
"distinct", whose lines all run once and all differ, so that none shares its template with
another. The table gives the script's size, zorerc's peak resident memory (traced, see
peak_memory.py) and the ratio of the two.
"""

import argparse
import sys
import tempfile
from pathlib import Path

from peak_memory import peak_memory_kib
from run import RUN_ENVIRONMENT, corvane_tools, pack

BODY_LINE = "%X = @SUCC(%X)"


def skip_script(lines):
    return ["%X = 0", "IF @NULL(1)"] + [BODY_LINE] * lines + ["END", "INFO %X"]


def run_script(lines):
    return ["%X = 0"] + [BODY_LINE] * lines + ["INFO %X"]


def distinct_script(lines):
    return ["%X = 0"] + [f"%X = @SUCC({n})" for n in range(lines)] + ["INFO %X"]


SCRIPTS = {"skip": skip_script, "run": run_script, "distinct": distinct_script}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=Path(__file__).resolve().parent.parent /
                        "build" / "native", help="build directory holding src/zorerc and cvpack")
    parser.add_argument("--lines", type=int, default=1000000, help="lines of each script")
    arguments = parser.parse_args()
    cvpack, runtime = corvane_tools(arguments.build.resolve())
    print(f"{'script':8} {'lines':>9} {'size MB':>8} {'peak MB':>8} {'peak/size':>9}")
    with tempfile.TemporaryDirectory(prefix="corvane-memory-") as work:
        work_dir = Path(work)
        for name, make in SCRIPTS.items():
            source = work_dir / f"{name}.cvs"
            source.write_text("\n".join(make(arguments.lines)) + "\n", encoding="ascii")
            program = work_dir / name
            pack(cvpack, runtime, source, program)
            peak_kib, status = peak_memory_kib([str(program)], work_dir, RUN_ENVIRONMENT, 600)
            if status != 0 or peak_kib is None:
                print(f"{name}: the run failed (status {status})", file=sys.stderr)
                return 1
            size = source.stat().st_size
            peak = peak_kib * 1024
            print(f"{name:8} {arguments.lines:9} {size / 1e6:8.1f} {peak / 1e6:8.1f} "
                  f"{peak / size:9.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
