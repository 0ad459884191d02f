#!/usr/bin/python3
"""End-to-end tests of the Linux desktop runtime zorer under Xvfb.

Each case packs a script with cvpack into a program made from the test build zorer_test
(copied as "zorer" so that it plays both roles; its EXITWIN writes a line to a log), runs
it under the driver (driver.py) in a session of its own display, window manager, session
bus and notification-area host (session.py), and compares the driver's lines, the exit
status, the EXITWIN log and the files the case names with the expectation. The cases
run one after the other: the keyboard focus belongs to one window of the display.

Run with Debian's python3 (it needs python3-gi):  run_e2e.py --build build/native
With --shots DIR, every box and dialog window is also saved as DIR/CASE-N.png.
"""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))

import pictures  # noqa: E402  (the picture files of the Windows cases)
from session import Session  # noqa: E402

# The driver's accessibility library finds its bus when it is first imported: only once the
# session has started.
Driver = None

EXAMPLES = HERE.parents[2] / "examples"
BANNER = ("Corvane 2.10 (32-bit) Runtime\\rRuns the script attached to a compiled program."
          "\\rStart it with the program file and its arguments.")


def example(name):
    return (EXAMPLES / name).read_text(encoding="latin-1").splitlines()


def box(caption, text, buttons="OK", icon="icon"):
    return f"box\t{caption}\t{text}\t{buttons}\t{icon}"


def controls_box(event, name="", agree="", size="Medium", fruit="", colour=""):
    return box("Every control", f"{event}\\rname [{name}] agree [{agree}] size [{size}]"
               f"\\rfruit [{fruit}] colour [{colour}]")


TARGET_SCRIPT = [
    "RUN {cvtarget} TargetWindow {dir}target.log",
    "%W =",
    "REPEAT",
    "  WAIT 1",
    '  %W = @WINEXISTS(TargetWindow)',
    "UNTIL %W",
    "INFO exists [@NULL(@WINEXISTS(targetWINDOW))] class [@WINCLASS(%W)] "
    "text [@WINTEXT(#CvTarget)] missing [@WINEXISTS(Target)]",
    "WINDOW SEND,%W,ab@SHIFT(c)D1@TAB()@KEY(F5)@CTRL(a)",
    "WINDOW CLICK,%W,100,120",
    "WINDOW RCLICK,#CvTarget,60,80",
    "WINDOW POSITION,%W,50,200,300,250",
    "WAIT 1",
    "INFO place [@WINPOS(%W,LTWH)] state [@WINPOS(%W,S)]",
    "%C = @WINATPOINT(226,96)",
    "INFO control [@NULL(@WINEXISTS(%C))] class [@WINCLASS(%C)] differs [@NULL(@EQUAL(%C,%W))]",
    "WINDOW HIDE,TargetWindow",
    "INFO hidden [@NULL(@WINEXISTS(TargetWindow))] [@NULL(@WINEXISTS(#CvTarget))]",
    "WINDOW NORMAL,TargetWindow",
    "WAIT 1",
    "INFO shown [@WINPOS(TargetWindow,S)]",
    "WINDOW CLOSE,%W",
    "INFO closed [@WINEXISTS(TargetWindow)]",
]

TARGET_LOG = ["down a", "char 97", "up a", "down b", "char 98", "up b", "down Shift_L",
              "down c", "char 67", "up c", "up Shift_L", "down Shift_L", "down d", "char 68",
              "up d", "up Shift_L", "down 1", "char 49", "up 1", "down Tab", "up Tab",
              "down F5", "up F5", "down Control_L", "down a", "up a",
              "up Control_L", "left {left1} {top1}", "right {left2} {top2}", "close"]

# Modifiers pressed and never released by the text itself, into another program's window.
HELD_SCRIPT = [
    "RUN {cvtarget} HeldWindow {dir}target.log",
    "%W =",
    "REPEAT",
    "  WAIT 1",
    "  %W = @WINEXISTS(HeldWindow)",
    "UNTIL %W",
    "OPTION SKDELAY,0",
    "WINDOW SEND,%W,@CHR(252)@CHR(250)@CHR(254)a",
    "INFO sent [@OK()]",
    "WINDOW CLOSE,%W",
]

HELD_LOG = ["down Control_L", "down Shift_L", "down Alt_L", "down a", "up a", "up Alt_L",
            "up Shift_L", "up Control_L", "close"]

