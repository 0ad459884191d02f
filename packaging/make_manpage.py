#!/usr/bin/env python3
"""Writes the manual page of a Corvane tool from the tool's own help and sections of the
documentation, so that the page says what the tool and the docs say and nothing else.

    make_manpage.py --name cvpack --summary "..." --changelog packaging/changelog \
        --section "EXIT STATUS=docs/packaging.md#Exit statuses" -o cvpack.1 -- cvpack --help

The help is the standard output of the command after "--"; --rename OLD=NEW writes another
tool's name into it (the two runtimes share one usage text). The page's date and version
are those of the newest entry of the Debian changelog, so the page is the same whenever it
is made.
"""

import argparse
import email.utils
import re
import subprocess
import sys
from pathlib import Path


def escape(text):
    """Text as troff shows it literally: backslashes and minus signs escaped, characters
    beyond ASCII as their code points, a leading dot or quote kept from being a request."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    text = "".join(c if ord(c) < 128 else "\\[u%04X]" % ord(c) for c in text)
    return "\\&" + text if text[:1] in (".", "'") else text


def inline(text):
    """A line of Markdown as troff: code and strong text in bold, links as their text."""
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    parts = re.split(r"(`[^`]*`|\*\*[^*]*\*\*)", text)
    out = []
    for part in parts:
        if part.startswith("`") and part.endswith("`") and len(part) > 1:
            out.append("\\fB" + escape(part[1:-1]) + "\\fR")
        elif part.startswith("**") and part.endswith("**") and len(part) > 3:
            out.append("\\fB" + escape(part[2:-2]) + "\\fR")
        else:
            out.append(escape(part))
    return "".join(out).lstrip()


def table_rows(lines):
    """The cells of a Markdown table's rows, without its rule line."""
    rows = [[cell.strip() for cell in line.strip().strip("|").split("|")] for line in lines]
    return [row for row in rows if not all(re.fullmatch(r":?-+:?", cell) for cell in row)]


def markdown_to_troff(lines):
    """Paragraphs, lists, headings, indented code and tables (as tagged paragraphs, the
    header row left out) of Markdown in troff."""
    out, paragraph = [], []

    def flush():
        if paragraph:
            out.append(".PP" if not paragraph[0].startswith(".IP") else paragraph.pop(0))
            out.append(inline(" ".join(paragraph)))
            paragraph.clear()

    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.strip():
            flush()
            i += 1
        elif line.startswith("#"):
            flush()
            out.append(".SS " + inline(line.lstrip("#").strip()))
            i += 1
        elif line.startswith("    "):
            flush()
            block = []
            while i < len(lines) and (lines[i].startswith("    ") or not lines[i].strip()):
                block.append(lines[i][4:])
                i += 1
            while block and not block[-1].strip():
                block.pop()
            out += [".PP", ".RS", ".nf"] + [escape(b) for b in block] + [".fi", ".RE"]
        elif line.lstrip().startswith("|"):
            flush()
            block = []
            while i < len(lines) and lines[i].lstrip().startswith("|"):
                block.append(lines[i])
                i += 1
            for row in table_rows(block)[1:]:
                out += [".TP", inline(row[0]), inline(" ".join(row[1:]))]
        elif line.startswith("- "):
            flush()
            paragraph += [".IP \\(bu 2", line[2:]]
            i += 1
        else:
            paragraph.append(line.strip())
            i += 1
    flush()
    return out


def doc_section(reference):
    """The lines of a Markdown section named FILE#Heading, up to the next heading of the
    same or a higher level."""
    path, heading = reference.split("#", 1)
    lines = Path(path).read_text(encoding="utf-8").splitlines()
    for start, line in enumerate(lines):
        match = re.match(r"(#+) (.*)", line)
        if match and match.group(2).strip() == heading:
            level = len(match.group(1))
            end = start + 1
            while end < len(lines):
                other = re.match(r"(#+) ", lines[end])
                if other and len(other.group(1)) <= level:
                    break
                end += 1
            return lines[start + 1 : end]
    sys.exit(f"make_manpage.py: {path} has no section {heading!r}")


def newest_entry(changelog):
    """The version and the date (YYYY-MM-DD) of the newest entry of a Debian changelog."""
    text = Path(changelog).read_text(encoding="utf-8")
    version = re.match(r"\S+ \(([^)]+)\)", text).group(1)
    stamp = re.search(r"^ -- .*?>  (.*)$", text, re.M).group(1)
    return version, email.utils.parsedate_to_datetime(stamp).strftime("%Y-%m-%d")


def synopsis(name, help_text):
    """The usage lines of the help: after "Usage: " or indented by two blanks, starting
    with the tool's name."""
    lines = []
    for line in help_text.splitlines():
        match = re.match(r"(?:Usage: |  )(%s(?: .*)?)$" % re.escape(name), line)
        if match:
            lines.append(match.group(1))
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--name", required=True)
    parser.add_argument("--summary", required=True)
    parser.add_argument("--changelog", required=True)
    parser.add_argument("--rename", action="append", default=[])
    parser.add_argument("--section", action="append", default=[])
    parser.add_argument("--see-also", default="")
    parser.add_argument("-o", "--output", required=True)
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()

    help_text = subprocess.run(args.command, check=True, capture_output=True,
                               text=True).stdout
    for rename in args.rename:
        old, new = rename.split("=", 1)
        help_text = re.sub(r"\b%s\b" % re.escape(old), new, help_text)
    version, date = newest_entry(args.changelog)

    page = ['.TH %s 1 %s "Corvane %s" "Corvane"' % (args.name.upper(), date, version),
            ".SH NAME", "%s \\- %s" % (escape(args.name), escape(args.summary)),
            ".SH SYNOPSIS"]
    for line in synopsis(args.name, help_text):
        page += [".PP", escape(line)]
    page += [".SH DESCRIPTION", ".nf"]
    page += [escape(line) for line in help_text.rstrip("\n").splitlines()]
    page += [".fi"]
    for section in args.section:
        title, reference = section.split("=", 1)
        page += [".SH " + title] + markdown_to_troff(doc_section(reference))
    if args.see_also:
        page += [".SH SEE ALSO", escape(args.see_also)]

    output = Path(args.output)
    temporary = output.with_name(output.name + ".tmp")
    temporary.write_text("\n".join(page) + "\n", encoding="ascii")
    temporary.replace(output)


if __name__ == "__main__":
    main()
