#!/usr/bin/env python3
"""Runs script cases against the console runtime and compares their transcripts.

A case file holds a script followed by sections ("---- args", "---- stdin", "---- stdout",
"---- stdout windows", "---- stdout gui", "---- stdout qt", "---- stderr", "---- exit", "---- program",
"---- invoke", "---- platform", "---- script", "---- alone", "---- console only", "---- stdin open",
"---- window manager", "---- file NAME", "---- fifo NAME", "---- env"); docs/testing-scripts.md describes the format. Each case is
packed with cvpack into a fresh temporary directory, run there, and its standard output,
standard error and exit status are compared with the expectation.

With --gui the runtime is a desktop runtime in its parity mode (docs/parity-mode.md): zorer.exe
under Wine, or zorer under Xvfb; every case with dialog actions or boxes runs against the
real windows.
"""

import argparse
import concurrent.futures
import contextlib
import difflib
import os
import pty
import queue
import shlex
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path, PurePath

import qt_sessions
import wine_sessions

TIMEOUT_SECONDS = 30
# Cases run in the C locale, so that number formats do not follow the developer's settings,
# and untraced unless they ask for it.
CASE_ENVIRONMENT = {**{name: value for name, value in os.environ.items()
                       if name != "CORVANE_TRACE"},
                    "LC_ALL": "C", "ZORERC_CLOCK": "virtual"}
SECTION_PREFIX = b"---- "
ONE_LINE_SECTIONS = {"args", "exit", "program", "invoke", "platform", "script", "alone",
                     "console only", "stdin open", "window manager", "codepage"}
MULTI_LINE_SECTIONS = {"stdin", "stdout", "stderr", "stdout windows", "stdout gui", "stdout qt",
                       "env"}
FILE_SECTION = "file "  # "---- file NAME": a file made in the case's directory
FIFO_SECTION = "fifo "  # "---- fifo NAME": a FIFO made there, which nothing reads
# The last-write time of those files, local time, so that dates in transcripts never change.
FILE_TIME = (2020, 1, 2, 13, 14, 16, 0, 0, -1)
# The lines of the transcript that a box or the dialog writes, and the scripted user's actions.
BOX_LINES = (b"box\t", b"input\t", b"filedlg\t", b"dirdlg\t", b"popup\t", b"dialog\t")
ACTIONS = (b"press", b"type", b"check", b"choose", b"pick", b"menu", b"click", b"focus", b"icon",
           b"close", b"drop", b"dump", b"sleep")
PLATFORMS = ("linux", "windows")


class CaseError(Exception):
    """A case file that cannot be run as written."""


@dataclass
class Case:
    path: Path
    name: str
    script: list = field(default_factory=list)  # lines as bytes, without line ends
    args: str = ""
    stdin: bytes = b""
    stdout: bytes = b""
    stderr: list = field(default_factory=list)  # substrings as bytes
    exit_status: int = 0
    program: str = ""
    invoke: str = "compiled"
    platform: str = ""  # the only platform the case runs on; empty for every platform
    windows_stdout: bytes = None  # the expected standard output on Windows, when it differs
    gui_stdout: bytes = None  # the expected standard output of zorer.exe's windows, when it differs
    qt_stdout: bytes = None  # the expected standard output of zorer's windows, when it differs
    alone: bool = False  # runs when no other case runs (it uses something all programs share)
    console_only: bool = False  # about the console runtime itself: the parity runs skip it
    window_manager: bool = False  # zorer's windows are managed by a window manager (openbox)
    code_page: str = ""  # cvpack's --codepage for the script, or its default
    stdin_open: str = ""  # "pipe" or "terminal": standard input stays open, on the real clock
    files: list = field(default_factory=list)  # (relative path, contents) made before the run
    fifos: list = field(default_factory=list)  # relative paths of FIFOs made before the run
    env: dict = field(default_factory=dict)  # environment variables the run gets besides


# ---------------------------------------------------------------------------------------
# Reading case files


def split_lines(data):
    lines = data.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    return lines


