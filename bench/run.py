#!/usr/bin/env python3
"""Times the Corvane benchmarks against tclsh, bash and python3 doing the same work.

Each benchmark is a directory of bench/ holding NAME.cvs and the same work written for the
peers (NAME.tcl, NAME.sh, NAME.py; NAME_VARIANT.tcl and the like for a second version).
The Corvane script is packed with cvpack into a temporary program; every contestant runs
several times, and the table shows the best wall time, the peak resident memory (from one
more, traced run: see peak_memory.py), and the ratios Corvane / peer. The Corvane script
ends with INFO of its result and every peer prints the same result: a run whose answer
differs, or that fails, makes the exit status 1. bench/README.md explains the benchmarks
and the choices behind them.
"""

import argparse
import os
import platform
import resource
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass
from pathlib import Path

from peak_memory import TracingUnavailable, peak_memory_kib

BENCH_DIR = Path(__file__).resolve().parent
REPO_DIR = BENCH_DIR.parent
BENCHMARKS = ("count", "text", "jumps", "run200", "lists", "startup", "quotes")
STARTUP_BENCHMARK = "startup"
RUN_TIMEOUT_SECONDS = 300
CORVANE = "corvane"

# The peers by script extension: the label shown and the interpreter names tried in order.
PEERS = {
    ".tcl": ("tclsh", ("tclsh8.6", "tclsh")),
    ".sh": ("bash", ("bash",)),
    ".py": ("python3", ("python3",)),
}

# Every contestant runs in the C locale: Corvane texts are bytes, and so are the peers'.
RUN_ENVIRONMENT = {
    key: value
    for key, value in os.environ.items()
    if not key.startswith("LC_") and key not in ("LANG", "LANGUAGE", "BASH_ENV", "ENV")
}
RUN_ENVIRONMENT["LC_ALL"] = "C"


class BenchError(Exception):
    """A setup problem that stops the whole run."""


@dataclass
class Contestant:
    label: str
    command: list


@dataclass
class Measurement:
    seconds: float
    max_rss_kib: int
    answer: str
    problem: str  # empty when the run succeeded


# ---------------------------------------------------------------------------------------
# Finding the tools


def find_interpreter(names):
    """The path of the first of names found on PATH, or None."""
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    return None


def resolve_python(found):
    """Looks through version-manager shims so that the interpreter itself is timed."""
    try:
        result = subprocess.run(
            [found, "-c", "import sys; print(sys.executable)"],
            capture_output=True, text=True, timeout=60, env=RUN_ENVIRONMENT,
        )
    except (OSError, subprocess.SubprocessError):
        return found
    real = result.stdout.strip()
    return real if result.returncode == 0 and real and os.path.isfile(real) else found


def peer_version(label, executable):
    probes = {
        "tclsh": ([executable], "puts [info patchlevel]"),
        "bash": ([executable, "-c", 'echo "$BASH_VERSION"'], None),
        "python3": ([executable, "-c", "import platform; print(platform.python_version())"], None),
    }
    command, stdin = probes[label]
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, text=True,
                                timeout=60, env=RUN_ENVIRONMENT)
    except (OSError, subprocess.SubprocessError):
        return "?"
    return result.stdout.strip() or "?"


def find_peers():
    """Maps each peer label to its executable, or to None when it is not installed."""
    peers = {}
    for label, names in PEERS.values():
        found = find_interpreter(names)
        if found and label == "python3":
            found = resolve_python(found)
        peers[label] = found
    return peers


def corvane_tools(build_dir):
    cvpack = build_dir / "tools" / "cvpack" / "cvpack"
    runtime = build_dir / "src" / "zorerc"
    missing = [str(path) for path in (cvpack, runtime) if not path.is_file()]
    if missing:
        raise BenchError(
            "missing " + ", ".join(missing) + ": build them with "
            "scripts/build-release or name a build "
            "directory with --build")
    return cvpack, runtime


