#!/usr/bin/env python3
"""Tests of the cvpack command line: check and its exit statuses, build with and without
--strict, code pages, extract --utf8, the messages cvpack writes, and where it finds the
console runtime (beside it as installed, or in the build tree).

    cli_test.py --build BUILD_DIR [--wine]

BUILD_DIR is a build tree of the native or (with --wine) the win32 preset.
"""

import argparse
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
import run_cases  # noqa: E402  (the runner's way of reaching Windows programs through Wine)

FAILURES = []


def expect(condition, what):
    if not condition:
        FAILURES.append(what)


class Tool:
    def __init__(self, build, wine):
        suffix = ".exe" if wine else ""
        self.cvpack = build / "tools" / "cvpack" / ("cvpack" + suffix)
        self.runtime = build / "src" / ("zorerc" + suffix)
        self.target = (run_cases.WineTarget if wine else run_cases.NativeTarget)(self.runtime)

    def path(self, path):
        return self.target.visible_path(path)

    def run(self, *args, executable=None):
        command = self.target.command(executable or self.cvpack, list(args))
        result = subprocess.run(command, capture_output=True, timeout=120,
                                env={**os.environ, "LC_ALL": "C"})
        return result.returncode, result.stdout.replace(b"\r\n", b"\n"), \
            result.stderr.replace(b"\r\n", b"\n")


def write(directory, name, data):
    path = directory / name
    path.write_bytes(data)
    return path


def test_check(tool, work):
    clean = write(work, "clean.cvs", b"INFO hello\n")
    warned = write(work, "warned.cvs", b"INFO Hello, world\n")
    wrong = write(work, "wrong.cvs", b"INFOO x\nGOTO nowhere\n")
    status, out, err = tool.run("check", tool.path(clean))
    expect((status, out, err) == (0, b"", b""), f"check of a clean script: {status} {out} {err}")
    status, out, _ = tool.run("check", tool.path(warned))
    expect(status == 0 and out.startswith(tool.path(warned).encode() + b":1:11: warning: "),
           f"check of a script with a warning: {status} {out}")
    missing = work / "missing.cvs"
    status, out, err = tool.run("check", tool.path(wrong), tool.path(missing), tool.path(clean))
    lines = out.splitlines()
    expect(status == 1, f"check with errors exits {status}")
    expect([line.split(b": ")[0:2] for line in lines] ==
           [[tool.path(wrong).encode() + b":1:1", b"error"],
            [tool.path(wrong).encode() + b":2:6", b"error"]], f"check of errors: {out}")
    expect(err.startswith(b"cvpack: cannot open script ") and err.endswith(b"\n"),
           f"check of a missing script: {err}")
    status, _, err = tool.run("check")
    expect(status == 2 and b"check needs a SCRIPT" in err, f"check without a script: {err}")


def test_build(tool, work):
    wrong = write(work, "wrong.cvs", b"INFOO x\nINFO a, b\n")
    program = work / "wrong.exe"
    status, out, err = tool.run("build", tool.path(wrong), "-o", tool.path(program),
                                "--runtime", tool.path(tool.runtime))
    expect(status == 0 and program.exists() and out == b"", f"build despite errors: {status}")
    expect(err.count(b": error: ") == 1 and err.count(b": warning: ") == 1,
           f"build prints the findings: {err}")
    program.unlink()
    status, _, err = tool.run("build", "--strict", tool.path(wrong), "-o", tool.path(program),
                              "--runtime", tool.path(tool.runtime))
    expect(status == 1 and not program.exists(), f"build --strict with an error: {status}")
    expect(err.endswith(b"has 1 error; with --strict no program is made\n"),
           f"build --strict says why: {err}")
    warned = write(work, "warned.cvs", b"INFO a, b\n")
    status, _, _ = tool.run("build", "--strict", tool.path(warned), "-o", tool.path(program),
                            "--runtime", tool.path(tool.runtime))
    expect(status == 0 and program.exists(), "a warning never stops build --strict")


def test_deep_blocks(tool, work):
    # 200,000 nested IF blocks, an ELSE in the innermost, and one END too few: only the
    # outermost IF is left open. The work grows with the script's length, so both finish
    # well inside the command's time limit.
    depth = 200000
    deep = write(work, "deep.cvs", b"IF %A\n" * depth + b"ELSE\nINFO deep\n" +
                 b"END\n" * (depth - 1))
    status, out, _ = tool.run("check", tool.path(deep))
    expect((status, out.split(b": ", 1)[-1]) ==
           (1, b"error: this IF has no END: when its condition is empty, the run stops with "
               b"error 9\n") and out.startswith(tool.path(deep).encode() + b":1:1: "),
           f"check of deeply nested blocks: {status} {out[:300]}")
    program = work / "deep.exe"
    status, _, err = tool.run("build", tool.path(deep), "-o", tool.path(program),
                              "--runtime", tool.path(tool.runtime))
    expect(status == 0 and program.exists() and err.count(b": error: ") == 1,
           f"build of deeply nested blocks: {status} {err[:300]}")


def test_build_gives_the_same_program(tool, work):
    """The program depends on the script's text and the runtime alone: not on the names,
    folders and times of the files, nor on the time of the build."""
    source = "REM Fran\u00e7ais\r\nINFO one\rINFO two\n".encode()
    programs = []
    for name, stamp in (("first", 1_000_000_000), ("second", 2_000_000_000)):
        folder = work / name
        folder.mkdir()
        script = write(folder, name + ".cvs", source)
        os.utime(script, (stamp, stamp))
        program = folder / (name + ".exe")
        status, _, err = tool.run("build", tool.path(script), "-o", tool.path(program),
                                  "--runtime", tool.path(tool.runtime))
        expect(status == 0, f"build of {name}: {status} {err}")
        programs.append(program.read_bytes() if program.exists() else b"")
    expect(programs[0] == programs[1] and programs[0],
           "two builds of the same script with the same runtime differ")


