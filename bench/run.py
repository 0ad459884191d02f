#!/usr/bin/env python3
"""Times the Corvane benchmarks against tclsh, bash, python3, perl and lua5.4 doing the same work.

Each benchmark is a directory of bench/ holding NAME.cvs and the same work written for the
peers (NAME.tcl, NAME.sh, NAME.py, NAME.pl, NAME.lua; NAME_VARIANT.tcl and the like for a
second version, NAME_VARIANT.cvs for a second Corvane script). A file NAME/sizes lists sizes:
the benchmark then runs once for each, every contestant getting the size as its first
argument; a NAME/prepare.py makes the files that the benchmark reads, in the directory the
programs run in. The Corvane scripts are packed with cvpack into temporary programs; every
contestant runs several times, and the table shows the best wall time, the peak resident
memory (from one more, traced run: see peak_memory.py), and the ratios Corvane / peer.
When the Windows release build exists, the Corvane scripts also run as zorerc.exe (and the
long counting loop as zorer.exe) under Wine, in a second table. The Corvane script ends
with INFO of its result and every peer prints the same result: a run whose answer differs,
or that fails, makes the exit status 1. bench/README.md explains the benchmarks and the
choices behind them.
"""

import argparse
import math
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
BENCHMARKS = ("count", "count10m", "text", "append", "refs", "skip", "jumps", "insert",
              "run200", "lists", "insertfront", "sortedreads", "sortedbox", "ini", "registry",
              "filelist", "startup", "quotes")
STARTUP_BENCHMARK = "startup"
RUN_TIMEOUT_SECONDS = 300
CORVANE = "corvane"
TCLSH = "tclsh"

# The peers by script extension: the label shown and the interpreter names tried in order.
PEERS = {
    ".tcl": (TCLSH, ("tclsh8.6", "tclsh")),
    ".sh": ("bash", ("bash",)),
    ".py": ("python3", ("python3",)),
    ".pl": ("perl", ("perl",)),
    ".lua": ("lua5.4", ("lua5.4",)),
}

# The Windows runtimes under Wine: the console runtime runs every benchmark but these, the
# desktop runtime (under the end-to-end test driver, which closes its INFO box) only these.
ZORERC_EXE = "zorerc.exe"
ZORER_EXE = "zorer.exe"
NOT_UNDER_WINE = {"run200": "it starts the Linux program true"}
DESKTOP_BENCHMARKS = ("count10m", STARTUP_BENCHMARK)
WINE_SESSION_MARK = "CORVANE_BENCH_WINE_SESSION"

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
    read_answer: object  # the function that takes the result out of standard output
    under_wine: bool = False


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
        TCLSH: ([executable], "puts [info patchlevel]"),
        "bash": ([executable, "-c", 'echo "$BASH_VERSION"'], None),
        "python3": ([executable, "-c", "import platform; print(platform.python_version())"], None),
        "perl": ([executable, "-e", 'print substr($^V, 1), "\\n"'], None),
        "lua5.4": ([executable, "-e", "print((_VERSION:gsub('Lua ', '')))"], None),
        "wine": ([executable, "--version"], None),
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


@dataclass
class WineTools:
    console: Path  # zorerc.exe
    desktop: Path  # zorer.exe
    driver: Path  # the end-to-end test driver, which closes zorer.exe's boxes


def wine_tools(arguments, notes):
    """The Windows runtimes to run under Wine, or None (with a note why not)."""
    if arguments.no_wine:
        return None
    build = arguments.wine_build.resolve()
    tools = WineTools(build / "src" / ZORERC_EXE, build / "src" / ZORER_EXE,
                      build / "tests" / "e2e" / "e2e_driver.exe")
    missing = [str(path) for path in vars(tools).values() if not path.is_file()]
    if missing:
        notes.append("no figures under Wine: missing " + ", ".join(missing) +
                     " (scripts/build-release win32 builds them)")
        return None
    if shutil.which("wine") is None:
        notes.append("no figures under Wine: wine is not installed")
        return None
    return tools


def corvane_scripts(name, work_dir):
    """The benchmark's Corvane scripts: NAME.cvs and its variants, or the one script that its
    make_script.py writes into work_dir (for lines too long to keep in the repository)."""
    generator = BENCH_DIR / name / "make_script.py"
    if not generator.is_file():
        return benchmark_scripts(name, (".cvs",))
    script = work_dir / f"{name}.cvs"
    if not script.exists():
        subprocess.run([sys.executable, str(generator), str(script)], check=True, timeout=120)
    return [script]


