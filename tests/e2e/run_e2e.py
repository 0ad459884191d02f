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
import re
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


# The system's file box as the driver reads it: its caption (the title FILEDLG gives) and
# its buttons; its first label is the system's own text, whatever it says.
FILE_BOX = re.compile("box\tPick a note\t[^\t]*\tOpen\\|Cancel\tno icon\t")


def box(caption, text, app_title="Corvane", buttons="OK", icon="icon"):
    return f"box\t{caption}\t{text}\t{buttons}\t{icon}\t{app_title}"


# Each case: the script (None: no program is made), how the driver starts it ("compiled":
# the program; "runtime": ZORER.EXE with the arguments), the arguments ({program} and {dir}
# stand for the program's Windows path and directory), the lines the driver prints, and the
# lines the EXITWIN log must hold. "act" lists the driver's actions on the dialog window.
# The cases of the driven example dialogs and window details are in DRIVEN_CASES below.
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
    # standard error redirected: the error line beside the box, and the trace
    dict(name="error_line_on_stderr", script=["INFO first", "FILE COPPY,a,b"],
         env={"CORVANE_TRACE": "1"},
         expect=[box("Corvane", "first"), box("Corvane", "Run time error  14\\rat line   2"),
                 "exit 14"],
         stderr=["trace: line 1: INFO first\n", "trace: line 2: FILE COPPY,a,b\n",
                 'zorer: error 14 at line 2 (FILE: "COPPY" is no FILE operation): '
                 "FILE COPPY,a,b\n"]),
    dict(name="banner", script=None, invoke="runtime", args=[],
         expect=[box("Corvane", BANNER), "exit 0"]),
    dict(name="banner_for_other_extension", script=None, invoke="runtime",
         args=["{dir}notes.txt"], expect=[box("Corvane", BANNER), "exit 0"]),
    dict(name="version", script=None, invoke="runtime", args=["--version"],
         expect=[box("Corvane", "Corvane 2.10 (32-bit) Runtime"), "exit 0"]),
    dict(name="usage", script=None, invoke="runtime", args=["--help"],
         expect=[re.compile(r"box\tCorvane\tCorvane 2\.10 \(32-bit\) Runtime.*Usage: ZORER\.EXE "
                            r"PROGRAM \[ARGUMENTS\.\.\.\].*cvpack run SCRIPT\.cvs.*\tOK\ticon\tCorvane"),
                 "exit 0"]),
    dict(name="script_source", script=None, invoke="runtime", args=["{dir}hello.cvs"],
         expect=[re.compile(r"box\tCorvane\t.*hello\.cvs is a script source, not a program\. "
                            r"Run it with: cvpack run .*hello\.cvs\tOK\ticon\tCorvane"),
                 "exit 65"]),
    dict(name="cannot_open", script=None, invoke="runtime", args=["{dir}absent.exe"],
         expect=[box("Corvane", "Cannot open EXE file."), "exit 66"]),
    dict(name="exe_is_corrupt", script=None, invoke="runtime", args=["{dir}ZORER.EXE"],
         expect=[box("Corvane", "Exe is corrupt."), "exit 65"]),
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
    # The field holds 255 characters: a longer default comes back cut when confirmed.
    dict(name="input_long_default", script=[f"INFO [@LEN(@INPUT(Your name?,{'x' * 260}))]"],
         press=["OK"],
         expect=[box("Corvane", "Your name?", buttons="OK|Cancel", icon="no icon"),
                 box("Corvane", "[255]"), "exit 0"]),
    # An empty text shows no box: error 2 and the empty result.
    dict(name="msgbox_empty", script=["INFO [@MSGBOX()]"],
         expect=[box("Corvane", "[]"), box("Corvane", "Run time error   2\\rat line   1"),
                 "exit 2"]),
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


