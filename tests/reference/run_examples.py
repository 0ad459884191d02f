#!/usr/bin/env python3
"""Runs the examples of the script reference as script cases.

Every fenced code block with the info string "case" in docs/reference/*.md holds one
complete script case (docs/testing-scripts.md). The blocks are written into case files in a
temporary directory, named after the page and the heading above them, and run with the
runner of tests/scripts; a failure names the page and the line where its block begins.
"""

import argparse
import re
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
import run_cases  # noqa: E402

FENCE = b"```"
CASE_FENCE = b"```case"


class BlockError(Exception):
    """A page whose case blocks cannot be read."""


def slug(text):
    words = re.sub(r"[^a-z0-9]+", "-", text.lower()).strip("-")
    return words[:40].strip("-") or "example"


def heading_text(line):
    """The text of a heading line (code spans taken as they are), or None."""
    match = re.match(rb"#+\s+(.*)", line)
    return match.group(1).decode("latin-1").replace("`", "") if match else None


def case_blocks(page):
    """Yields (line number, heading, lines) for every case block of a page."""
    lines = page.read_bytes().split(b"\n")
    heading = page.stem
    index = 0
    while index < len(lines):
        line = lines[index].rstrip(b"\r")
        if line.startswith(FENCE) and line.rstrip() != CASE_FENCE:
            # Another fenced block: its lines are no headings and no case blocks.
            index += 1
            while index < len(lines) and not lines[index].rstrip(b"\r").startswith(FENCE):
                index += 1
        elif line.rstrip() == CASE_FENCE:
            start = index + 1
            index += 1
            while index < len(lines) and lines[index].rstrip(b"\r") != FENCE:
                index += 1
            if index == len(lines):
                raise BlockError(f"{page.name}:{start}: the case block is not closed")
            yield start, heading, lines[start:index]
        elif heading_text(line) is not None:
            heading = heading_text(line)
        index += 1


def write_cases(pages, directory):
    """Writes every block into a case file; returns (path, name, origin) for each."""
    written = []
    for page in pages:
        used = set()
        for line_number, heading, lines in case_blocks(page):
            name = slug(heading)
            count = 1
            while name in used:
                count += 1
                name = f"{slug(heading)}-{count}"
            used.add(name)
            path = directory / page.stem / f"{name}.case"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(b"".join(line + b"\n" for line in lines))
            written.append((path, f"{page.stem}/{name}", f"{page.name}:{line_number}"))
    return written


def main():
    parser = argparse.ArgumentParser(description="Runs the examples of the script reference.")
    run_cases.add_runner_options(parser)
    parser.add_argument("reference", metavar="DIR", help="the reference pages (docs/reference)")
    options = parser.parse_args()
    pages = sorted(Path(options.reference).glob("*.md"))
    with tempfile.TemporaryDirectory(prefix="corvane-reference-") as temp:
        try:
            written = write_cases(pages, Path(temp))
        except BlockError as error:
            print(f"bad reference page: {error}", file=sys.stderr)
            return 1
        loaded = []
        for path, name, origin in written:
            if options.filter is None or options.filter in name or options.filter in origin:
                # The case is named after its page and line, so that a failure points there.
                loaded.append(run_cases.load_case(path, f"{name} ({origin})"))
        return run_cases.run_and_report(loaded, options)


if __name__ == "__main__":
    sys.exit(main())
