"""Peak resident memory of one program run, free of the runner's own size.

The maximum resident size that wait4 reports for a child also counts the process it was
forked from: Linux carries the high-water mark of the old image across exec, so a child
of this Python runner never reports less than the runner itself. Instead the child is
traced: it stops just before it exits, and the high-water mark of its own image (VmHWM)
is read from /proc while the process still exists. Children that the program starts in
turn are not counted; none of the benchmarks starts any.
"""

import ctypes
import os
import signal
import subprocess
import sys
import threading

PTRACE_TRACEME = 0
PTRACE_CONT = 7
PTRACE_SETOPTIONS = 0x4200
PTRACE_O_TRACEEXIT = 0x40
PTRACE_O_EXITKILL = 0x100000
PTRACE_EVENT_EXIT = 6


class TracingUnavailable(Exception):
    """The system does not let this process trace its children."""


def _load_ptrace():
    if not sys.platform.startswith("linux"):
        return None
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        ptrace = libc.ptrace
    except (OSError, AttributeError):
        return None
    ptrace.restype = ctypes.c_long
    ptrace.argtypes = (ctypes.c_long, ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    return ptrace


_ptrace = _load_ptrace()


def _trace_me():
    """Runs in the child between fork and exec: asks to be traced by the parent."""
    if _ptrace(PTRACE_TRACEME, 0, None, None) != 0:
        raise OSError(ctypes.get_errno(), "ptrace(PTRACE_TRACEME) refused")


def _resume(pid, signal_number=0):
    _ptrace(PTRACE_CONT, pid, None, ctypes.c_void_p(signal_number))


def _high_water_kib(pid):
    with open(f"/proc/{pid}/status", encoding="latin-1") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def peak_memory_kib(command, work_dir, environment, timeout_seconds):
    """Runs command once, output discarded; returns (peak resident KiB, exit status)."""
    if _ptrace is None:
        raise TracingUnavailable("process tracing needs Linux")
    try:
        child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, cwd=work_dir, env=environment,
                                 preexec_fn=_trace_me)
    except subprocess.SubprocessError as error:
        raise TracingUnavailable(str(error)) from error
    timer = threading.Timer(timeout_seconds, child.kill)
    timer.start()
    try:
        peak, child.returncode = _follow_to_exit(child.pid)
    finally:
        timer.cancel()
        timer.join()
    return peak, child.returncode


def _follow_to_exit(pid):
    """Lets the traced child run to its end; returns (peak resident KiB, exit status)."""
    _, status = os.waitpid(pid, 0)
    if not os.WIFSTOPPED(status):
        return None, os.waitstatus_to_exitcode(status)
    # This first stop is the exec; from now on the child stops once more before it exits.
    _ptrace(PTRACE_SETOPTIONS, pid, None, ctypes.c_void_p(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL))
    _resume(pid)
    peak = None
    while True:
        _, status = os.waitpid(pid, 0)
        if not os.WIFSTOPPED(status):
            return peak, os.waitstatus_to_exitcode(status)
        stop_signal = os.WSTOPSIG(status)
        if stop_signal == signal.SIGTRAP and status >> 16 == PTRACE_EVENT_EXIT:
            peak = _high_water_kib(pid)
            _resume(pid)
        else:
            _resume(pid, stop_signal)  # an ordinary signal: hand it on
