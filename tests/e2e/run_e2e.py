#!/usr/bin/env python3
"""End-to-end tests of the Windows runtime zorer.exe under Wine.

Each case makes a program with cvpack.exe from the runtime (or starts the runtime itself),
runs it under the test driver e2e_driver.exe, which reads every message box from the real
window and presses a button, and compares what the driver saw and the exit status with the
expectation. The runtime is the test build zorer_test.exe, copied as ZORER.EXE so that it
plays both roles; its EXITWIN writes a line to a log instead of ending the session.

Run it inside a Wine prefix with an X display (scripts/test-wine does both). With
--shots DIR, every box is also saved as DIR/CASE-N.png.
"""

import argparse
import concurrent.futures
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

import pictures

TIMEOUT_SECONDS = 120  # a guard against a hanging Wine, not a measurement
BANNER = ("Corvane 2.10 (32-bit) Runtime\\rRuns the script attached to a compiled program."
          "\\rStart it with the program file and its arguments.")


EXAMPLES = Path(__file__).resolve().parents[2] / "examples"


def example(name):
    return (EXAMPLES / name).read_text(encoding="latin-1").splitlines()


def controls_box(event, name="", agree="", size="Medium", fruit="", colour=""):
    return box("Every control", f"{event}\\rname [{name}] agree [{agree}] size [{size}]"
               f"\\rfruit [{fruit}] colour [{colour}]", app_title="Every control")


# The system's file box as the driver reads it: its first label and its buttons.
FILE_BOX = "box\tPick a note\tLook &in:\tOpen|Cancel\tno icon\t"


def box(caption, text, app_title="Corvane", buttons="OK", icon="icon"):
    return f"box\t{caption}\t{text}\t{buttons}\t{icon}\t{app_title}"


