"""The test driver of zorer: runs a program, reads each of its boxes from the real window
through the accessibility bus, answers it with a real click, acts on the program's dialog
window as a user would (real mouse clicks and keys, through XTest), and reports what it
saw as lines, the last one "exit STATUS".

Each box gives the line  box TAB CAPTION TAB TEXT TAB BUTTONS TAB ICON : TEXT has line
breaks written as \\r, BUTTONS lists the button texts joined by "|", ICON is "icon" or
"no icon". A box is answered with the button named by the next --press value (the first
button without one); "NAME=TEXT" first types TEXT into the box's first text field.

The actions on the dialog are done whenever the script waits for the user: the window
counts the passes of WAIT in its X property _CORVANE_WAIT_PASSES, and the driver acts
again only three passes after its last action, so that the script has read one action's
event before the next comes, as with a person at the keyboard. Actions:
  click NAME          clicks the button, check box or option of that name
  type N TEXT         clicks into the N-th text field (from 1) and types TEXT over it
  pick N ITEM         clicks item ITEM (from 0) of the N-th list, or opens the N-th
                      combo box of "combo N ITEM" and clicks its item
  mouse X Y           clicks at X,Y in the window's client area
  menu X Y KEYS       right-clicks at X,Y in the window's client area and presses the keys
                      in the popup menu that opens (Up Return chooses the last item)
  key KEYS            presses keys, such as Return, Escape, Tab or alt+F4
  close               asks the window to close (alt+F4, as the manager's close does)
  icon                prints "icon [TIP]" for each notification icon of the session
  iconclick           clicks the program's notification icon
With a screenshot directory, every box and the dialog (before the last action) are saved.
"""

import re
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pictures_x11  # noqa: E402

POLL_SECONDS = 0.05
GIVE_UP_SECONDS = 60
PASSES_PER_ACTION = 3
SCREEN_CORNER = (1023, 767)  # where the pointer waits while a screenshot is taken
MENU_OPENS_SECONDS = 0.5


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def role(node):
    return node.get_role_name()


def name(node):
    return node.get_name() or ""


def center(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def click_at(x, y, button="b1c"):
    Atspi.generate_mouse_event(x, y, "abs")
    time.sleep(0.05)
    Atspi.generate_mouse_event(x, y, button)


MODIFIERS = {"shift": 1, "ctrl": 4, "alt": 8}  # the X modifier masks
KEYSYMS = {"Return": 0xFF0D, "Escape": 0xFF1B, "Tab": 0xFF09, "F4": 0xFFC1, "a": 0x61,
           "Down": 0xFF54, "Up": 0xFF52}


def press_keys(keys):
    """Presses one key, or a combination such as alt+F4 with its modifiers held."""
    *modifiers, key = keys.split("+")
    mask = sum(MODIFIERS[modifier] for modifier in modifiers)
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(KEYSYMS[key], None, Atspi.KeySynthType.SYM)
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def type_text(text):
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)


class ProgramWindows:
    """The program's windows as the accessibility bus shows them."""

    def __init__(self, pid):
        self.pid = pid

    def application(self):
        # The registry tells of new programs by events, which arrive through the main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        desktop = Atspi.get_desktop(0)
        desktop.clear_cache()
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except gi.repository.GLib.Error:
                continue
        return None

    def top_levels(self):
        app = self.application()
        if app is None:
            return []
        windows = []
        for i in range(app.get_child_count()):
            window = app.get_child_at_index(i)
            if window is not None and window.get_state_set().contains(Atspi.StateType.SHOWING):
                windows.append(window)
        return windows

    # The script's dialog is the window that counts WAIT passes (its title read from X);
    # every other window of the program is a box.
    def box(self, dialog_title):
        for window in self.top_levels():
            if role(window) == "alert" or name(window) != dialog_title:
                return window
        return None

    def dialog(self, dialog_title):
        for window in self.top_levels():
            if role(window) != "alert" and name(window) == dialog_title:
                return window
        return None


def describe_box(box):
    buttons, texts, icon = [], [], False
    for node in walk(box):
        kind = role(node)
        if kind == "push button" and node.get_state_set().contains(Atspi.StateType.SHOWING):
            buttons.append(name(node).replace("&", ""))
        elif kind == "label" and name(node):
            texts.append(name(node))
        elif kind == "image":
            icon = True
    text = "\\r".join(texts).replace("\n", "\\r")
    return buttons, f"box\t{name(box)}\t{text}\t{'|'.join(buttons)}\t" \
                    f"{'icon' if icon else 'no icon'}"