def script_of(name, work_dir):
    """The benchmark's Corvane script: NAME.cvs, or the one its make_script.py writes (for
    lines too long to keep in the repository)."""
    generator = BENCH_DIR / name / "make_script.py"
    if not generator.is_file():
        return BENCH_DIR / name / f"{name}.cvs"
    script = work_dir / f"{name}.cvs"
    subprocess.run([sys.executable, str(generator), str(script)], check=True, timeout=120)
    return script


def pack(cvpack, runtime, script, program):
    command = [str(cvpack), "build", str(script), "-o", str(program), "--runtime", str(runtime)]
    result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise BenchError(f"cvpack could not pack {script}:\n{result.stderr.strip()}")


# ---------------------------------------------------------------------------------------
# Running and measuring


def corvane_answer(stdout):
    """The text of the first information box in the transcript, or None."""
    for line in stdout.splitlines():
        fields = line.split("\t")
        if len(fields) >= 5 and fields[0] == "box" and fields[1] == "64":
            return fields[3]
    return None


def peer_answer(stdout):
    lines = stdout.splitlines()
    return lines[-1] if lines else None


def measure_once(command, read_answer, work_dir):
    """Runs command once: wall time from start to reaped child, answer, wait4's max RSS."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                 cwd=work_dir, env=RUN_ENVIRONMENT)
        timer = threading.Timer(RUN_TIMEOUT_SECONDS, child.kill)
        timer.start()
        try:
            _, status, usage = os.wait4(child.pid, 0)
        finally:
            timer.cancel()
            timer.join()
        seconds = time.perf_counter() - start
        # wait4 reaped the child; telling Popen so keeps it from waiting a second time.
        child.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        stdout = out.read().decode("latin-1")
        stderr = err.read().decode("latin-1").strip()
    answer = read_answer(stdout)
    problem = ""
    if child.returncode != 0:
        # Corvane reports a run-time error in a box on standard output, not on stderr.
        last_output = stdout.strip().splitlines()[-1:]
        problem = exit_problem(child.returncode, stderr or "".join(last_output))
    elif answer is None:
        problem = "printed no result"
    return Measurement(seconds, usage.ru_maxrss, answer or "", problem)


def exit_problem(status, stderr=""):
    return f"exit status {status}" + (f": {stderr}" if stderr else "")


class MemoryProbe:
    """Peak memory of a contestant: from a traced run, else from wait4 (see peak_memory)."""

    def __init__(self):
        self.fallback_reason = ""

    def measure(self, command, work_dir, timed_max_rss_kib):
        """(peak KiB, problem) for command; timed_max_rss_kib serves when tracing fails."""
        if not self.fallback_reason:
            try:
                peak, status = peak_memory_kib(command, work_dir, RUN_ENVIRONMENT,
                                               RUN_TIMEOUT_SECONDS)
            except TracingUnavailable as error:
                self.fallback_reason = str(error)
            else:
                if status != 0:
                    return 0, exit_problem(status) + " (memory run)"
                if peak is not None:
                    return peak, ""
                self.fallback_reason = "the traced run never stopped at its exit"
        return timed_max_rss_kib, ""


def add_run(best, run):
    """Folds one more run into the best so far; a failed or differing run ends the count."""
    if best is None or run.problem:
        return run
    if run.answer != best.answer:
        best.problem = f"answers differ between runs: {best.answer!r}, {run.answer!r}"
    best.seconds = min(best.seconds, run.seconds)
    best.max_rss_kib = max(best.max_rss_kib, run.max_rss_kib)
    return best


def measure_all(name, contestants, repeat, work_dir, memory):
    """Best times over repeat rounds, then peak memories, as (label, Measurement) pairs.

    Each round runs every contestant once, so that a stretch of load on a shared machine
    slows all of them alike instead of one contestant's whole series.
    """
    best = {contestant.label: None for contestant in contestants}
    print(f"{name}: {repeat} round(s) of {len(contestants)} contestants", file=sys.stderr)
    for _ in range(repeat):
        for contestant in contestants:
            so_far = best[contestant.label]
            if so_far is not None and so_far.problem:
                continue
            read_answer = corvane_answer if contestant.label == CORVANE else peer_answer
            run = measure_once(contestant.command, read_answer, work_dir)
            best[contestant.label] = add_run(so_far, run)
    for contestant in contestants:
        result = best[contestant.label]
        if not result.problem:
            result.max_rss_kib, result.problem = memory.measure(
                contestant.command, work_dir, result.max_rss_kib)
        yield contestant.label, result


def contestants_of(name, program, peers, notes):
    """Corvane first, then every peer script of the benchmark whose interpreter exists."""
    entries = [Contestant(CORVANE, [str(program)])]
    scripts = [script for script in (BENCH_DIR / name).iterdir()
               if script.suffix in PEERS and script.stem.startswith(name)]
    scripts.sort(key=lambda script: (list(PEERS).index(script.suffix), script.stem))
    for script in scripts:
        label = PEERS[script.suffix][0]
        variant = script.stem[len(name):].lstrip("_")
        shown = f"{label} {variant}" if variant else label
        if peers.get(label) is None:
            notes.append(f"{name}: {shown} skipped, {label} is not installed")
            continue
        entries.append(Contestant(shown, [peers[label], str(script)]))
    return entries


# ---------------------------------------------------------------------------------------
# Reporting


@dataclass
class Row:
    benchmark: str
    label: str
    run: Measurement


def ratio(numerator, denominator):
    return numerator / denominator if denominator > 0 else float("inf")


def print_table(rows):
    header = ("benchmark", "contestant", "best s", "peak RSS MiB", "time C/peer", "mem C/peer",
              "result")
    table = [header]
    corvane = {}
    for row in rows:
        if row.label == CORVANE:
            corvane[row.benchmark] = row.run
        base = corvane.get(row.benchmark)
        if row.run.problem:
            table.append((row.benchmark, row.label, "-", "-", "-", "-",
                          "FAILED: " + row.run.problem))
            continue
        time_ratio = mem_ratio = "-"
        if row.label != CORVANE and base is not None and not base.problem:
            time_ratio = f"{ratio(base.seconds, row.run.seconds):.3f}"
            mem_ratio = f"{ratio(base.max_rss_kib, row.run.max_rss_kib):.3f}"
        table.append((row.benchmark, row.label, f"{row.run.seconds:.4f}",
                      f"{row.run.max_rss_kib / 1024:.1f}", time_ratio, mem_ratio, row.run.answer))
    widths = [max(len(line[column]) for line in table) for column in range(len(header))]
    for index, line in enumerate(table):
        print("  ".join(cell.ljust(width) for cell, width in zip(line, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))


def find_row(rows, benchmark, label):
    for row in rows:
        if row.benchmark == benchmark and row.label == label and not row.run.problem:
            return row.run
    return None


def target_lines(rows, judge_memory):
    """The console runtime's targets: (description, ratio Corvane / peer, limit, met)."""
    below, at_most = (lambda value, limit: value < limit), (lambda value, limit: value <= limit)
    checks = [
        ("count: faster than tclsh in a proc", "count", "tclsh", "time", 1.0, below),
        ("count: at least 10x faster than bash", "count", "bash", "time", 0.1, at_most),
        ("startup: no slower than tclsh", "startup", "tclsh", "time", 1.0, at_most),
    ]
    for benchmark in BENCHMARKS if judge_memory else ():
        checks.append((f"{benchmark}: peak memory no larger than tclsh", benchmark, "tclsh",
                       "memory", 1.0, at_most))
    for description, benchmark, peer, kind, limit, holds in checks:
        ours, theirs = find_row(rows, benchmark, CORVANE), find_row(rows, benchmark, peer)
        if ours is None or theirs is None:
            continue
        if kind == "time":
            value = ratio(ours.seconds, theirs.seconds)
        else:
            value = ratio(ours.max_rss_kib, theirs.max_rss_kib)
        yield description, value, limit, holds(value, limit)