def section_name(line):
    if not line.startswith(SECTION_PREFIX):
        return None
    return line[len(SECTION_PREFIX):].strip().decode("latin-1")


def read_case(path, name):
    case = Case(path=path, name=name)
    lines = split_lines(path.read_bytes())
    index = 0
    while index < len(lines) and section_name(lines[index]) is None:
        case.script.append(lines[index])
        index += 1
    while index < len(lines):
        name_of_section = section_name(lines[index])
        body = []
        index += 1
        while index < len(lines) and section_name(lines[index]) is None:
            body.append(lines[index])
            index += 1
        apply_section(case, name_of_section, body)
    if case.stdin_open == "terminal" and case.stdin:
        raise CaseError("standard input that is a terminal takes no stdin lines")
    return case


def read_script_file(case, relative_path):
    """Takes the script from a file beside the case, so that a case can drive a program
    kept elsewhere (an example) without a copy of it."""
    if case.script:
        raise CaseError("a case with a script section holds no script lines of its own")
    script_path = case.path.parent / relative_path
    try:
        case.script = split_lines(script_path.read_bytes())
    except OSError as error:
        raise CaseError(f"cannot read the script {relative_path}: {error.strerror}") from None


def case_file_path(name):
    """The path of a "---- file" section: relative, and inside the case's directory; the
    bytes of the name in the case file are the bytes of the file's name."""
    path = PurePath(os.fsdecode(name.encode("latin-1")))
    if not name or path.is_absolute() or ".." in path.parts or ":" in name:
        raise CaseError(f"the file '{name}' must be a relative path inside the case's directory")
    return path


def apply_section(case, name, body):
    if name in ONE_LINE_SECTIONS:
        if len(body) > 1 and any(line.strip() for line in body[1:]):
            raise CaseError(f"section '{name}' takes exactly one line")
        value = body[0].decode("latin-1") if body else ""
        if name == "args":
            case.args = value
        elif name == "exit":
            try:
                case.exit_status = int(value.strip())
            except ValueError:
                raise CaseError(f"exit status '{value}' is not a number") from None
        elif name == "program":
            case.program = value.strip()
        elif name == "script":
            read_script_file(case, value.strip())
        elif name == "alone":
            case.alone = True
        elif name == "console only":
            case.console_only = True
        elif name == "window manager":
            case.window_manager = True
        elif name == "codepage":
            if not value.strip().isdigit():
                raise CaseError(f"codepage takes a code page number, not '{value}'")
            case.code_page = value.strip()
        elif name == "stdin open":
            if value.strip() not in ("", "pipe", "terminal"):
                raise CaseError(f"stdin open takes 'pipe' or 'terminal', not '{value}'")
            case.stdin_open = value.strip() or "pipe"
        elif name == "platform":
            if value.strip() not in PLATFORMS:
                raise CaseError(f"platform must be 'linux' or 'windows', not '{value}'")
            case.platform = value.strip()
        else:
            if value.strip() not in ("compiled", "runtime"):
                raise CaseError(f"invoke must be 'compiled' or 'runtime', not '{value}'")
            case.invoke = value.strip()
    elif name.startswith(FILE_SECTION):
        case.files.append((case_file_path(name[len(FILE_SECTION):].strip()),
                           b"".join(line + b"\n" for line in body)))
    elif name.startswith(FIFO_SECTION):
        if any(line.strip() for line in body):
            raise CaseError(f"section '{name}' takes no lines")
        case.fifos.append(case_file_path(name[len(FIFO_SECTION):].strip()))
    elif name in MULTI_LINE_SECTIONS:
        if name == "stdin":
            case.stdin = b"".join(line + b"\n" for line in body)
        elif name == "stdout":
            case.stdout = b"".join(line + b"\n" for line in body)
        elif name == "stdout windows":
            case.windows_stdout = b"".join(line + b"\n" for line in body)
        elif name == "stdout gui":
            case.gui_stdout = b"".join(line + b"\n" for line in body)
        elif name == "stdout qt":
            case.qt_stdout = b"".join(line + b"\n" for line in body)
        elif name == "env":
            for line in filter(None, body):
                variable, equals, value = line.decode("latin-1").partition("=")
                if not equals or not variable:
                    raise CaseError(f"env line '{line.decode('latin-1')}' is not NAME=VALUE")
                case.env[variable] = value
        else:
            case.stderr = [line for line in body if line]
    else:
        raise CaseError(f"unknown section '{name}'")