def prepare_files(name, work_dir):
    """Makes the files that a benchmark reads, by its prepare.py, in work_dir."""
    preparer = BENCH_DIR / name / "prepare.py"
    if preparer.is_file():
        subprocess.run([sys.executable, str(preparer), str(work_dir)], check=True, timeout=120)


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


def driver_answer(stdout):
    """The text of the first box that the end-to-end test driver read from zorer.exe."""
    for line in stdout.splitlines():
        fields = line.split("\t")
        if len(fields) >= 3 and fields[0] == "box":
            return fields[2]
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
            run = measure_once(contestant.command, contestant.read_answer, work_dir)
            best[contestant.label] = add_run(so_far, run)
    for contestant in contestants:
        result = best[contestant.label]
        if not result.problem and not contestant.under_wine:
            result.max_rss_kib, result.problem = memory.measure(
                contestant.command, work_dir, result.max_rss_kib)
        yield contestant, result


def shown_label(label, name, script):
    """The label with the script's variant: count_global.tcl of count is "tclsh global"."""
    variant = script.stem[len(name):].lstrip("_")
    return f"{label} {variant}" if variant else label


def benchmark_scripts(name, suffixes):
    """The scripts of a benchmark with those extensions, the plain NAME.ext of each first."""
    scripts = [script for script in (BENCH_DIR / name).iterdir()
               if script.suffix in suffixes and script.stem.startswith(name)]
    scripts.sort(key=lambda script: (list(suffixes).index(script.suffix), script.stem))
    return scripts


def benchmark_sizes(name):
    """The sizes that a benchmark runs with (its sizes file), or [None] for one plain run."""
    sizes = BENCH_DIR / name / "sizes"
    return sizes.read_text().split() if sizes.is_file() else [None]


class Programs:
    """Packs each Corvane script of a benchmark once for every runtime that runs it."""

    def __init__(self, cvpack, runtime, wine, work_dir):
        self.cvpack, self.runtime, self.wine, self.work_dir = cvpack, runtime, wine, work_dir

    def packed(self, runtime, script, file_name):
        program = self.work_dir / file_name
        if not program.exists():
            pack(self.cvpack, runtime, script, program)
        return str(program)

    def contestants(self, name, script, arguments):
        """The runtimes that run the script: zorerc, and zorerc.exe and zorer.exe under Wine."""
        native = self.packed(self.runtime, script, script.stem)
        entries = [Contestant(shown_label(CORVANE, name, script), [native] + arguments,
                              corvane_answer)]
        if self.wine is None or name in NOT_UNDER_WINE:
            return entries
        console = self.packed(self.wine.console, script, f"{script.stem}.exe")
        entries.append(Contestant(shown_label(ZORERC_EXE, name, script),
                                  ["wine", console] + arguments, corvane_answer, True))
        if name in DESKTOP_BENCHMARKS:
            desktop = self.packed(self.wine.desktop, script, f"{script.stem}_desktop.exe")
            entries.append(Contestant(shown_label(ZORER_EXE, name, script),
                                      ["wine", str(self.wine.driver), desktop] + arguments,
                                      driver_answer, True))
        return entries


def contestants_of(name, size, programs, peers, notes):
    """The Corvane scripts first, then every peer script whose interpreter exists."""
    arguments = [size] if size else []
    entries = []
    for script in corvane_scripts(name, programs.work_dir):
        entries += programs.contestants(name, script, arguments)
    for script in benchmark_scripts(name, PEERS):
        label = PEERS[script.suffix][0]
        shown = shown_label(label, name, script)
        if peers.get(label) is None:
            notes.append(f"{name}: {shown} skipped, {label} is not installed")
            continue
        entries.append(Contestant(shown, [peers[label], str(script)] + arguments, peer_answer))
    return entries


# ---------------------------------------------------------------------------------------
# Reporting


@dataclass
class Row:
    benchmark: str  # the benchmark's name, and its size for a benchmark of several sizes
    label: str
    run: Measurement
    under_wine: bool = False


def ratio(numerator, denominator):
    return numerator / denominator if denominator > 0 else float("inf")


class TableStyle:
    """How the tables are printed: aligned columns, or Markdown tables (--markdown) that
    bench/README.md takes as they are."""
    markdown = False