# More client windows than one read of the manager's list holds: the last is found too.
MANY_WINDOWS = 1100
MANY_SCRIPT = [
    f"RUN {{cvwindows}} {MANY_WINDOWS} {{dir}}ready",
    "REPEAT",
    "  WAIT 1",
    "UNTIL @FILE({dir}ready)",
    f"%W = @WINEXISTS(Window {MANY_WINDOWS})",
    "INFO first [@NULL(@WINEXISTS(Window 1))] last [@WINTEXT(%W)] class [@WINCLASS(%W)]",
    "WINDOW CLOSE,%W",
]

CASES = [
    dict(name="info", script=["INFO Hello@CR()World"],
         expect=[box("Corvane", "Hello\\rWorld"), "exit 0"]),
    dict(name="warn", script=["WARN Careful, now"], expect=[box("Corvane", "Careful"), "exit 0"]),
    dict(name="run_time_error", script=["INFO first", "NOSUCH command"],
         expect=[box("Corvane", "first"), box("Corvane", "Run time error   1\\rat line   2"),
                 "exit 1"]),
    dict(name="banner", script=None, invoke="runtime", args=[],
         expect=[box("Corvane", BANNER), "exit 0"]),
    dict(name="banner_for_other_extension", script=None, invoke="runtime",
         args=["{dir}notes.txt"], expect=[box("Corvane", BANNER), "exit 0"]),
    dict(name="cannot_open", script=None, invoke="runtime", args=["{dir}absent.exe"],
         expect=[box("Corvane", "Cannot open EXE file."), "exit 66"]),
    dict(name="exe_is_corrupt", script=None, invoke="runtime", args=["{dir}plain.exe"],
         files=["plain.exe"], expect=[box("Corvane", "Exe is corrupt."), "exit 65"]),
    dict(name="title", script=["INFO before", "TITLE Backup tool", "WARN after", "NOSUCH"],
         expect=[box("Corvane", "before"), box("Backup tool", "after"),
                 box("Backup tool", "Run time error   1\\rat line   4"), "exit 1"]),
    dict(name="compiled_arguments", script=["INFO [%1][%2][%3][%0]"],
         args=["one", "two words", "three"],
         expect=[box("Corvane", "[one][two words][three][{program}]"), "exit 0"]),
    dict(name="runtime_role", script=["INFO [%1][%0]"], invoke="runtime",
         args=["{program}", "first"], expect=[box("Corvane", "[first][{program}]"), "exit 0"]),
    dict(name="unexpected_error", script=["INFO start", "INFO " + "@LEN(" * 100000],
         expect=[box("Corvane", "start"), box("Corvane", "Unexpected error\\rat line   1"),
                 "exit 255"]),
    dict(name="sounds_and_stop", script=["BEEP", "PLAY absent.wav, WAIT", "PLAY absent.wav",
                                         "STOP", "INFO never"], expect=["exit 0"]),
    dict(name="msgbox", script=["INFO [@MSGBOX(Proceed?)]"], press=["Cancel"],
         expect=[box("Corvane", "Proceed?", buttons="OK|Cancel", icon="no icon"),
                 box("Corvane", "[2]"), "exit 0"]),
    dict(name="msgbox_buttons", script=["INFO [@MSGBOX(Again?,Disk,21)]",
                                        "INFO [@MSGBOX(Which?,,35)]"], press=["Retry", "", "No"],
         expect=[box("Disk", "Again?", buttons="Retry|Cancel"), box("Corvane", "[4]"),
                 box("Corvane", "Which?", buttons="Yes|No|Cancel"), box("Corvane", "[7]"),
                 "exit 0"]),
    dict(name="ask", script=["TITLE Asker", "INFO [@ASK(Continue?)]"], press=["No"],
         expect=[box("Asker", "Continue?", buttons="Yes|No"), box("Asker", "[]"), "exit 0"]),
    dict(name="input_ok", script=["INFO [@INPUT(Your name?,Fred)][@OK()]"],
         press=["OK=Ada"],
         expect=[box("Corvane", "Your name?", buttons="OK|Cancel", icon="no icon"),
                 box("Corvane", "[Ada][1]"), "exit 0"]),
    dict(name="input_cancel", script=["INFO [@INPUT(Your name?,Fred)][@OK()]"],
         press=["Cancel"],
         expect=[box("Corvane", "Your name?", buttons="OK|Cancel", icon="no icon"),
                 box("Corvane", "[Fred][]"), "exit 0"]),
    dict(name="exitwin", script=["EXITWIN", "EXITWIN poweroff", "EXITWIN RE", "EXITWIN xyz"],
         expect=["exit 0"],
         exitwin=["exitwin\t1\t0", "exitwin\t9\t0", "exitwin\t2\t0", "exitwin\t1\t0"]),
    dict(name="winhelp_fails", script=["WINHELP app.hlp,Index", "INFO help [@OK()]"],
         expect=[box("Corvane", "help []"), "exit 0"]),
    dict(name="clipboard", script=["CLIPBOARD SET,abc", "CLIPBOARD APPEND,def",
                                   "LIST 1,CREATE", "LIST 1,PASTE",
                                   "INFO [@COUNT(1)]"],
         expect=[box("Corvane", "[2]"), "exit 0"]),
    # The desktop's clipboard holds the text in Unicode: it comes back in the code page.
    dict(name="clipboard_code_page", script=["CLIPBOARD SET,5 \x80", "LIST 1,CREATE",
                                             "LIST 1,PASTE", "INFO [@ITEM(1)] @LEN(@ITEM(1))"],
         expect=[box("Corvane", "[5 €] 3"), "exit 0"]),
    dict(name="every_control", script=example("dialogs/every_control.cvs"),
         act=["type 1 Ada", "click Show", "click Agree to the terms", "click Large",
              "pick 1 1", "combo 1 2", "close"],
         expect=[controls_box("SHOWBUTTON", "Ada"),
                 controls_box("AGREECLICK", "Ada", "1"),
                 controls_box("SIZECLICK", "Ada", "1", "Large"),
                 controls_box("FRUITCLICK", "Ada", "1", "Large", "Banana"),
                 controls_box("COLOURCLICK", "Ada", "1", "Large", "Banana", "Blue"),
                 controls_box("CLOSE", "Ada", "1", "Large", "Banana", "Blue"), "exit 0"]),
    # The other example dialogs, each shown and closed (the launcher hides on a close and
    # quits from its menu).
    *[dict(name=f"example_{example_name}", script=example(f"dialogs/{example_name}.cvs"),
           act=["close"], expect=["exit 0"])
      for example_name in ("calculator", "contacts", "lister", "progress", "reminder",
                           "settings")],
    dict(name="example_launcher", script=example("dialogs/launcher.cvs"),
         act=["menu 300 180 Up Return"], expect=["exit 0"]),
    dict(name="every_control_keys", script=example("dialogs/every_control.cvs"),
         act=["type 1 Bo", "mouse 305 15", "key Return", "key Escape"],
         expect=[controls_box("PICCLICK", "Bo"), controls_box("SHOWBUTTON", "Bo"),
                 controls_box("CLOSE", "Bo"), "exit 0"]),
    dict(name="accessible_names", script=example("dialogs/every_control.cvs"),
         act=["a11y text|list|combo box|progress bar|radio button|check box|image", "close"],
         # The combo box's own list, which drops down, has no name of its own.
         expect=["check box [Agree to the terms]", "combo box [colour]", "image [pic]",
                 "list []", "list [fruit]", "progress bar [done]",
                 "radio button [Large] labelled by [Size]",
                 "radio button [Medium] labelled by [Size]",
                 "radio button [Small] labelled by [Size]", "text [Name:] labelled by [Name:]",
                 controls_box("CLOSE"), "exit 0"]),
    dict(name="option_group_frame", script=example("dialogs/every_control.cvs"),
         act=["frame Size", "close"],
         expect=["frame of Size on its caption", controls_box("CLOSE"), "exit 0"]),
    dict(name="filedlg", script=["DIALOG CREATE,Files,-1,0,200,100,BUTTON(go;10;10;;;Go)",
                                 "INFO [@FILEDLG(*.txt,Pick a note)] [@OK()]"],
         files=["notes.txt"], press=["Open={dir}notes.txt"],
         expect=[re.compile("box\tPick a note\t.*\t.*Open.*\tno icon"),
                 box("Corvane", "[{dir}notes.txt] [1]"), "exit 0"]),
    dict(name="filedlg_cancel",
         script=["DIALOG CREATE,Files,-1,0,200,100,BUTTON(go;10;10;;;Go)",
                 "INFO [@FILEDLG(*.txt,Pick a note)] [@OK()]"], press=["Cancel"],
         expect=[re.compile("box\tPick a note\t.*\t.*Cancel.*\tno icon"),
                 box("Corvane", "[] []"), "exit 0"]),
    dict(name="task_icon",
         script=["DIALOG CREATE,Tray,-1,0,200,100,TASKICON(ti;;Ready),-",
                 "  BUTTON(off;10;10;;;Off),BUTTON(on;40;10;;;On)",
                 ":Wait", "WAIT EVENT", "%E = @EVENT()", "GOTO %E",
                 ":OFFBUTTON", "DIALOG DISABLE,ti", "GOTO Show",
                 ":ONBUTTON", "DIALOG ENABLE,ti", "DIALOG SET,ti,Changed", "GOTO Show",
                 ":TIICON", ":Show", "INFO %E", "GOTO Wait", ":CLOSE", "STOP"],
         act=["icon", "iconclick", "click Off", "icon", "click On", "icon", "close"],
         expect=["icon [Ready]", box("Corvane", "TIICON"), box("Corvane", "OFFBUTTON"),
                 box("Corvane", "ONBUTTON"), "icon [Changed]", "exit 0"]),
    dict(name="pictures", pictures=["pic.bmp", "pic.emf", "pic.wmf", "plain.wmf"],
         script=["DIALOG CREATE,Pictures,-1,0,300,230,-",
                 "  BITMAP(emf;10;10;;;pic.emf),BITMAP(big;10;70;96;48;pic.emf;STRETCH),-",
                 "  BITMAP(wmf;70;10;;;pic.wmf),BITMAP(plain;70;70;96;48;plain.wmf;STRETCH),-",
                 "  BITMAP(bmp;70;180;96;48;pic.bmp;STRETCH),BITMAP(exe;130;180;;;%0),-",
                 "  TEXT(see;130;10;96;20;See through;TRANSPARENT),BUTTON(ok;190;10;;;OK)",
                 "WAIT EVENT", "STOP"],
         act=["close"], expect=["exit 0"]),
    # Titles in UTF-8 are read in the program's code page (Windows-1252).
    dict(name="desktop_titles",
         script=["RUN {cvtarget} Caf\xc3\xa9\xe2\x82\xac {dir}target.log", "%W =", "REPEAT",
                 "  WAIT 1", "  %W = @WINEXISTS(#CvTarget)", "UNTIL %W",
                 "INFO [@WINTEXT(%W)] [@NULL(@WINEXISTS(Caf\xe9\x80))]", "WINDOW CLOSE,%W"],
         expect=[box("Corvane", "[Café€] []"), "exit 0"]),
    dict(name="desktop", script=TARGET_SCRIPT,
         expect=[box("Corvane", "exists [] class [CvTarget] text [TargetWindow] missing []"),
                 box("Corvane", "place [200|50|300|250] state [1]"),
                 box("Corvane", "control [] class [CvTarget] differs [1]"),
                 box("Corvane", "hidden [] []"), box("Corvane", "shown [1]"),
                 box("Corvane", "closed []"), "exit 0"],
         log=("target.log", TARGET_LOG)),
    dict(name="desktop_held_modifiers", script=HELD_SCRIPT,
         expect=[box("Corvane", "sent [1]"), "exit 0"], log=("target.log", HELD_LOG)),
    dict(name="desktop_many_windows", script=MANY_SCRIPT,
         expect=[box("Corvane", f"first [] last [Window {MANY_WINDOWS}] class [CvWindows]"),
                 "exit 0"]),
]