# ---------------------------------------------------------------------------------------
# The platform the runtime runs on


class NativeTarget:
    """Runs the runtime directly; paths are seen by the runtime as they are here."""

    environment = {}
    gui = False

    @staticmethod
    def runs(case):
        return True

    def expected_stdout(self, case):
        """The standard output the case expects of this runtime."""
        if self.windows and case.windows_stdout is not None:
            return case.windows_stdout
        return case.stdout

    @staticmethod
    def own_diagnostic(text):
        """An expected standard-error text as this runtime writes it."""
        return text

    @contextlib.contextmanager
    def lanes(self, count, managed=False):
        """Where cases run side by side: a queue of environments, each used by one case at a
        time; managed asks for desktops with a window manager, where the target has one."""
        lanes = queue.Queue()
        for _ in range(count):
            lanes.put({})
        yield lanes

    def __init__(self, runtime):
        self.runtime = Path(runtime).resolve()
        self.windows = self.runtime.suffix.lower() == ".exe"

    @property
    def platform(self):
        return "windows" if self.windows else "linux"

    def program_file_name(self, name):
        """A Windows program needs its extension: a name without one gets ".exe"."""
        return name + ".exe" if self.windows and not PurePath(name).suffix else name

    def visible_path(self, path):
        return str(path)

    def visible_dir(self, directory):
        return str(directory) + os.sep

    def command(self, executable, args):
        return [str(executable)] + args


class WineTarget(NativeTarget):
    """Runs Windows programs (the runtime, cvpack.exe and the packed programs) through Wine;
    paths are seen by them as Wine's Z: drive shows them."""

    def __init__(self, runtime):
        super().__init__(runtime)
        self.windows = True

    def visible_path(self, path):
        return "Z:" + str(path).replace("/", "\\")

    def visible_dir(self, directory):
        return self.visible_path(directory) + "\\"

    def command(self, executable, args):
        return ["wine", str(executable)] + args


class ParityMode:
    """What the parity mode of both desktop runtimes shares: the scripted user acts on the
    real windows and answers the real boxes. Only cases with boxes or dialog actions run; the
    others count as skipped."""

    environment = {"ZORER_SCRIPTED_USER": "1"}
    gui = True

    @staticmethod
    def runs(case):
        if case.console_only:
            return False
        expected = (case.stdout + (case.windows_stdout or b"") + (case.gui_stdout or b"") +
                    (case.qt_stdout or b""))
        return any(line.startswith(BOX_LINES) for line in split_lines(expected)) or \
            any(line.split(b" ")[0].lower() in ACTIONS for line in split_lines(case.stdin))

    @staticmethod
    def own_diagnostic(text):
        """zorer and zorer.exe write their diagnostics under their own name."""
        return b"zorer: " + text[len(b"zorerc: "):] if text.startswith(b"zorerc: ") else text


class GuiTarget(ParityMode, WineTarget):
    """Runs zorer.exe (or a program packed from it) in its parity mode under Wine."""

    def expected_stdout(self, case):
        return case.gui_stdout if case.gui_stdout is not None else \
            super().expected_stdout(case)

    def lanes(self, count, managed=False):
        """Each lane is a Wine session of its own, so that windows side by side never take
        each other's focus or keys. Wine draws its windows' frames itself: managed is
        not needed."""
        return wine_sessions.session_pool(count)


class QtTarget(ParityMode, NativeTarget):
    """Runs zorer (or a program packed from it) in its parity mode under Xvfb."""

    def expected_stdout(self, case):
        return case.qt_stdout if case.qt_stdout is not None else super().expected_stdout(case)

    def lanes(self, count, managed=False):
        """Each lane is a desktop session of its own, so that windows side by side never take
        each other's focus; managed sessions run the openbox window manager."""
        return qt_sessions.session_pool(count, managed)