def print_columns(table):
    if TableStyle.markdown:
        for index, line in enumerate(table):
            print("| " + " | ".join(line) + " |")
            if index == 0:
                print("|" + "---|" * len(line))
        return
    widths = [max(len(line[column]) for line in table) for column in range(len(table[0]))]
    for index, line in enumerate(table):
        print("  ".join(cell.ljust(width) for cell, width in zip(line, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))


def print_table(rows):
    """The native runs: Corvane's best time and memory divided by each other contestant's."""
    header = ("benchmark", "contestant", "best s", "peak RSS MiB", "time C/peer", "mem C/peer",
              "result")
    table = [header]
    for row in rows:
        if row.under_wine:
            continue
        base = find_row(rows, row.benchmark, CORVANE)
        if row.run.problem:
            table.append((row.benchmark, row.label, "-", "-", "-", "-",
                          "FAILED: " + row.run.problem))
            continue
        time_ratio = mem_ratio = "-"
        if row.label != CORVANE and base is not None:
            time_ratio = f"{ratio(base.seconds, row.run.seconds):.3f}"
            mem_ratio = f"{ratio(base.max_rss_kib, row.run.max_rss_kib):.3f}"
        table.append((row.benchmark, row.label, f"{row.run.seconds:.4f}",
                      f"{row.run.max_rss_kib / 1024:.1f}", time_ratio, mem_ratio, row.run.answer))
    print_columns(table)


def native_label(label):
    """The native Corvane row of a Windows runtime's row: "zorer.exe x" goes with "corvane x"."""
    return CORVANE + label.partition(" ")[1] + label.partition(" ")[2]


def print_wine_table(rows, wine_build):
    """The Windows runtimes under Wine beside the native runtime and tclsh."""
    header = ("benchmark", "runtime", "best s", "Wine/native", "Wine/tclsh", "result")
    table = [header]
    for row in rows:
        if not row.under_wine:
            continue
        if row.run.problem:
            table.append((row.benchmark, row.label, "-", "-", "-", "FAILED: " + row.run.problem))
            continue
        native = find_row(rows, row.benchmark, native_label(row.label))
        tclsh = find_row(rows, row.benchmark, TCLSH)
        table.append((row.benchmark, row.label, f"{row.run.seconds:.4f}",
                      f"{ratio(row.run.seconds, native.seconds):.3f}" if native else "-",
                      f"{ratio(row.run.seconds, tclsh.seconds):.3f}" if tclsh else "-",
                      row.run.answer))
    if len(table) > 1:
        print(f"\nUnder Wine ({wine_build}; zorer.exe runs under the end-to-end test driver):")
        print_columns(table)


def find_row(rows, benchmark, label):
    for row in rows:
        if row.benchmark == benchmark and row.label == label and not row.run.problem:
            return row.run
    return None


@dataclass
class Target:
    description: str
    measured: tuple  # (benchmark, label) of the row judged
    against: tuple  # (benchmark, label) of the row it is divided by; None: seconds
    limit: float
    strictly_below: bool = False
    # Both times less the same runtime's start-up benchmark: the work alone, without the
    # start of the programs (and of the test driver that runs zorer.exe).
    net_of_startup: bool = False


TARGETS = (
    Target("count: at most 0.5 of tclsh in a proc", ("count", CORVANE), ("count", TCLSH), 0.5),
    Target("count: faster than perl", ("count", CORVANE), ("count", "perl"), 1.0, True),
    Target("count: at most 1.0 of tclsh's idiomatic loop", ("count", CORVANE),
           ("count", TCLSH + " idiom"), 1.0),
    Target("count greater: at most 1.0 of tclsh's idiomatic loop", ("count", CORVANE + " greater"),
           ("count", TCLSH + " idiom"), 1.0),
    Target("count: faster than perl's idiomatic loop (the stretch)", ("count", CORVANE),
           ("count", "perl idiom"), 1.0, True),
    Target("count: at least 10x faster than bash", ("count", CORVANE), ("count", "bash"), 0.1),
    Target("text: at most 0.5 of tclsh", ("text", CORVANE), ("text", TCLSH), 0.5),
    Target("append 1000000: at most 0.05 s", ("append 1000000", CORVANE), None, 0.05),
    Target("append: 1000000 / 100000 at most 12 (linear: 10, quadratic: 100)",
           ("append 1000000", CORVANE), ("append 100000", CORVANE), 12),
    Target("insert: 200,000 INSERTs at the front at most 10x 200,000 ADDs",
           ("insert", CORVANE), ("insert", CORVANE + " add"), 10),
    Target("skip: a skipped block of 1,000 lines / one of 1 line at most 1.1",
           ("skip", CORVANE), ("skip", CORVANE + " short"), 1.1),
    Target("jumps: with 1,000 more labels / without at most 1.1",
           ("jumps", CORVANE + " labels"), ("jumps", CORVANE), 1.1),
    Target("count10m: zorerc.exe under Wine at most 0.9 of tclsh", ("count10m", ZORERC_EXE),
           ("count10m", TCLSH), 0.9),
    Target("ini 10000: at most 0.5 of perl's profile reader and writer", ("ini 10000", CORVANE),
           ("ini 10000", "perl"), 0.5),
    Target("registry 10000: at most 1.0 of tclsh with SQLite", ("registry 10000", CORVANE),
           ("registry 10000", TCLSH), 1.0),
    Target("insertfront: 4,000,000 / 2,000,000 at most 2.2 (n log n: 2.1, quadratic: 4)",
           ("insertfront 4000000", CORVANE), ("insertfront 2000000", CORVANE), 2.2),
    Target("sortedreads: 1,000,000 / 500,000 at most 2.2",
           ("sortedreads 1000000", CORVANE), ("sortedreads 500000", CORVANE), 2.2),
    Target("sortedbox: 100,000 / 50,000 at most 2.2",
           ("sortedbox 100000", CORVANE), ("sortedbox 50000", CORVANE), 2.2),
    Target("count10m: zorer.exe / zorerc.exe under Wine at most 1.3 (less start-up)",
           ("count10m", ZORER_EXE), ("count10m", ZORERC_EXE), 1.3, net_of_startup=True),
    Target("startup: no slower than tclsh", ("startup", CORVANE), ("startup", TCLSH), 1.0),
)


def memory_targets(rows):
    """Corvane's peak memory no larger than tclsh's, on every benchmark that tclsh runs."""
    benchmarks = dict.fromkeys(row.benchmark for row in rows if row.label == TCLSH)
    return [Target(f"{benchmark}: peak memory no larger than tclsh", (benchmark, CORVANE),
                   (benchmark, TCLSH), 1.0) for benchmark in benchmarks]


def judged_seconds(rows, benchmark, label, net_of_startup):
    """The best time of a row, less its runtime's start-up time if asked; None if missing."""
    run = find_row(rows, benchmark, label)
    if run is None or not net_of_startup:
        return run.seconds if run else None
    startup = find_row(rows, STARTUP_BENCHMARK, label)
    return run.seconds - startup.seconds if startup else None


def target_lines(rows, judge_memory):
    """Each target that the rows allow to judge: (description, value, limit, met)."""
    for target in TARGETS:
        ours = judged_seconds(rows, *target.measured, target.net_of_startup)
        theirs = (judged_seconds(rows, *target.against, target.net_of_startup)
                  if target.against else 1.0)
        if ours is None or theirs is None:
            continue
        value = ratio(ours, theirs)
        met = value < target.limit if target.strictly_below else value <= target.limit
        yield target.description, value, target.limit, met
    for target in memory_targets(rows) if judge_memory else ():
        ours, theirs = find_row(rows, *target.measured), find_row(rows, *target.against)
        if ours is not None and theirs is not None:
            value = ratio(ours.max_rss_kib, theirs.max_rss_kib)
            yield target.description, value, target.limit, value <= target.limit


def print_targets(rows, judge_memory):
    lines = list(target_lines(rows, judge_memory))
    if not lines:
        return
    print("\nTargets (ratios of best times, Corvane / peer, unless the line says otherwise):")
    table = [("target", "figure", "limit", "verdict")]
    for description, value, limit, met in lines:
        verdict = "met" if met else f"MISSED by {value / limit:.2f}x"
        table.append((description, f"{value:.3f}", f"{limit:g}", verdict))
    print_columns(table)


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
    parser.add_argument("--wine-build", type=Path, default=REPO_DIR / "build" / "win32-release",
                        help="Windows build directory holding src/zorerc.exe, src/zorer.exe "
                             "and tests/e2e/e2e_driver.exe (default: build/win32-release, "
                             "made by scripts/build-release win32)")
    parser.add_argument("--no-wine", action="store_true",
                        help="time the native runtime only")
    parser.add_argument("--repeat", type=int, default=3, metavar="N",
                        help="runs per contestant; the best time counts (default 3)")
    parser.add_argument("--startup-repeat", type=int, default=20, metavar="N",
                        help="runs per contestant of the start-up benchmark (default 20)")
    parser.add_argument("--quick", action="store_true",
                        help="run every contestant once (a smoke test)")
    parser.add_argument("--markdown", action="store_true",
                        help="print the tables as Markdown tables, for bench/README.md")
    arguments = parser.parse_args(argv)
    unknown = [name for name in arguments.benchmarks if name not in BENCHMARKS]
    if unknown:
        parser.error("unknown benchmark " + ", ".join(unknown))
    if arguments.repeat < 1 or arguments.startup_repeat < 1:
        parser.error("repeat counts must be at least 1")
    return arguments


def print_machine(peers, wine):
    print(f"Machine: {platform.machine()}, {os.cpu_count()} cores, {platform.platform()}")
    for label, executable in peers.items():
        if executable:
            print(f"  {label}: {executable} {peer_version(label, executable)}")
    if wine is not None:
        print(f"  wine: {peer_version('wine', shutil.which('wine'))}")
    print()


def run(arguments):
    TableStyle.markdown = arguments.markdown
    cvpack, runtime = corvane_tools(arguments.build.resolve())
    peers = find_peers()
    notes, rows = [], []
    wine = wine_tools(arguments, notes)
    print_machine(peers, wine)
    memory = MemoryProbe()
    with tempfile.TemporaryDirectory(prefix="corvane-bench-") as work:
        work_dir = Path(work)
        # The registry and the INI files of plain names live in the configuration folder:
        # the benchmarks' own, not the user's.
        RUN_ENVIRONMENT["XDG_CONFIG_HOME"] = str(work_dir / "config")
        programs = Programs(cvpack, runtime, wine, work_dir)
        for name in arguments.benchmarks or BENCHMARKS:
            repeat = arguments.startup_repeat if name == STARTUP_BENCHMARK else arguments.repeat
            if arguments.quick:
                repeat = 1
            prepare_files(name, work_dir)
            if wine is not None and name in NOT_UNDER_WINE:
                notes.append(f"{name}: not run under Wine: {NOT_UNDER_WINE[name]}")
            for size in benchmark_sizes(name):
                shown = f"{name} {size}" if size else name
                contestants = contestants_of(name, size, programs, peers, notes)
                for contestant, result in measure_all(shown, contestants, repeat, work_dir,
                                                      memory):
                    rows.append(Row(shown, contestant.label, result, contestant.under_wine))
    print_table(rows)
    print_growth(rows)
    print_wine_table(rows, arguments.wine_build)
    print_targets(rows, judge_memory=not memory.fallback_reason)
    if memory.fallback_reason:
        own = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
        notes.append(f"peak memory is wait4's max RSS ({memory.fallback_reason}): it includes "
                     f"the runner's own {own:.1f} MiB, so small programs all look alike and "
                     "the memory targets are not judged")
    for note in dict.fromkeys(notes):
        print("note:", note)
    return 0 if agree(rows) else 1


def print_growth(rows):
    """For each benchmark of several sizes, how Corvane's time grows from one size to the next:
    the exponent e of time ~ size^e (1 for linear work, 2 for quadratic)."""
    runs = {}
    for row in rows:
        name, _, size = row.benchmark.partition(" ")
        if size and row.label == CORVANE and not row.under_wine and not row.run.problem:
            runs.setdefault(name, []).append((int(size), row.run.seconds))
    for name, sizes in runs.items():
        steps = [f"{math.log(t2 / t1) / math.log(n2 / n1):.2f} from {n1} to {n2}"
                 for (n1, t1), (n2, t2) in zip(sizes, sizes[1:]) if t1 > 0 and n2 != n1]
        if steps:
            print(f"growth of {name}: exponent " + ", ".join(steps))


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


def run_in_wine_session(argv, wine_build):
    """Runs this program again inside scripts/wine-session: a Wine prefix of the Windows
    build, a private X display for zorer.exe's windows and one Wine server for all runs."""
    session = 'build="$1"; shift; source scripts/wine-session; "$@"; status=$?; exit $status'
    command = ["bash", "-c", session, "bash", str(wine_build.resolve()), sys.executable,
               str(Path(__file__).resolve()), *argv]
    environment = {**os.environ, WINE_SESSION_MARK: "1"}
    return subprocess.run(command, cwd=REPO_DIR, env=environment).returncode


def main(argv):
    try:
        arguments = parse_arguments(argv)
        if os.environ.get(WINE_SESSION_MARK) is None and wine_tools(arguments, []) is not None:
            return run_in_wine_session(argv, arguments.wine_build)
        return run(arguments)
    except BenchError as error:
        print(f"run.py: {error}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