# A dialog that stands through a timed WAIT: the test build counts the passes for the driver,
# the shipped runtime leaves the window alone.
QUIET_DIALOG = ["DIALOG CREATE,Quiet,-1,0,200,100", "WAIT 2", "STOP"]
CASES += [
    dict(name="test_runtime_counts_wait_passes", script=QUIET_DIALOG, counts_passes=True,
         expect=["exit 0"]),
    dict(name="shipped_runtime_counts_no_wait_passes", script=QUIET_DIALOG, build="zorer",
         counts_passes=False, expect=["exit 0"]),
]


def run_case(case, tools, session, shots):
    with tempfile.TemporaryDirectory(prefix="corvane-e2e-") as temp:
        work = Path(temp)
        runtime = work / "zorer"
        shutil.copyfile(tools / "src" / case.get("build", "zorer_test"), runtime)
        runtime.chmod(0o755)
        program = work / "program"
        places = {"{program}": str(program), "{dir}": f"{work}/",
                  "{cvtarget}": str(tools / "src" / "cvtarget"),
                  "{cvwindows}": str(tools / "src" / "cvwindows")}

        def placed(text):
            for key, value in places.items():
                text = text.replace(key, value)
            return text

        if case["script"] is not None:
            source = work / "script.cvs"
            source.write_bytes(b"".join(placed(line).encode("latin-1") + b"\n"
                                        for line in case["script"]))
            made = subprocess.run([tools / "tools" / "cvpack" / "cvpack", "build", source, "-o",
                                   program, "--runtime", runtime], capture_output=True)
            if made.returncode != 0:
                return [f"cvpack failed: {made.stderr.decode().strip()}"]
        for file in case.get("files", []):
            (work / file).write_bytes(b"")
        for file in case.get("pictures", []):
            (work / file).write_bytes(pictures.FILES[file]())
        log = work / "exitwin.log"
        session.env["CORVANE_EXITWIN_LOG"] = str(log)
        shot_dir = work / "shots" if shots else None
        if shot_dir:
            shot_dir.mkdir()
        started = program if case.get("invoke", "compiled") == "compiled" else runtime
        driver = Driver(session, [placed(p) for p in case.get("press", [])],
                        [placed(a) for a in case.get("act", [])], shot_dir)
        seen = driver.run([str(started)] + [placed(a) for a in case.get("args", [])], work)
        problems = []
        expected = [e if isinstance(e, re.Pattern) else placed(e) for e in case["expect"]]
        if len(seen) != len(expected) or not all(
                e.fullmatch(s) if isinstance(e, re.Pattern) else e == s
                for e, s in zip(expected, seen)):
            problems += ["the driver saw (- expected, + seen):"]
            problems += ["  - " + (e.pattern if isinstance(e, re.Pattern) else e).replace(
                "\t", "<TAB>") for e in expected]
            problems += ["  + " + s.replace("\t", "<TAB>") for s in seen]
        logged = log.read_text().splitlines() if log.exists() else []
        if logged != case.get("exitwin", []):
            problems.append(f"EXITWIN log {logged}, expected {case.get('exitwin', [])}")
        if case.get("counts_passes", driver.counted_passes) != driver.counted_passes:
            problems.append(f"WAIT passes counted: {driver.counted_passes}")
        if "log" in case:
            problems += log_problems(work / case["log"][0], case["log"][1])
        problems += held_keys(tools, session)
        if shots:
            for picture in sorted(shot_dir.glob("*.png")):
                shutil.copyfile(picture, Path(shots) / f"{case['name']}-{picture.stem}.png")
        return problems