# Each case: the script (None: no program is made), how the driver starts it ("compiled":
# the program; "runtime": ZORER.EXE with the arguments), the arguments ({program} and {dir}
# stand for the program's Windows path and directory), the lines the driver prints, and the
# lines the EXITWIN log must hold. "act" lists the driver's actions on the dialog window.
CASES = [
    dict(name="info", script=["INFO Hello@CR()World"],
         expect=[box("Corvane", "Hello\\rWorld"), "exit 0"]),
    dict(name="warn", script=["WARN Careful, now"],
         expect=[box("Corvane", "Careful"), "exit 0"]),
    dict(name="run_time_error", script=["INFO first", "NOSUCH command"],
         expect=[box("Corvane", "first"), box("Corvane", "Run time error   1\\rat line   2"),
                 "exit 1"]),
    dict(name="empty_info", script=["REM nothing", "INFO"],
         expect=[box("Corvane", "Run time error   2\\rat line   2"), "exit 2"]),
    dict(name="banner", script=None, invoke="runtime", args=[],
         expect=[box("Corvane", BANNER), "exit 0"]),
    dict(name="banner_for_other_extension", script=None, invoke="runtime",
         args=["{dir}notes.txt"], expect=[box("Corvane", BANNER), "exit 0"]),
    dict(name="cannot_open", script=None, invoke="runtime", args=["{dir}absent.exe"],
         expect=[box("Corvane", "Cannot open EXE file."), "exit 0"]),
    dict(name="exe_is_corrupt", script=None, invoke="runtime", args=["{dir}ZORER.EXE"],
         expect=[box("Corvane", "Exe is corrupt."), "exit 0"]),
    dict(name="title", script=["INFO before", "TITLE Backup tool", "WARN after", "NOSUCH"],
         expect=[box("Corvane", "before"),
                 box("Backup tool", "after", app_title="Backup tool"),
                 box("Backup tool", "Run time error   1\\rat line   4",
                     app_title="Backup tool"),
                 "exit 1"]),
    dict(name="compiled_arguments", script=["INFO [%1][%2][%3][%0]"],
         args=["one", "two words", "three"],
         expect=[box("Corvane", "[one][two words][three][{program}]"), "exit 0"]),
    dict(name="runtime_role", script=["INFO [%1][%0]"], invoke="runtime",
         args=["{program}", "first"],
         expect=[box("Corvane", "[first][{program}]"), "exit 0"]),
    dict(name="unexpected_error", script=["INFO start", "INFO " + "@LEN(" * 100000],
         expect=[box("Corvane", "start"), box("Corvane", "Unexpected error\\rat line   1"),
                 "exit 255"]),
    dict(name="sounds_and_stop", script=["BEEP", "PLAY absent.wav, WAIT", "PLAY absent.wav",
                                         "STOP", "INFO never"],
         expect=["exit 0"]),
    dict(name="msgbox", script=["INFO [@MSGBOX(Proceed?)]"], press=["Cancel"],
         expect=[box("Corvane", "Proceed?", buttons="OK|Cancel"),
                 box("Corvane", "[2]"), "exit 0"]),
    dict(name="ask", script=["TITLE Asker", "INFO [@ASK(Continue?)]"], press=["No"],
         expect=[box("Asker", "Continue?", buttons="Yes|No", app_title="Asker"),
                 box("Asker", "[]", app_title="Asker"), "exit 0"]),
    dict(name="input_ok", script=["INFO [@INPUT(Your name?,Fred)][@OK()]"], press=["OK"],
         expect=[box("Corvane", "Your name?", buttons="OK|Cancel", icon="no icon"),
                 box("Corvane", "[Fred][1]"), "exit 0"]),
    dict(name="input_cancel", script=["INFO [@INPUT(Your name?,Fred)][@OK()]"],
         press=["Cancel"],
         expect=[box("Corvane", "Your name?", buttons="OK|Cancel", icon="no icon"),
                 box("Corvane", "[Fred][]"), "exit 0"]),
    dict(name="every_control", script=example("dialogs/every_control.cvs"),
         act=["type Edit#1 Ada", "click Button:Show", "click Button:Agree to the terms",
              "click Button:Large", "pick ListBox#1 1", "pick ComboBox#1 2", "close"],
         expect=[controls_box("SHOWBUTTON", "Ada"),
                 controls_box("AGREECLICK", "Ada", "1"),
                 controls_box("SIZECLICK", "Ada", "1", "Large"),
                 controls_box("FRUITCLICK", "Ada", "1", "Large", "Banana"),
                 controls_box("COLOURCLICK", "Ada", "1", "Large", "Banana", "Blue"),
                 controls_box("CLOSE", "Ada", "1", "Large", "Banana", "Blue"),
                 "exit 0"]),
    dict(name="every_control_keys", script=example("dialogs/every_control.cvs"),
         act=["type Edit#1 Bo", "mouse Static#2 5 7", "key Edit#1 RETURN",
              "key Edit#1 ESCAPE"],
         expect=[controls_box("PICCLICK", "Bo"), controls_box("SHOWBUTTON", "Bo"),
                 controls_box("CLOSE", "Bo"), "exit 0"]),
    # The other example dialogs, shown and closed (their screenshots are for people).
    *[dict(name=f"{example_name}_window", script=example(f"dialogs/{example_name}.cvs"),
           act=["close"], expect=["exit 0"])
      for example_name in ("calculator", "contacts", "progress")],
    dict(name="filedlg", script=["DIALOG CREATE,Files,-1,0,200,100,BUTTON(go;10;10;;;Go)",
                                 "INFO [@FILEDLG(*.txt,Pick a note)] [@OK()]"],
         files=["notes.txt"], press=["Open={dir}notes.txt"],
         expect=[FILE_BOX, box("Corvane", "[{dir}notes.txt] [1]"), "exit 0"]),
    dict(name="filedlg_cancel",
         script=["DIALOG CREATE,Files,-1,0,200,100,BUTTON(go;10;10;;;Go)",
                 "INFO [@FILEDLG(*.txt,Pick a note)] [@OK()]"],
         press=["Cancel"], expect=[FILE_BOX, box("Corvane", "[] []"), "exit 0"]),
    dict(name="exitwin", script=["EXITWIN", "EXITWIN poweroff", "EXITWIN RE", "EXITWIN BOOT",
                                 "EXITWIN xyz"],
         expect=["exit 0"],
         exitwin=["exitwin\t1\t0", "exitwin\t9\t0", "exitwin\t2\t0", "exitwin\t1\t0"]),
]


# Details of the real window: pictures of every kind at their size or stretched, transparent
# labels, the window styles of DLGTYPE, the status line and the notification icon, read by
# the driver's queries (pixels are RRGGBB or a colour of the system's buttons; the pictures
# come from pictures.py). "pictures" names the picture files a case gets in its directory;
# a case marked "alone" reads the screen and runs by itself.
RED, BLUE = "FF0000", "0000FF"


