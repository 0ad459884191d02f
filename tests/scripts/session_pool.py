"""A pool of desktop sessions for script cases that run side by side on real windows
(wine_sessions.py, qt_sessions.py): each session runs one case at a time."""

import concurrent.futures
import contextlib
import queue


@contextlib.contextmanager
def session_pool(make_session, count):
    """A queue of the environments of count sessions, made by make_session in parallel, each
    with an environment and close(); the sessions are closed at the end."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=count) as starting:
        starts = [starting.submit(make_session) for _ in range(count)]
    sessions = [start.result() for start in starts if start.exception() is None]
    try:
        for start in starts:
            start.result()  # a session that could not start ends the run here
        pool = queue.Queue()
        for session in sessions:
            pool.put(session.environment)
        yield pool
    finally:
        for session in sessions:
            session.close()