def held_keys(tools, session):
    """Every key is up on the display once a program has ended: one it left held down would
    change every key the user types."""
    held = subprocess.run([tools / "src" / "cvheldkeys"], env=session.env, capture_output=True,
                          text=True).stdout.split()
    return [f"keys held down after the run: {' '.join(held)}"] if held else []


def log_problems(path, expected):
    """The target's log: the same lines, click points aside (they depend on the frame)."""
    written = path.read_text().splitlines() if path.exists() else []
    pattern = [re.escape(line).replace(r"\{left1\}\ \{top1\}", r"\d+ \d+")
               .replace(r"\{left2\}\ \{top2\}", r"\d+ \d+") for line in expected]
    if len(written) == len(pattern) and all(re.fullmatch(p, w) for p, w in zip(pattern, written)):
        return []
    return [f"target log {written}", f"expected   {expected}"]


def main():
    parser = argparse.ArgumentParser(description="End-to-end tests of zorer under Xvfb.")
    parser.add_argument("--build", required=True, help="the native build directory")
    parser.add_argument("--shots", help="save a PNG of every box and window into this directory")
    parser.add_argument("--filter", help="run only cases whose name contains this text")
    options = parser.parse_args()
    tools = Path(options.build).resolve()
    if options.shots:
        Path(options.shots).mkdir(parents=True, exist_ok=True)
    cases = [c for c in CASES if not options.filter or options.filter in c["name"]]
    session = Session()
    global Driver
    from driver import Driver
    failed = 0
    started = time.monotonic()
    try:
        for case in cases:
            problems = run_case(case, tools, session, options.shots)
            if problems:
                failed += 1
                print(f"FAIL {case['name']}")
                for problem in problems:
                    print("  " + problem)
            else:
                print(f"ok   {case['name']}")
    finally:
        session.stop()
    print(f"({time.monotonic() - started:.0f} s)")
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 0 if cases and failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