# The user's locale: Wine takes it from the locale of the process (LC_ALL), built for the
# run by localedef, and writes its settings into the prefix's registry when it differs from
# the last one (alone: no other case reads them meanwhile). 1344432584 is 2 January 2020,
# 13:14:16; "t" is the locale's short time format, "tt" its long one.
LOCALE_TIMES = {"C": "1:14 PM|1:14:16 PM", "de_DE.UTF-8": "13:14|13:14:16",
                "fr_FR.UTF-8": "13:14|13:14:16", "en_GB.UTF-8": "13:14|13:14:16"}
CASES += [dict(name=f"datetime_times_{name.split('.')[0]}", locale=name, alone=True,
               script=["INFO [@DATETIME(t|tt, 1344432584)]"],
               expect=[box("Corvane", f"[{times}]"), "exit 0"])
          for name, times in LOCALE_TIMES.items()]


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

# The option buttons of a group share the frame's inside below its caption evenly, one row
# each and at most a line high: a taller group spreads them, one of the default height (a
# line for each option and one for the caption) keeps rows of 18 pixels.
RADIO_STEPS = [
    ("rect Button:Small", "rect Button:Small 18 24 104 18"),
    ("rect Button:Medium", "rect Button:Medium 18 68 104 18"),
    ("rect Button:Large", "rect Button:Large 18 112 104 18"),
    ("rect Button:One", "rect Button:One 158 24 104 18"),
    ("rect Button:Two", "rect Button:Two 158 42 104 18"),
    ("click Button:Large", box("Corvane", "TALLCLICK")),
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
    dict(name="radio_rows",
         script=info_on_events(["DIALOG CREATE,Options,-1,0,300,200,-",
                                "  RADIO(tall;10;10;120;150;Sizes;Small|Medium|Large;;CLICK),-",
                                "  RADIO(plain;10;150;120;;Default;One|Two)"],
                               {"TALLCLICK": []}),
         act=queried(RADIO_STEPS)[0], expect=queried(RADIO_STEPS)[1]),
]
CASES += DETAIL_CASES

# ---- The example dialogs driven for real, and the window's focus, folder browser, dropped
# files and saved position. Each case does what the script's console twin in tests/scripts
# (named in its comment) does, and expects the same values as that twin.


def read(control, text, *attributes):
    return "\t".join(("read", control, text, " ".join(("visible", "enabled") + attributes)))


def items(control, texts, selected=None):
    return [f"item\t{control}\t{n}\t{'*' if n == selected else '-'}\t{text}"
            for n, text in enumerate(texts, start=1)]


def calculator_keys(keys):
    return [f"click Button:{key}" for key in keys]


def contacts_state(saved, status, team, reach_email=1):
    """The form after Save: fields cleared, the name focused, the saved lines listed."""
    return [read("Edit#1", "", "focused"), read("Edit#2", ""),
            read("ComboBox#1", team), *items("ComboBox#1", TEAMS, TEAMS.index(team) + 1),
            read("Button:E-mail", "E-mail", f"state={reach_email}"),
            read("Button:Send the newsletter", "Send the newsletter", "state=0"),
            read("ListBox#1", ""), *items("ListBox#1", saved, selected=1),
            read("Static#4", status)]


TEAMS = ["Sales", "Support", "Development"]
CONTACTS = ["Ada Lovelace|ada@example.org|Support|Post|1", "Charles||Sales|E-mail|"]
CONTACTS_READ = ["read Edit#1", "read Edit#2", "read ComboBox#1", "read Button:E-mail",
                 "read Button:Send the newsletter", "read ListBox#1", "read Static#4"]

# The progress demo's job: Start, Stop and the bar, read while it runs.
PROGRESS_BUTTONS = ["read Button:Start", "read Button:Stop"]


def progress_buttons(running):
    start = read("Button:Start", "Start", *(() if running else ("focused",)))
    stop = read("Button:Stop", "Stop", *(("focused",) if running else ()))
    disabled = (start if running else stop).replace("enabled", "disabled")
    return [disabled, stop] if running else [start, disabled]


STOPPED_AT = r"(1[5-9]|[2-9]\d)"  # the job is stopped after its third step at the earliest

SCRIPT_CASES = Path(__file__).resolve().parents[1] / "scripts"