# ---------------------------------------------------------------------------------------
# Running one case


@dataclass
class Outcome:
    case: Case
    problems: list = field(default_factory=list)
    skipped: bool = False

    @property
    def passed(self):
        return not self.problems and not self.skipped


def substitute(text, placeholders):
    for key, value in placeholders.items():
        text = text.replace(key, value)
    return text


# The script text is kept beside the program under this name. Being a plain text with no
# attached script, it also serves cases that give the runtime a program file without one.
SCRIPT_FILE_NAME = "script.exe"


def pack(cvpack, target, script_lines, code_page, program_path, work_dir, environment):
    script_file = work_dir / SCRIPT_FILE_NAME
    script_file.write_bytes(b"".join(line + b"\n" for line in script_lines))
    program_path.parent.mkdir(parents=True, exist_ok=True)
    tool = target if cvpack.suffix.lower() == ".exe" else NativeTarget(cvpack)
    result = subprocess.run(
        tool.command(cvpack, ["build", tool.visible_path(script_file), "-o",
                              tool.visible_path(program_path), "--runtime",
                              tool.visible_path(target.runtime)]
                     + (["--codepage", code_page] if code_page else [])),
        capture_output=True, env=environment, timeout=TIMEOUT_SECONDS)
    if result.returncode != 0:
        raise CaseError("cvpack failed: " + result.stderr.decode("latin-1").strip())


def control_places(transcript):
    """The kind, name, place and size of each control line of a dump."""
    return [line.split(b"\t")[1:5] for line in split_lines(transcript)
            if line.startswith(b"control\t")]


def geometry_disagreements(case):
    """The controls whose places and sizes the expectations of zorer.exe and zorer give
    differently: the same DIALOG CREATE gives the same rectangles in both windows. Only the
    width of a label differs, which each window measures in its own font. A case that runs
    on one platform only has nothing to hold against."""
    windows = case.gui_stdout if case.gui_stdout is not None else \
        case.windows_stdout if case.windows_stdout is not None else case.stdout
    linux = case.qt_stdout if case.qt_stdout is not None else case.stdout
    problems = []
    for one, other in zip(control_places(windows), control_places(linux)):
        same_label = one[0] == b"TEXT" and one[2] == other[2] and \
            one[3].split(b"x")[1] == other[3].split(b"x")[1]
        if one != other and not same_label:
            problems.append(f"the control {one[1].decode('latin-1')} lies at "
                            f"{b' '.join(one[2:]).decode()} in zorer.exe but at "
                            f"{b' '.join(other[2:]).decode()} in zorer")
    return problems


def run_case(case, cvpack, target, lane):
    outcome = Outcome(case)
    if (case.platform and case.platform != target.platform) or not target.runs(case):
        outcome.skipped = True
        return outcome
    if target.gui and not case.platform:
        outcome.problems += geometry_disagreements(case)
    with tempfile.TemporaryDirectory(prefix="corvane-case-") as temp:
        work_dir = Path(temp).resolve()
        program_path = work_dir / target.program_file_name(case.program or case.path.stem)
        placeholders = {"{program}": target.visible_path(program_path),
                        "{dir}": target.visible_dir(program_path.parent)}
        environment = {**CASE_ENVIRONMENT, **target.environment, **lane, **case.env,
                       "XDG_CONFIG_HOME": str(work_dir / "config")}
        try:
            for name, contents in case.files:
                (work_dir / name).parent.mkdir(parents=True, exist_ok=True)
                (work_dir / name).write_bytes(contents)
                moment = time.mktime(FILE_TIME)
                os.utime(work_dir / name, (moment, moment))
            for name in case.fifos:
                os.mkfifo(work_dir / name)
            if case.script or case.invoke == "compiled":
                pack(cvpack, target, case.script, case.code_page, program_path, work_dir,
                     environment)
            args = [substitute(arg, placeholders) for arg in shlex.split(case.args)]
            executable = program_path if case.invoke == "compiled" else target.runtime
            with standard_input(case, environment) as stdin:
                result = subprocess.run(target.command(executable, args), **stdin,
                                        capture_output=True, cwd=work_dir, env=environment,
                                        timeout=TIMEOUT_SECONDS)
        except CaseError as error:
            outcome.problems.append(str(error))
            return outcome
        except subprocess.TimeoutExpired:
            outcome.problems.append(f"timed out after {TIMEOUT_SECONDS} s")
            return outcome
        except (OSError, ValueError) as error:
            outcome.problems.append(f"could not run: {error}")
            return outcome
    compare(outcome, result, placeholders, target)
    return outcome