def print_targets(rows, judge_memory):
    lines = list(target_lines(rows, judge_memory))
    if not lines:
        return
    print("\nTargets of the console runtime (ratio Corvane / peer):")
    for description, value, limit, met in lines:
        verdict = "met" if met else f"MISSED by {value / limit:.2f}x"
        print(f"  {description}: {value:.3f} (limit {limit:g}) {verdict}")


# ---------------------------------------------------------------------------------------
# Main


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("benchmarks", nargs="*", metavar="NAME",
                        help=f"benchmarks to run (default: all of {', '.join(BENCHMARKS)})")
    parser.add_argument("--build", type=Path, default=REPO_DIR / "build" / "release",
                        help="build directory holding src/zorerc and tools/cvpack/cvpack "
                             "(default: build/release of this repository, made by "
                             "scripts/build-release)")
    parser.add_argument("--repeat", type=int, default=3, metavar="N",
                        help="runs per contestant; the best time counts (default 3)")
    parser.add_argument("--startup-repeat", type=int, default=20, metavar="N",
                        help="runs per contestant of the start-up benchmark (default 20)")
    parser.add_argument("--quick", action="store_true",
                        help="run every contestant once (a smoke test)")
    arguments = parser.parse_args(argv)
    unknown = [name for name in arguments.benchmarks if name not in BENCHMARKS]
    if unknown:
        parser.error("unknown benchmark " + ", ".join(unknown))
    if arguments.repeat < 1 or arguments.startup_repeat < 1:
        parser.error("repeat counts must be at least 1")
    return arguments


