"""A desktop session for the end-to-end tests of zorer: its own Xvfb display, the openbox
window manager, a session bus with the accessibility bus (through which the driver reads
the windows, as a screen reader does) and a notification-area host of our own.

The host is the StatusNotifierWatcher of the session bus: programs register their icons
with it, and the tests read an icon's tip and click it through the icon's own interface,
as a desktop panel does. Everything lives in one temporary directory, which also serves as
HOME and the configuration directory (the registry store), and ends with the session.
"""

import os
import subprocess
import tempfile
import threading
import time
from pathlib import Path

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

WATCHER_XML = """
<node><interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
</interface></node>"""

ITEM_INTERFACE = "org.kde.StatusNotifierItem"
START_SECONDS = 10  # a guard against a display that never comes up, not a measurement


class TrayHost:
    """The session's StatusNotifierWatcher: the icons registered, by bus name and path."""

    def __init__(self, address):
        self.items = {}
        self.lock = threading.Lock()
        self.ready = threading.Event()
        self.context = GLib.MainContext()
        self.loop = GLib.MainLoop(self.context)
        self.thread = threading.Thread(target=self._run, args=(address,), daemon=True)
        self.thread.start()
        self.ready.wait(START_SECONDS)

    def _run(self, address):
        self.context.push_thread_default()
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
                 Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        interface = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
        self.bus.register_object("/StatusNotifierWatcher", interface, self._call,
                                 self._property, None)
        self.bus.signal_subscribe("org.freedesktop.DBus", "org.freedesktop.DBus",
                                  "NameOwnerChanged", "/org/freedesktop/DBus", None,
                                  Gio.DBusSignalFlags.NONE, self._owner_changed)
        Gio.bus_own_name_on_connection(self.bus, "org.kde.StatusNotifierWatcher",
                                       Gio.BusNameOwnerFlags.NONE, None, None)
        GLib.timeout_add(200, self._signal_ready)
        self.loop.run()

    def _signal_ready(self):
        self.ready.set()
        return False

    def _call(self, bus, sender, path, interface, method, parameters, invocation):
        if method == "RegisterStatusNotifierItem":
            service = parameters.unpack()[0]
            name, item_path = (sender, service) if service.startswith("/") else \
                (service, "/StatusNotifierItem")
            with self.lock:
                self.items[name] = item_path
        invocation.return_value(None)

    def _property(self, bus, sender, path, interface, name):
        with self.lock:
            registered = [f"{n}{p}" for n, p in self.items.items()]
        return {"RegisteredStatusNotifierItems": GLib.Variant("as", registered),
                "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
                "ProtocolVersion": GLib.Variant("i", 0)}.get(name)

    def _owner_changed(self, bus, sender, path, interface, signal, parameters):
        name, _, new_owner = parameters.unpack()
        if new_owner:
            return
        with self.lock:
            self.items.pop(name, None)

    def icons(self):
        with self.lock:
            return list(self.items.items())

    def tip(self, name, path):
        """The icon's tip: the title of its ToolTip property."""
        reply = self.bus.call_sync(name, path, "org.freedesktop.DBus.Properties", "Get",
                                   GLib.Variant("(ss)", (ITEM_INTERFACE, "ToolTip")),
                                   None, Gio.DBusCallFlags.NONE, 5000, None)
        _, _, title, description = reply.unpack()[0]
        return title or description

    def click(self, name, path):
        self.bus.call_sync(name, path, ITEM_INTERFACE, "Activate",
                           GLib.Variant("(ii)", (0, 0)), None, Gio.DBusCallFlags.NONE, 5000,
                           None)

    def stop(self):
        self.context.invoke_full(GLib.PRIORITY_DEFAULT, self.loop.quit)


class Session:
    """Xvfb, openbox, the session bus and the tray host, with the environment for them."""

    def __init__(self):
        self.home = tempfile.TemporaryDirectory(prefix="corvane-session-")
        self.processes = []
        read, write = os.pipe()
        # The screen is kept in a file as well, which the screenshots read (pictures_x11.py).
        self._start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                     "-fbdir", self.home.name, "-nolisten", "tcp"], pass_fds=(write,))
        self.framebuffer = Path(self.home.name) / "Xvfb_screen0"
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        home = self.home.name
        self.env = dict(os.environ, DISPLAY=f":{number}", HOME=home,
                        XDG_CONFIG_HOME=f"{home}/config", XDG_RUNTIME_DIR=f"{home}/run",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                        NO_AT_BRIDGE="0")
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        self._start(["openbox", "--sm-disable"])
        self.tray = TrayHost(self.env["DBUS_SESSION_BUS_ADDRESS"])
        self._wait_for_manager()

    def _start(self, command, **options):
        process = subprocess.Popen(command, env=getattr(self, "env", None),
                                   stdin=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def _wait_for_manager(self):
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline:
            shown = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True)
            if "window id" in shown.stdout:
                return
            time.sleep(0.05)

    def stop(self):
        self.tray.stop()
        for process in reversed(self.processes):
            process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        self.home.cleanup()