def pixels(control, *checks):
    return [(f"pixel {control} {x} {y}", f"pixel {control} {x} {y} {colour}")
            for x, y, colour in checks]


def queried(steps):
    """Splits (action, printed line) pairs into the actions and the lines they print."""
    return [action for action, _ in steps], [line for _, line in steps if line]


PICTURE_STEPS = [
    # an enhanced metafile at its own size, stretched, and at its size in a larger control
    ("rect Static#1", "rect Static#1 10 10 48 24"),
    *pixels("Static#1", (5, 5, RED), (40, 20, BLUE)),
    ("rect Static#2", "rect Static#2 70 10 96 48"),
    *pixels("Static#2", (10, 10, RED), (80, 40, BLUE)),
    *pixels("Static#3", (40, 5, BLUE), (60, 30, "face"), (5, 40, "face")),
    # a placeable metafile at its own size (192 units per inch), a plain one and a bitmap
    # stretched
    ("rect Static#4", "rect Static#4 10 70 48 24"),
    *pixels("Static#4", (5, 5, RED), (40, 20, BLUE)),
    *pixels("Static#5", (10, 10, RED), (80, 40, BLUE)),
    *pixels("Static#6", (10, 10, RED), (80, 40, BLUE)),
    # a transparent label shows the picture beneath it, a plain one covers it
    *pixels("Static#9", (10, 5, RED)),
    *pixels("Static#10", (5, 5, "face")),
    # a picture without a width takes the size of the next one it loads
    ("click Button:Swap", box("Corvane", "swapped [1]")),
    ("rect Static#1", "rect Static#1 10 10 32 32"),
    ("close", "exit 0"),
]

def info_on_events(create, handlers):
    """A script that makes its dialog, runs each handler on its event and shows the event."""
    lines = create + [":Wait", "WAIT EVENT", "%E = @EVENT()", "GOTO %E"]
    for event, commands in handlers.items():
        lines += [f":{event}", *commands, "GOTO Show"]
    return lines + [":Show", "INFO %E", "GOTO Wait", ":CLOSE", "STOP"]


STYLE_STEPS = [
    ("styles", "styles TOPMOST TOOLWINDOW ACCEPTFILES SYSMENU"),
    # the window stays on top while a box shows and afterwards
    ("click Button:Info", box("Corvane", "INFOBUTTON")),
    ("styles", "styles TOPMOST TOOLWINDOW ACCEPTFILES SYSMENU"),
    ("close", "exit 0"),
]

STATUS_STEPS = [
    ("client", "client 294 114"),
    ("rect Static#1", "rect Static#1 0 96 294 18"),
    ("rect Static#2", "rect Static#2 0 78 294 18"),
    # a lowered bevel two pixels wide
    *pixels("Static#1", (0, 5, "shadow"), (1, 5, "shadow"), (2, 5, "face"), (5, 1, "shadow"),
            (292, 5, "highlight"), (293, 5, "highlight"), (5, 17, "highlight")),
    # the panels follow the window's new size
    ("click Button:Grow", box("Corvane", "GROWBUTTON")),
    ("client", "client 394 175"),
    ("rect Static#1", "rect Static#1 0 157 394 18"),
    ("rect Static#2", "rect Static#2 0 139 394 18"),
    ("close", "exit 0"),
]

LONG_TIP = "abcdefghij" * 7
ICON_STEPS = [
    ("text CorvaneTaskIcon#1", "text CorvaneTaskIcon#1 [Ready]"),
    ("notify CorvaneTaskIcon#1 0 514", box("Corvane", "TIICON")),
    # a double click, a right click and another icon's click raise nothing
    ("notify CorvaneTaskIcon#1 0 515", None),
    ("notify CorvaneTaskIcon#1 0 517", None),
    ("notify CorvaneTaskIcon#1 1 514", None),
    ("click Button:Long", box("Corvane", "LONGBUTTON")),
    ("text CorvaneTaskIcon#1", f"text CorvaneTaskIcon#1 [{LONG_TIP[:63]}]"),
    ("click Button:Off", box("Corvane", "OFFBUTTON")),
    ("text CorvaneTaskIcon#1", "text CorvaneTaskIcon#1 []"),
    ("click Button:On", box("Corvane", "ONBUTTON")),
    ("text CorvaneTaskIcon#1", f"text CorvaneTaskIcon#1 [{LONG_TIP[:63]}]"),
    ("close", "exit 0"),
]