def answer_box(box, press):
    """Types into the box when asked, then clicks the button named by press."""
    wanted, _, typed = (press or "").partition("=")
    if typed:  # into the field that has the focus, as a box opens
        press_keys("ctrl+a")
        type_text(typed)
        time.sleep(0.2)
    for node in walk(box):
        if role(node) != "push button" or not node.get_state_set().contains(
                Atspi.StateType.SHOWING):
            continue
        if not wanted or name(node).replace("&", "").lower() == wanted.lower():
            node.get_action_iface().do_action(0)
            return True
    return False


def nth(window, roles, number):
    found = [n for n in walk(window) if role(n) in roles and
             n.get_state_set().contains(Atspi.StateType.SHOWING)]
    return found[number - 1] if 0 < number <= len(found) else None


def wait_passes(env, pid):
    """The dialog window's count of WAIT passes and its title, read from its X properties;
    (None, None) while there is no dialog."""
    clients = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], env=env,
                             capture_output=True, text=True).stdout
    for window in re.findall(r"0x[0-9a-f]+", clients):
        shown = subprocess.run(["xprop", "-id", window, "_NET_WM_PID", "_CORVANE_WAIT_PASSES",
                                "_NET_WM_NAME"], env=env, capture_output=True, text=True).stdout
        if f"= {pid}\n" not in shown:
            continue
        passes = re.search(r"_CORVANE_WAIT_PASSES\(CARDINAL\) = (\d+)", shown)
        title = re.search(r'_NET_WM_NAME\(UTF8_STRING\) = "(.*)"', shown)
        if passes and title:
            return int(passes.group(1)), title.group(1).encode().decode("unicode_escape")
    return None, None