def case_script(name):
    """The script lines of a script case (those before its first section)."""
    return (SCRIPT_CASES / name).read_text().split("\n---- ")[0].splitlines()


SAVEPOS_KEY = r"HKCU\Software\Tellmarch\Corvane\2.0\UserScripts\savepos_e2e"

# The script of tests/scripts/dialogs/focus_exit.case.
FOCUS_SCRIPT = (Path(__file__).resolve().parent / "scripts" / "focus_exit.cvs")


def folder_box(title):
    """The folder browser: the system's caption, the title DIRDLG gives, OK and Cancel (the
    application's title is there only once a box has made the application window)."""
    return re.compile(f"box\t[^\t]*\t{re.escape(title)}\tOK\\|Cancel\tno icon\t[^\t]*")


def focus_box(event):
    return box("Corvane", f"{event} [Uno] [Three]")


DRIVEN_CASES = [
    # tests/scripts/examples/calculator.case
    dict(name="calculator", alone=True, script=example("dialogs/calculator.cvs"),
         act=[*calculator_keys("12+3.5.*-2="), "read Static#1", "read Button:=",
              *calculator_keys("7/0="), *calculator_keys("9C4"), "read Static#1",
              "read Button:4", "close"],
         expect=[read("Static#1", "13.5"), read("Button:=", "=", "focused"),
                 box("Calculator", "Cannot divide by zero.", app_title="Calculator"),
                 read("Static#1", "4"), read("Button:4", "4", "focused"), "exit 0"]),
    # tests/scripts/examples/contacts.case; Save writes contacts.txt in the current directory.
    dict(name="contacts", alone=True, script=example("dialogs/contacts.cvs"),
         act=["click Button:Save", "read Static#4", "read Edit#1",
              "type Edit#1  Ada Lovelace ", "type Edit#2 ada@example.org", "pick ComboBox#1 1",
              "click Button:Post", "click Button:Send the newsletter", "click Button:Save",
              *CONTACTS_READ, "type Edit#1 Charles", "pick ComboBox#1 0", "click Button:Save",
              *CONTACTS_READ, "click Button:Close"],
         expect=[read("Static#4", "A contact needs a name"), read("Edit#1", "", "focused"),
                 *contacts_state(CONTACTS[:1], "Saved to contacts.txt", "Support"),
                 *contacts_state(CONTACTS, "Saved to contacts.txt", "Sales"), "exit 0"],
         written={"contacts.txt": CONTACTS}),
    # tests/scripts/examples/progress.case, in real time: the driver waits for what the
    # status line shows instead of sleeping, and the job may be stopped a step or two later
    # than the console twin stops it.
    dict(name="progress", alone=True, script=example("dialogs/progress.cvs"),
         act=["click Button:Stop", "click Button:Start", "await Static#2 Working: 15% done",
              *PROGRESS_BUTTONS, "click Button:Stop", "read Static#2",
              "read msctls_progress32#1", *PROGRESS_BUTTONS, "click Button:Start",
              *PROGRESS_BUTTONS, "await Static#2 Finished", "read msctls_progress32#1",
              *PROGRESS_BUTTONS, "click Button:Close"],
         expect=["cannot click Button:Stop", *progress_buttons(running=True),
                 re.compile(read("Static#2", f"Stopped at {STOPPED_AT}%")),
                 re.compile(read("msctls_progress32#1", "", f"position={STOPPED_AT}")),
                 *progress_buttons(running=False), *progress_buttons(running=True),
                 read("msctls_progress32#1", "", "position=100"),
                 *progress_buttons(running=False), "exit 0"]),
    # tests/scripts/lists/dropfiles.case: files dropped on the window, read by the script.
    dict(name="dropfiles", script=case_script("lists/dropfiles.case"),
         act=["drop {dir}a.txt|{dir}b.txt"],
         expect=[box("Corvane", "before a drop 0"), box("Corvane", "DRAGDROP"),
                 box("Corvane", "2 [{dir}a.txt] [{dir}b.txt]"), box("Corvane", "second time 2"),
                 "exit 0"]),
    # tests/scripts/dialogs/combo_drop_down_list.case: SET selects the item of a drop-down
    # list that has the text, and a text that is no item leaves it empty. (Alone: the read
    # shows the keyboard focus.)
    dict(name="combo_drop_down_list", alone=True, script=case_script("dialogs/combo_drop_down_list.case"),
         act=[f"read ComboBox#{n}" for n in range(1, 6)] + ["close"],
         expect=[box("Corvane", "a=[Two] b=[Two] c=[Two] d=[] e=[]"),
                 box("Corvane", "a=[] b=[One] c=[three] e=[]"),
                 read("ComboBox#1", "", "focused"), *items("ComboBox#1", ["One", "Two"]),
                 read("ComboBox#2", "One"), *items("ComboBox#2", ["One", "Two"], selected=1),
                 read("ComboBox#3", "three"), *items("ComboBox#3", ["One", "Two"]),
                 read("ComboBox#4", ""), *items("ComboBox#4", ["One", "Two"]),
                 read("ComboBox#5", ""), *items("ComboBox#5", ["One", "Two"]),
                 box("Corvane", "e=[Two]"), box("Corvane", "e=[]"), "exit 0"]),
    # After the first close request the window takes no more files.
    dict(name="dropfiles_refused",
         script=["DIALOG CREATE,Drop,10,20,200,100,DLGTYPE(DRAGDROP)", "WAIT EVENT",
                 "INFO @EVENT()", "WAIT EVENT,1", "INFO [@EVENT()]"],
         act=["close", "drop {dir}a.txt"],
         expect=[box("Corvane", "CLOSE"), "cannot drop", box("Corvane", "[TIMER]"), "exit 0"]),
    # SAVEPOS: the first run shows the window at the form's place and saves where the user
    # moved it; the second run shows it there.
    dict(name="savepos", program="savepos_e2e.exe",
         script=["DIALOG CREATE,Saved,-1,0,200,100,DLGTYPE(SAVEPOS)", "WAIT EVENT"],
         runs=[dict(act=["where", "move 300 200", "close"],
                    expect=["window 27,154", "exit 0"]),
               dict(act=["where", "close"], expect=["window 300,200", "exit 0"])],
         registry=(SAVEPOS_KEY, {"State": 0, "Top": 200, "Left": 300})),
    # The last two lines of tests/scripts/dialogs/user_boxes.case: the shell's folder
    # browser, rooted at the computer's drives, answered by choosing a folder in its tree,
    # then cancelled.
    dict(name="dirdlg", folders=["sub"],
         script=["DIALOG CREATE,Folders,-1,0,200,100",
                 "INFO dirdlg [@DIRDLG()] [@OK()]",
                 "INFO dirdlg cancel [@DIRDLG(Where?)] [@OK()]"],
         press=["OK>My Computer|(Z:)|{dirpath}|sub", "", "Cancel"],
         expect=[folder_box("Choose a directory"), box("Corvane", "dirdlg [{dir}sub] [1]"),
                 folder_box("Where?"), box("Corvane", "dirdlg cancel [] []"), "exit 0"]),
    # The pointer over pictures: the arrow elsewhere, the runtime's hand over HAND, the
    # cross over CROSS, and over a picture with CLICK alone the cursor the last HAND or
    # CROSS before it set. (Cursors are told apart, not recognised: see CursorNumber.)
    dict(name="picture_cursors", alone=True,
         script=["DIALOG CREATE,Cursors,-1,0,300,200,BUTTON(go;150;10;;;Go),"
                 "BITMAP(h;10;10;40;40;;HAND),BITMAP(c;10;100;40;40;;CROSS),"
                 "BITMAP(a;10;200;40;40;;CLICK)", "WAIT EVENT"],
         act=[step for control in ("Button:Go", "Static#1", "Static#2", "Static#3", "Static#1",
                                   "Button:Go")
              for step in (f"hover {control}", "cursor")] + ["close"],
         expect=["cursor 1", "cursor 2", "cursor 3", "cursor 3", "cursor 2", "cursor 1",
                 "exit 0"]),
    # Real clicks and keys while the script waits after a run of quick lines: each act is
    # answered before the next, as a person at the mouse expects (the window's messages are
    # dispatched on every turn of WAIT, however fast the lines before it ran).
    dict(name="real_input_after_quick_lines", alone=True,
         script=["DIALOG CREATE,Field and buttons,-1,0,300,150,EDIT(ed;10;10;200;22;hello world),-",
                 "  BUTTON(go;50;10;;;Go),BUTTON(other;50;100;;;Other)",
                 ":Busy", "%I = 0", "REPEAT", "%I = @SUCC(%I)", "UNTIL @EQUAL(%I,1000)",
                 "WAIT EVENT", "%E = @EVENT()", "IF @EQUAL(%E,CLOSE)", "  STOP", "END",
                 "INFO %E [@DLGTEXT(ed)]", "GOTO Busy"],
         act=["tripleclick Edit#1", "realtype \\bxy", "realclick Button:Go",
              "realclick Button:Other", "close"],
         expect=[box("Corvane", "GOBUTTON [hello worlxy]"),
                 box("Corvane", "OTHERBUTTON [hello worlxy]"), "exit 0"]),
    # tests/scripts/dialogs/focus_exit.case: Tab moves the focus in the order of creation.
    dict(name="focus_exit", alone=True, script=FOCUS_SCRIPT.read_text().splitlines(),
         act=["type Edit#1 Uno", "read Edit#1", "tab", "read Edit#2", "tab", "read ComboBox#1",
              "tab", "read Button:Done", "click Button:Done"],
         expect=[box("Corvane", "Ready"), read("Edit#1", "Uno", "focused"),
                 focus_box("FIRSTEXIT"),
                 read("Edit#2", "Two", "focused"), read("ComboBox#1", "Three", "focused"),
                 focus_box("THIRDEXIT"), read("Button:Done", "Done", "focused"),
                 focus_box("DONEBUTTON"), "exit 0"]),
]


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
    def __init__(self, build, locales):
        build = Path(build).resolve()
        self.runtime = build / "src" / "zorer_test.exe"
        self.cvpack = build / "tools" / "cvpack" / "cvpack.exe"
        self.driver = build / "tests" / "e2e" / "e2e_driver.exe"
        self.locales = locales