DETAIL_CASES = [
    dict(name="pictures", alone=True, pictures=["pic.bmp", "pic.emf", "pic.wmf", "plain.wmf"],
         script=["DIALOG CREATE,Pictures,-1,0,300,230,-",
                 "  BITMAP(emf;10;10;;;pic.emf),BITMAP(big;10;70;96;48;pic.emf;STRETCH),-",
                 "  BITMAP(clip;10;180;96;48;pic.emf),BITMAP(wmf;70;10;;;pic.wmf),-",
                 "  BITMAP(plain;70;70;96;48;plain.wmf;STRETCH),-",
                 "  BITMAP(bmp;70;180;96;48;pic.bmp;STRETCH),BITMAP(bad;130;180;;;pic.txt),-",
                 "  BITMAP(under;130;10;96;48;pic.emf;STRETCH),-",
                 "  TEXT(see;130;10;96;20;;TRANSPARENT),TEXT(cover;150;10;40;20;),-",
                 "  BUTTON(swap;190;10;;;Swap)",
                 ":Wait", "WAIT EVENT", "GOTO @EVENT()",
                 ":SWAPBUTTON", "DIALOG SET,emf,%0", "INFO swapped [@OK()]", "GOTO Wait",
                 ":CLOSE", "STOP"],
         act=queried(PICTURE_STEPS)[0], expect=queried(PICTURE_STEPS)[1]),
    dict(name="window_styles_plain",
         script=["DIALOG CREATE,Plain,-1,0,200,100", "WAIT EVENT"],
         act=["styles", "close"], expect=["styles SYSMENU MINIMIZEBOX", "exit 0"]),
    dict(name="window_styles_nosys",
         script=["DIALOG CREATE,Bare,-1,0,200,100,DLGTYPE(NOSYS)", "WAIT EVENT"],
         act=["styles", "close"], expect=["styles MINIMIZEBOX", "exit 0"]),
    dict(name="window_styles_on_top",
         script=info_on_events(["DIALOG CREATE,On top,-1,0,300,200,-",
                                "  DLGTYPE(ONTOP;NOMIN;DRAGDROP;SMALLCAP),BUTTON(info;10;10;;;Info)"],
                               {"INFOBUTTON": []}),
         act=queried(STYLE_STEPS)[0], expect=queried(STYLE_STEPS)[1]),
    dict(name="status_line", alone=True,
         script=info_on_events(["DIALOG CREATE,Status,100,100,300,120,STATUS(st;Ready),-",
                                "  STATUS(two;Second),BUTTON(grow;10;10;;;Grow)"],
                               {"GROWBUTTON": ["WINDOW POSITION,Status,100,100,400,200",
                                               "DIALOG SET,st,Grown"]}),
         act=queried(STATUS_STEPS)[0], expect=queried(STATUS_STEPS)[1]),
    dict(name="task_icon",
         script=info_on_events(["DIALOG CREATE,Tray,-1,0,200,100,TASKICON(ti;;Ready),-",
                                "  BUTTON(long;10;10;;;Long),BUTTON(off;40;10;;;Off),-",
                                "  BUTTON(on;40;80;;;On)"],
                               {"LONGBUTTON": [f"DIALOG SET,ti,{LONG_TIP}"],
                                "OFFBUTTON": ["DIALOG DISABLE,ti"],
                                "ONBUTTON": ["DIALOG ENABLE,ti"], "TIICON": []}),
         act=queried(ICON_STEPS)[0], expect=queried(ICON_STEPS)[1]),
]
CASES += DETAIL_CASES


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def wine(executable, args):
    return ["wine", str(executable)] + [str(arg) for arg in args]


def png_from_bmp(bmp):
    """Turns the driver's 24-bit bottom-up bitmap into PNG bytes."""
    offset, = struct.unpack_from("<I", bmp, 10)
    width, height = struct.unpack_from("<ii", bmp, 18)
    row_bytes = (width * 3 + 3) & ~3
    raw = bytearray()
    for row in reversed(range(height)):
        start = offset + row * row_bytes
        line = bmp[start:start + width * 3]
        raw.append(0)
        for x in range(0, len(line), 3):
            raw += bytes((line[x + 2], line[x + 1], line[x]))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b""))