class Driver:
    def __init__(self, session, presses, actions, shots=None):
        self.session = session
        self.presses = list(presses)
        self.actions = list(actions)
        self.shots = shots
        self.lines = []
        self.boxes_seen = 0
        self.last_line, self.last_press, self.last_answer = None, None, 0.0
        self.counted_passes = False  # whether the dialog window ever showed its WAIT passes

    def run(self, command, cwd):
        program = subprocess.Popen(command, cwd=cwd, env=self.session.env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        windows = ProgramWindows(program.pid)
        last_passes = None
        deadline = time.monotonic() + GIVE_UP_SECONDS
        while program.poll() is None:
            if time.monotonic() > deadline:
                program.kill()
                program.wait()
                self.lines.append("gave up")
                return self.lines
            time.sleep(POLL_SECONDS)
            try:
                passes, title = wait_passes(self.session.env, program.pid)
                self.counted_passes |= passes is not None
                box = windows.box(title)
                if box is not None and title is None and role(box) == "dialog":
                    # a dialog just shown may not have counted its first pass yet
                    time.sleep(0.1)
                    passes, title = wait_passes(self.session.env, program.pid)
                    box = windows.box(title)
                if box is not None:
                    self._box(box, windows, title)
                    continue
                if not self.actions or passes is None:
                    continue
                dialog = windows.dialog(title)
                if dialog is None:
                    continue
                if last_passes is not None and passes < last_passes + PASSES_PER_ACTION:
                    continue
                if len(self.actions) == 1 and self.shots:
                    self._shoot(dialog, "dialog.png")
                self._act(dialog, self.actions.pop(0))
                last_passes = wait_passes(self.session.env, program.pid)[0]
            except gi.repository.GLib.Error:
                continue  # a window that went away while it was read
        self.lines.append(f"exit {program.returncode}")
        return self.lines

    def _box(self, box, windows, title):
        time.sleep(0.5)  # let the box lay itself out and take input before it is read
        buttons, line = describe_box(box)
        if not buttons:
            return
        # A box like the one just answered, within a moment, is that box still: the press
        # is made again (two boxes alike in a row are taken for one).
        if line == self.last_line and time.monotonic() < self.last_answer + 1.5:
            answer_box(box, self.last_press.partition("=")[0] if self.last_press else None)
            return
        self.boxes_seen += 1
        self.lines.append(line)
        if self.shots:
            self._shoot(box, f"box-{self.boxes_seen}.png")
        press = self.presses.pop(0) if self.presses else None
        answer_box(box, press)
        self.last_line, self.last_press = line, press
        # The box has gone once no box shows what it showed (two boxes alike in a row would
        # be taken for one).
        # A press that came before the box was ready to take it is made again.
        deadline, retry = time.monotonic() + 5, time.monotonic() + 1
        while time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
            try:
                current = windows.box(title)
                if current is None or describe_box(current)[1] != line:
                    break
                if time.monotonic() > retry:
                    answer_box(current, press.partition("=")[0] if press else None)
                    retry += 1
            except GLib.Error:
                break
        self.last_answer = time.monotonic()

    def _shoot(self, window, name):
        """Saves the window with the pointer moved out of the way, once it has painted."""
        Atspi.generate_mouse_event(*SCREEN_CORNER, "abs")
        time.sleep(0.4)
        pictures_x11.save_window(self.session.framebuffer, window, self.shots / name)

    def _act(self, dialog, action):
        verb, _, rest = action.partition(" ")
        if verb == "click":
            target = next((n for n in walk(dialog) if name(n).replace("&", "") == rest and
                           role(n) in ("push button", "check box", "radio button")), None)
            if target is None:
                self.lines.append(f"cannot click {rest}")
                return
            click_at(*center(target))
        elif verb == "type":
            number, _, text = rest.partition(" ")
            field = nth(dialog, ("text",), int(number))
            click_at(*center(field))
            press_keys("ctrl+a")
            type_text(text)
        elif verb in ("pick", "combo"):
            number, _, item = rest.partition(" ")
            self._pick(dialog, verb, int(number), int(item))
        elif verb == "mouse":
            x, y = (int(v) for v in rest.split())
            extents = dialog.get_extents(Atspi.CoordType.SCREEN)
            click_at(extents.x + x, extents.y + y)
        elif verb == "menu":
            x, y, *keys = rest.split()
            extents = dialog.get_extents(Atspi.CoordType.SCREEN)
            click_at(extents.x + int(x), extents.y + int(y), "b3c")
            time.sleep(MENU_OPENS_SECONDS)  # the menu is no window the driver can read
            for key in keys:
                press_keys(key)
        elif verb == "key":
            press_keys(rest)
        elif verb == "a11y":
            self.lines += self._accessible_lines(dialog, rest.split("|"))
        elif verb == "frame":
            self.lines.append(self._frame_line(dialog, rest))
        elif verb == "close":
            click_at(*center(dialog), "abs")
            press_keys("alt+F4")
        elif verb == "icon":
            for bus_name, path in self.session.tray.icons():
                self.lines.append(f"icon [{self.session.tray.tip(bus_name, path)}]")
        elif verb == "iconclick":
            for bus_name, path in self.session.tray.icons():
                self.session.tray.click(bus_name, path)

    @staticmethod
    def _accessible_lines(dialog, roles):
        """What a screen reader reads of the controls with those roles: the role, the name
        and the name of the label it is labelled by, if any; sorted, since the tree lists
        the controls in their stacking order."""
        lines = []
        for node in walk(dialog):
            if role(node) not in roles:
                continue
            labels = [relation.get_target(0) for relation in node.get_relation_set()
                      if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY]
            line = f"{role(node)} [{name(node)}]"
            if labels:
                line += f" labelled by [{name(labels[0])}]"
            lines.append(line)
        return sorted(lines)

    def _frame_line(self, dialog, caption):
        """Where the frame of the group with the caption runs: on the caption's line of text
        (as Windows draws a group box) or above or below it, read from the screen."""
        group = next((n for n in walk(dialog) if name(n) == caption and
                      role(n) not in ("radio button", "label")), None)
        if group is None:
            return f"no group {caption}"
        Atspi.generate_mouse_event(*SCREEN_CORNER, "abs")
        time.sleep(0.4)  # let the window paint without the pointer over it
        extents = group.get_extents(Atspi.CoordType.SCREEN)
        _, _, size, rows = pictures_x11.screen(self.session.framebuffer)

        def pixel(x, y):
            return rows[y][size * x:size * x + 3]

        face = pixel(extents.x + extents.width - 10, extents.y)
        frame = next(y for y in range(extents.y, extents.y + extents.height)
                     if pixel(extents.x + extents.width - 10, y) != face)
        # The caption's text: the first run of rows with its ink, left of its end.
        text = []
        for y in range(extents.y, extents.y + extents.height):
            inked = any(pixel(x, y) != face for x in range(extents.x + 12, extents.x + 24))
            if inked:
                text.append(y)
            elif text:
                break
        if text and text[0] < frame < text[-1]:
            return f"frame of {caption} on its caption"
        return f"frame of {caption} at {frame - extents.y}, caption {text[:1]}..{text[-1:]}"

    def _pick(self, dialog, verb, number, item):
        if verb == "pick":
            box = nth(dialog, ("list",), number)
            target = box.get_child_at_index(item)
            click_at(*center(target))
            return
        combo = nth(dialog, ("combo box",), number)
        click_at(*center(combo))
        for _ in range(40):
            time.sleep(POLL_SECONDS)
            items = [n for n in walk(combo) if role(n) in ("list item", "menu item") and
                     n.get_state_set().contains(Atspi.StateType.SHOWING)]
            if len(items) > item:
                click_at(*center(items[item]))
                return