def print_machine(peers):
    print(f"Machine: {platform.machine()}, {os.cpu_count()} cores, {platform.platform()}")
    for label, executable in peers.items():
        if executable:
            print(f"  {label}: {executable} {peer_version(label, executable)}")
    print()


def run(arguments):
    cvpack, runtime = corvane_tools(arguments.build.resolve())
    peers = find_peers()
    print_machine(peers)
    notes, rows = [], []
    memory = MemoryProbe()
    with tempfile.TemporaryDirectory(prefix="corvane-bench-") as work:
        work_dir = Path(work)
        for name in arguments.benchmarks or BENCHMARKS:
            repeat = arguments.startup_repeat if name == STARTUP_BENCHMARK else arguments.repeat
            if arguments.quick:
                repeat = 1
            program = work_dir / name
            pack(cvpack, runtime, script_of(name, work_dir), program)
            contestants = contestants_of(name, program, peers, notes)
            for label, result in measure_all(name, contestants, repeat, work_dir, memory):
                rows.append(Row(name, label, result))
    print_table(rows)
    print_targets(rows, judge_memory=not memory.fallback_reason)
    if memory.fallback_reason:
        own = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
        notes.append(f"peak memory is wait4's max RSS ({memory.fallback_reason}): it includes "
                     f"the runner's own {own:.1f} MiB, so small programs all look alike and "
                     "the memory targets are not judged")
    for note in notes:
        print("note:", note)
    return 0 if agree(rows) else 1


def agree(rows):
    """True when every run succeeded and gave its benchmark's Corvane answer."""
    fine = True
    for row in rows:
        base = find_row(rows, row.benchmark, CORVANE)
        if row.run.problem:
            fine = False
        elif base is not None and row.run.answer != base.answer:
            print(f"DISAGREE: {row.benchmark} / {row.label} printed {row.run.answer!r}, "
                  f"Corvane {base.answer!r}")
            fine = False
    return fine


def main(argv):
    try:
        return run(parse_arguments(argv))
    except BenchError as error:
        print(f"run.py: {error}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