class Tools:
    def __init__(self, build):
        build = Path(build).resolve()
        self.runtime = build / "src" / "zorer_test.exe"
        self.cvpack = build / "tools" / "cvpack" / "cvpack.exe"
        self.driver = build / "tests" / "e2e" / "e2e_driver.exe"


def run_case(case, tools, shots_dir):
    problems = []
    with tempfile.TemporaryDirectory(prefix="corvane-e2e-") as temp:
        work = Path(temp).resolve()
        runtime = work / "ZORER.EXE"
        shutil.copyfile(tools.runtime, runtime)
        program = work / "program.exe"
        if case["script"] is not None:
            source = work / "script.cvs"
            source.write_bytes(b"".join(line.encode("latin-1") + b"\n"
                                        for line in case["script"]))
            made = subprocess.run(
                wine(tools.cvpack, ["build", windows_path(source), "-o", windows_path(program),
                                    "--runtime", windows_path(runtime)]),
                capture_output=True, timeout=TIMEOUT_SECONDS)
            if made.returncode != 0:
                return [f"cvpack failed: {made.stderr.decode('latin-1').strip()}"]
        places = {"{program}": windows_path(program), "{dir}": windows_path(work) + "\\"}

        def placed(text):
            for key, value in places.items():
                text = text.replace(key, value)
            return text

        started = program if case.get("invoke", "compiled") == "compiled" else runtime
        options = []
        for name in case.get("files", []):
            (work / name).write_bytes(b"")
        for name in case.get("pictures", []):
            (work / name).write_bytes(pictures.FILES[name]())
        for button in case.get("press", []):
            options += ["--press", placed(button)]
        for action in case.get("act", []):
            options += ["--act", action]
        if shots_dir:
            options += ["--shots", windows_path(work)]
        log = work / "exitwin.log"
        env_args = ["env", f"CORVANE_EXITWIN_LOG={windows_path(log)}"]
        driven = subprocess.run(
            env_args + wine(tools.driver, options + [windows_path(started)] +
                            [placed(arg) for arg in case.get("args", [])]),
            capture_output=True, timeout=TIMEOUT_SECONDS)
        seen = driven.stdout.decode("latin-1").replace("\r\n", "\n").splitlines()
        expected = [placed(line) for line in case["expect"]]
        if seen != expected:
            problems.append("the driver saw (- expected, + seen):")
            problems += ["  - " + line.replace("\t", "<TAB>") for line in expected]
            problems += ["  + " + line.replace("\t", "<TAB>") for line in seen]
        logged = log.read_text().splitlines() if log.exists() else []
        if logged != case.get("exitwin", []):
            problems.append(f"EXITWIN log {logged}, expected {case.get('exitwin', [])}")
        if shots_dir:
            for index, shot in enumerate(sorted(work.glob("box-*.bmp")), start=1):
                target = Path(shots_dir) / f"{case['name']}-{index}.png"
                target.write_bytes(png_from_bmp(shot.read_bytes()))
            dialog = work / "dialog.bmp"
            if dialog.exists():
                target = Path(shots_dir) / f"{case['name']}-dialog.png"
                target.write_bytes(png_from_bmp(dialog.read_bytes()))
    return problems


def main():
    parser = argparse.ArgumentParser(description="End-to-end tests of zorer.exe under Wine.")
    parser.add_argument("--build", required=True, help="the Windows build directory")
    parser.add_argument("--shots", help="save a PNG of every box into this directory")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--filter", help="run only cases whose name contains this text")
    options = parser.parse_args()
    tools = Tools(options.build)
    if options.shots:
        Path(options.shots).mkdir(parents=True, exist_ok=True)
    cases = [case for case in CASES if not options.filter or options.filter in case["name"]]

    def attempt(case):
        try:
            return run_case(case, tools, options.shots)
        except subprocess.TimeoutExpired:
            return [f"no answer within {TIMEOUT_SECONDS} s"]

    # Cases marked alone read the screen, where another case's window could lie over
    # theirs: they run one at a time after the others.
    cases = ([case for case in cases if not case.get("alone")] +
             [case for case in cases if case.get("alone")])
    shared = [case for case in cases if not case.get("alone")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        results = list(pool.map(attempt, shared))
    results += [attempt(case) for case in cases[len(shared):]]
    failed = 0
    for case, problems in zip(cases, results):
        if problems:
            failed += 1
            print(f"FAIL {case['name']}")
            for problem in problems:
                print("  " + problem)
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 0 if cases and failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
