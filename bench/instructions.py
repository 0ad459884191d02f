#!/usr/bin/env python3
"""Counts the instructions that two builds of zorerc run on every benchmark script.

Each Corvane script of bench/ (a benchmark of several sizes at its first size, as the
profile training runs it) is packed with each build's cvpack and runtime and run once under
valgrind's callgrind, which counts the instructions of the whole process; on a shared
machine those counts are steady where times are not. The table gives both counts and their
ratio, first build / second: by default the profile-optimised release build against the
everyday build, which should never run more. Usage:

    python3 bench/instructions.py                        # build/release against build/native
    python3 bench/instructions.py --builds A B count ini  # two other builds, two benchmarks

The exit status is 1 when a run failed or the two builds gave different answers, 2 when a
build or valgrind is missing; a ratio above 1.005 is marked but does not change it.
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import run as bench

CALLGRIND_TIMEOUT_SECONDS = 1800
# Two runs of one program differ by a few thousand instructions (the environment, the
# addresses); a ratio is marked only above this.
MARKED_ABOVE = 1.005


@dataclass
class Count:
    instructions: int  # 0 when the run failed
    answer: str
    problem: str


def callgrind_count(build, name, script, size):
    """Packs script with the build and counts the instructions of one run of it, in a
    directory of its own (with the benchmark's prepared files and configuration folder)."""
    cvpack, runtime = bench.corvane_tools(build)
    with tempfile.TemporaryDirectory(prefix="corvane-instructions-") as work:
        work_dir = Path(work)
        bench.prepare_files(name, work_dir)
        program = work_dir / script.stem
        bench.pack(cvpack, runtime, script, program)
        output = work_dir / "callgrind.out"
        command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={output}",
                   str(program)] + ([size] if size else [])
        environment = {**bench.RUN_ENVIRONMENT, "XDG_CONFIG_HOME": str(work_dir / "config")}
        result = subprocess.run(command, cwd=work_dir, env=environment, capture_output=True,
                                text=True, encoding="latin-1",
                                timeout=CALLGRIND_TIMEOUT_SECONDS)
        answer = bench.corvane_answer(result.stdout) or ""
        if result.returncode != 0 or not output.is_file():
            return Count(0, answer, bench.exit_problem(result.returncode))
        return Count(total_instructions(output), answer, "" if answer else "printed no result")


def total_instructions(callgrind_output):
    """The instruction total of a callgrind output file (its summary line)."""
    for line in callgrind_output.read_text(encoding="latin-1").splitlines():
        if line.startswith(("summary:", "totals:")):
            return int(line.split()[1])
    return 0


def scripts_to_count(names, generated_dir):
    """(benchmark, shown, variant, script, size) for every Corvane script of the benchmarks."""
    for name in names:
        size = bench.benchmark_sizes(name)[0]
        for script in bench.corvane_scripts(name, generated_dir):
            variant = script.stem[len(name):].lstrip("_")
            shown = f"{name} {size}" if size else name
            yield name, shown, variant or "-", script, size


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("benchmarks", nargs="*", metavar="NAME",
                        help=f"benchmarks to count (default: all of {', '.join(bench.BENCHMARKS)})")
    parser.add_argument("--builds", nargs=2, type=Path, metavar=("FIRST", "SECOND"),
                        default=[bench.REPO_DIR / "build" / "release",
                                 bench.REPO_DIR / "build" / "native"],
                        help="the two build directories (default: build/release build/native)")
    parser.add_argument("--markdown", action="store_true",
                        help="print the table as a Markdown table, for bench/README.md")
    parser.add_argument("--jobs", type=int, default=4, metavar="N",
                        help="runs under valgrind at the same time (default 4)")
    arguments = parser.parse_args(argv)
    unknown = [name for name in arguments.benchmarks if name not in bench.BENCHMARKS]
    if unknown:
        parser.error("unknown benchmark " + ", ".join(unknown))
    if arguments.jobs < 1:
        parser.error("--jobs must be at least 1")
    return arguments


def count_all(arguments, generated_dir):
    """Rows of (benchmark, script, first Count, second Count), in the benchmarks' order."""
    builds = [build.resolve() for build in arguments.builds]
    for build in builds:
        bench.corvane_tools(build)
    entries = list(scripts_to_count(arguments.benchmarks or bench.BENCHMARKS, generated_dir))
    with ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
        futures = [[pool.submit(callgrind_count, build, name, script, size) for build in builds]
                   for name, _, _, script, size in entries]
        for (_, shown, variant, _, _), pair in zip(entries, futures):
            print(f"{shown} {variant}: counted", file=sys.stderr)
            yield shown, variant, pair[0].result(), pair[1].result()


def print_counts(rows, builds):
    header = ("benchmark", "script", f"{builds[0].name} M", f"{builds[1].name} M",
              "first/second", "")
    table = [header]
    fine = True
    for shown, variant, first, second in rows:
        problem = first.problem or second.problem
        if not problem and first.answer != second.answer:
            problem = f"answers differ: {first.answer!r}, {second.answer!r}"
        if problem:
            table.append((shown, variant, "-", "-", "-", "FAILED: " + problem))
            fine = False
            continue
        share = bench.ratio(first.instructions, second.instructions)
        table.append((shown, variant, f"{first.instructions / 1e6:.1f}",
                      f"{second.instructions / 1e6:.1f}", f"{share:.3f}",
                      "MORE" if share > MARKED_ABOVE else ""))
    bench.print_columns(table)
    return fine


def main(argv):
    arguments = parse_arguments(argv)
    bench.TableStyle.markdown = arguments.markdown
    if shutil.which("valgrind") is None:
        print("instructions.py: valgrind is not installed", file=sys.stderr)
        return 2
    try:
        with tempfile.TemporaryDirectory(prefix="corvane-instructions-") as generated:
            rows = list(count_all(arguments, Path(generated)))
    except bench.BenchError as error:
        print(f"instructions.py: {error}", file=sys.stderr)
        return 2
    return 0 if print_counts(rows, arguments.builds) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