def make_locales(names, directory):
    """Builds the locales the cases name ("de_DE.UTF-8") into the directory, for LOCPATH:
    the machine need not have them. The sources come with the Debian package locales."""
    for name in names:
        if name == "C":
            continue
        source, charmap = name.split(".")
        subprocess.run(["localedef", "-i", source, "-f", charmap, str(Path(directory) / name)],
                       check=True, capture_output=True, timeout=TIMEOUT_SECONDS)


def matches(expected, seen):
    """An expected line is a text or a compiled pattern that the whole line must match."""
    if isinstance(expected, re.Pattern):
        return expected.fullmatch(seen) is not None
    return expected == seen


def shown(line):
    text = line.pattern if isinstance(line, re.Pattern) else line
    return text.replace("\t", "<TAB>")


def drive(run, tools, work, started, placed, log, shots_dir):
    """One run of the program under the driver; the problems it showed."""
    options = []
    for button in run.get("press", []):
        options += ["--press", placed(button)]
    for action in run.get("act", []):
        options += ["--act", placed(action)]
    if shots_dir:
        options += ["--shots", windows_path(work)]
    error_file = work / "stderr.txt"
    if "stderr" in run:
        options += ["--stderr", windows_path(error_file)]
    env_args = ["env", f"CORVANE_EXITWIN_LOG={windows_path(log)}"] + \
        [f"{name}={value}" for name, value in run.get("env", {}).items()]
    if "locale" in run:
        env_args += [f"LC_ALL={run['locale']}", f"LOCPATH={tools.locales}"]
    driven = subprocess.run(
        env_args + wine(tools.driver, options + [windows_path(started)] +
                        [placed(arg) for arg in run.get("args", [])]),
        capture_output=True, timeout=TIMEOUT_SECONDS, cwd=work)
    seen = driven.stdout.decode("latin-1").replace("\r\n", "\n").splitlines()
    expected = [line if isinstance(line, re.Pattern) else placed(line) for line in run["expect"]]
    problems = []
    if len(seen) != len(expected) or not all(map(matches, expected, seen)):
        problems = (["the driver saw (- expected, + seen):"] +
                    ["  - " + shown(line) for line in expected] +
                    ["  + " + shown(line) for line in seen])
    if "stderr" in run:
        written = error_file.read_bytes().decode("latin-1") if error_file.exists() else ""
        problems += [f"standard error lacks {placed(line)!r}; it holds {written!r}"
                     for line in run["stderr"] if placed(line) not in written]
    return problems