@contextlib.contextmanager
def standard_input(case, environment):
    """The run's standard input: the case's lines, then the end of input; or, for a case
    marked "stdin open", the lines and then an input that stays open and silent until the
    run is over, on the real clock (the virtual one would wait for the user's next line):
    a pipe, or with "terminal" a pseudo-terminal (which takes no lines)."""
    if not case.stdin_open:
        yield {"input": case.stdin}
        return
    environment.pop("ZORERC_CLOCK", None)
    if case.stdin_open == "pipe":
        read_end, write_end = os.pipe()
        os.write(write_end, case.stdin)
        try:
            yield {"stdin": read_end}
        finally:
            os.close(read_end)
            os.close(write_end)
        return
    # The program's end of a pseudo-terminal is its standard input; nothing is typed (under
    # Wine, keys typed before its console is ready may be lost). What the program writes to
    # the terminal is read away, so that it never fills up, until the program's end closes.
    controller, terminal = pty.openpty()
    drain = threading.Thread(target=read_until_closed, args=(controller,), daemon=True)
    drain.start()
    try:
        yield {"stdin": terminal}
    finally:
        os.close(terminal)
        drain.join(TIMEOUT_SECONDS)
        if not drain.is_alive():
            os.close(controller)


def read_until_closed(descriptor):
    try:
        while os.read(descriptor, 4096):
            pass
    except OSError:
        pass


def escape_transcript(text):
    """Escapes a text the way the console runtime writes captions and texts."""
    out = []
    for byte in text.encode("latin-1"):
        if byte == 0x5C:
            out.append("\\\\")
        elif byte == 13:
            out.append("\\r")
        elif byte == 10:
            out.append("\\n")
        elif byte == 9:
            out.append("\\t")
        elif byte < 32 or byte == 127:
            out.append(f"\\x{byte:02X}")
        else:
            out.append(chr(byte))
    return "".join(out)


def compare(outcome, result, placeholders, target):
    """Checks one run; placeholders in stdout stand for the paths as the transcript escapes them."""
    case = outcome.case
    in_transcript = {key: escape_transcript(value) for key, value in placeholders.items()}
    stdout = target.expected_stdout(case)
    expected = substitute(stdout.decode("latin-1"), in_transcript).encode("latin-1")
    if result.stdout != expected:
        outcome.problems.append("stdout differs (- expected, + actual):")
        outcome.problems.extend(stdout_diff(expected, result.stdout))
    for wanted in case.stderr:
        wanted = substitute(wanted.decode("latin-1"), placeholders).encode("latin-1")
        wanted = target.own_diagnostic(wanted)
        if wanted not in result.stderr:
            outcome.problems.append(f"stderr lacks: {visible(wanted)}")
    if result.returncode != case.exit_status:
        outcome.problems.append(f"exit status {result.returncode}, expected {case.exit_status}")
    if outcome.problems and result.stderr:
        outcome.problems.append("stderr was:")
        outcome.problems.extend("  " + visible(line) for line in split_lines(result.stderr))


def visible(data):
    """Shows a byte string with tabs, control bytes and non-ASCII bytes made visible."""
    out = []
    for byte in data:
        if byte == 9:
            out.append("<TAB>")
        elif byte < 32 or byte >= 127:
            out.append(f"<{byte:02X}>")
        else:
            out.append(chr(byte))
    return "".join(out)