def test_code_pages(tool, work):
    source = "INFO Привет €\n"
    script = write(work, "cyrillic.cvs", source.encode("utf-8"))
    status, out, err = tool.run("run", "--runtime", tool.path(tool.runtime), "--codepage",
                                "1251", tool.path(script))
    expect(status == 0 and out == "box\t64\tCorvane\tПривет €\t1\n".encode("cp1251"),
           f"run --codepage 1251: {status} {out} {err}")
    status, out, err = tool.run("run", "--runtime", tool.path(tool.runtime), tool.path(script))
    expect(out == "box\t64\tCorvane\t?????? €\t1\n".encode("cp1252"), f"run in 1252: {out}")
    expect(err.count(b": warning: code page 1252 has no ") == 6 and
           err.startswith(tool.path(script).encode() + b":1:6: "), f"run names them: {err}")
    status, out, _ = tool.run("check", "--codepage", "1251", tool.path(script))
    expect((status, out) == (0, b""), f"check --codepage 1251: {out}")

    program = work / "cyrillic.exe"
    tool.run("build", tool.path(script), "-o", tool.path(program), "--codepage", "1251",
             "--runtime", tool.path(tool.runtime))
    status, out, _ = tool.run("extract", "--utf8", "--codepage", "1251", tool.path(program))
    expect((status, out) == (0, source.encode("utf-8")), f"extract --utf8: {out}")
    status, out, _ = tool.run("extract", tool.path(program))
    expect(out == source.encode("cp1251"), f"extract keeps the bytes: {out}")
    status, out, _ = tool.run("extract", "--utf8", tool.path(program))
    expect((status, out) == (0, source.encode("utf-8")),
           f"extract --utf8 in the page recorded: {out}")
    plain = work / "plain.exe"
    tool.run("build", tool.path(script), "-o", tool.path(plain), "--codepage", "1252",
             "--runtime", tool.path(tool.runtime))
    tool.run("build", tool.path(script), "-o", tool.path(program), "--runtime",
             tool.path(tool.runtime))
    expect(plain.read_bytes() == program.read_bytes(),
           "--codepage 1252 makes another program than the default page")

    for page in ("437", "65001", "x", "1252x"):
        status, _, err = tool.run("check", "--codepage", page, tool.path(script))
        expect(status == 2 and b"is no code page cvpack knows" in err, f"--codepage {page}: {err}")


def test_messages_end_in_a_line_feed(tool, work):
    script = write(work, "ok.cvs", b"INFO ok\n")
    invocations = [
        [],
        ["frobnicate"],
        ["build", tool.path(script)],
        ["build", tool.path(work / "missing.cvs"), "-o", tool.path(work / "x")],
        ["build", tool.path(script), "-o", tool.path(work / "x"), "--runtime",
         tool.path(work / "missing")],
        ["run", "--runtime", tool.path(work / "missing"), tool.path(script)],
        ["extract", tool.path(script)],
        ["extract", "--codepage"],
        ["check", tool.path(work / "missing.cvs")],
    ]
    for arguments in invocations:
        status, _, err = tool.run(*arguments)
        expect(status != 0 and err.startswith(b"cvpack: ") and err.endswith(b"\n") and
               not err.endswith(b"\n\n"), f"cvpack {' '.join(arguments)}: {err}")


def test_finds_the_runtime(tool, work):
    script = write(work, "hello.cvs", b"INFO hello %1\n")
    status, out, err = tool.run("run", tool.path(script), "there")
    expect((status, out) == (0, b"box\t64\tCorvane\thello there\t1\n"),
           f"run in the build tree: {status} {out} {err}")
    # Installed, the runtime stands beside cvpack in the prefix's bin folder.
    installed_bin = work / "installed" / "bin"
    installed_bin.mkdir(parents=True)
    for executable in (tool.cvpack, tool.runtime):
        copy = installed_bin / executable.name
        copy.write_bytes(executable.read_bytes())
        copy.chmod(0o755)
    installed = installed_bin / tool.cvpack.name
    status, out, err = tool.run("run", tool.path(script), "again", executable=installed)
    expect((status, out) == (0, b"box\t64\tCorvane\thello again\t1\n"),
           f"run once installed: {status} {out} {err}")
    alone = work / "alone"
    alone.mkdir()
    lonely = alone / installed.name
    lonely.write_bytes(installed.read_bytes())
    lonely.chmod(0o755)
    status, _, err = tool.run("run", tool.path(script), executable=lonely)
    expect(status == 1 and b"no console runtime at " in err and err.endswith(b"\n"),
           f"run without a runtime anywhere: {status} {err}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--wine", action="store_true")
    options = parser.parse_args()
    build = options.build.resolve()
    tool = Tool(build, options.wine)
    with tempfile.TemporaryDirectory(prefix="corvane-cvpack-") as temp:
        for test in (test_check, test_build, test_deep_blocks, test_build_gives_the_same_program,
                     test_code_pages, test_messages_end_in_a_line_feed, test_finds_the_runtime):
            directory = Path(temp) / test.__name__
            directory.mkdir()
            test(tool, directory)
    for failure in FAILURES:
        print("FAIL " + failure)
    print("cvpack command line: " + ("all passed" if not FAILURES else
                                     f"{len(FAILURES)} failed"))
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