def registry_problems(key, values):
    """Compares DWORD values under a key of the current user with the expected numbers."""
    problems = []
    for name, number in values.items():
        queried = subprocess.run(["wine", "reg", "query", key, "/v", name],
                                 capture_output=True, timeout=TIMEOUT_SECONDS)
        found = re.search(rb"REG_DWORD\s+0x([0-9a-fA-F]+)", queried.stdout)
        value = int(found.group(1), 16) if found else None
        if value != number:
            problems.append(f"registry {key} {name} is {value}, expected {number}")
    return problems


def run_case(case, tools, shots_dir):
    problems = []
    with tempfile.TemporaryDirectory(prefix="corvane-e2e-") as temp:
        work = Path(temp).resolve()
        runtime = work / "ZORER.EXE"
        shutil.copyfile(tools.runtime, runtime)
        program = work / case.get("program", "program.exe")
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
        places = {"{program}": windows_path(program), "{dir}": windows_path(work) + "\\",
                  "{dirpath}": "|".join(work.parts[1:])}

        def placed(text):
            for key, value in places.items():
                text = text.replace(key, value)
            return text

        started = program if case.get("invoke", "compiled") == "compiled" else runtime
        for name in case.get("files", []):
            (work / name).write_bytes(b"")
        for name in case.get("pictures", []):
            (work / name).write_bytes(pictures.FILES[name]())
        for name in case.get("folders", []):
            (work / name).mkdir()
        log = work / "exitwin.log"
        if "registry" in case:
            subprocess.run(["wine", "reg", "delete", case["registry"][0], "/f"],
                           capture_output=True, timeout=TIMEOUT_SECONDS)
        for run in case.get("runs", [case]):
            problems += drive(run, tools, work, started, placed, log, shots_dir)
        for name, lines in case.get("written", {}).items():
            written = (work / name).read_bytes().decode("latin-1").splitlines() \
                if (work / name).exists() else None
            if written != lines:
                problems.append(f"{name} holds {written}, expected {lines}")
        if "registry" in case:
            problems += registry_problems(*case["registry"])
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
    if options.shots:
        Path(options.shots).mkdir(parents=True, exist_ok=True)
    cases = [case for case in CASES + DRIVEN_CASES
             if not options.filter or options.filter in case["name"]]
    with tempfile.TemporaryDirectory(prefix="corvane-e2e-locales-") as locales:
        make_locales({case["locale"] for case in cases if "locale" in case}, locales)
        return run_cases(cases, Tools(options.build, locales), options)


def run_cases(cases, tools, options):
    def attempt(case):
        try:
            return run_case(case, tools, options.shots)
        except subprocess.TimeoutExpired:
            return [f"no answer within {TIMEOUT_SECONDS} s"]

    # The cases marked alone read the screen, where another case's window could lie over
    # theirs, or the keyboard focus, which belongs to the one active window of the display:
    # they run after the others, one at a time.
    shared = [case for case in cases if not case.get("alone")]
    alone = [case for case in cases if case.get("alone")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        results = list(pool.map(attempt, shared))
    results += [attempt(case) for case in alone]
    cases = shared + alone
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