def stdout_diff(expected, actual):
    lines = difflib.unified_diff(
        [visible(line) for line in split_lines(expected)],
        [visible(line) for line in split_lines(actual)],
        lineterm="", n=2)
    diff = [line for line in lines if not line.startswith(("---", "+++"))]
    if actual and not actual.endswith(b"\n"):
        diff.append("(the actual output does not end with a line feed)")
    return ["  " + line for line in diff]


# ---------------------------------------------------------------------------------------
# Command line


def find_cases(directories, text_filter):
    cases = []
    for directory in directories:
        root = Path(directory)
        for path in sorted(root.rglob("*.case")):
            name = path.relative_to(root).as_posix()
            if text_filter is None or text_filter in name:
                cases.append((path, name))
    return cases


def load_case(path, name):
    """The case, or the outcome of a case file that cannot be run."""
    try:
        return read_case(path, name)
    except CaseError as error:
        return Outcome(Case(path=path, name=name), [f"bad case file: {error}"])


def add_runner_options(parser):
    """The options of every runner of cases: the tools, the platform and the parallelism."""
    parser.add_argument("--cvpack", required=True, help="the packaging tool")
    parser.add_argument("--runtime", required=True,
                        help="the console runtime zorerc (with --gui: zorer.exe or zorer)")
    parser.add_argument("--wine", action="store_true",
                        help="run the Windows runtime (and cvpack.exe) through Wine")
    parser.add_argument("--gui", action="store_true",
                        help="run a desktop runtime in its parity mode, zorer.exe through Wine "
                             "or zorer under Xvfb: the cases with boxes or dialog actions "
                             "against the real windows")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--filter", help="run only cases whose path contains this text")


def target_of(options):
    """The platform the options name: with --gui, a Windows runtime (.exe) runs under Wine
    and a Linux one natively."""
    if options.gui:
        return (GuiTarget if options.runtime.lower().endswith(".exe") else QtTarget)(
            options.runtime)
    return (WineTarget if options.wine else NativeTarget)(options.runtime)


def run_in_lane(case, cvpack, target, lanes):
    lane = lanes.get()
    try:
        return run_case(case, cvpack, target, lane)
    finally:
        lanes.put(lane)


def run_and_report(loaded, options):
    """Runs the loaded cases (and reports the case files that could not be loaded); prints
    one block per failure and a summary line. Returns the exit status."""
    target = target_of(options)
    cvpack = Path(options.cvpack).resolve()
    outcomes = [item for item in loaded if isinstance(item, Outcome)]
    cases = [item for item in loaded if isinstance(item, Case)]
    jobs = max(1, options.jobs)
    managed = [case for case in cases if case.window_manager]
    cases = [case for case in cases if not case.window_manager]
    with target.lanes(jobs) as lanes:
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            outcomes += pool.map(lambda case: run_in_lane(case, cvpack, target, lanes),
                                 [case for case in cases if not case.alone])
        # Cases that use what every program shares (the desktop's clipboard, the keyboard
        # focus) run one at a time.
        outcomes += [run_in_lane(case, cvpack, target, lanes) for case in cases if case.alone]
    if managed:
        with target.lanes(1, managed=True) as lanes:
            outcomes += [run_in_lane(case, cvpack, target, lanes) for case in managed]

    skipped = [outcome for outcome in outcomes if outcome.skipped]
    failed = [outcome for outcome in outcomes if not outcome.passed and not outcome.skipped]
    for outcome in failed:
        print(f"FAIL {outcome.case.name}")
        for problem in outcome.problems:
            print("  " + problem)
    print(f"{len(outcomes) - len(failed) - len(skipped)} passed, {len(failed)} failed, "
          f"{len(skipped)} skipped")
    if not loaded:
        print("no cases found", file=sys.stderr)
        return 1
    return 0 if not failed else 1


def main():
    parser = argparse.ArgumentParser(description="Runs Corvane script cases.")
    add_runner_options(parser)
    parser.add_argument("directories", nargs="+", metavar="DIR")
    options = parser.parse_args()
    found = find_cases(options.directories, options.filter)
    return run_and_report([load_case(path, name) for path, name in found], options)


if __name__ == "__main__":
    sys.exit(main())
