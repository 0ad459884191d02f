#!/usr/bin/env python3
"""Writes the reference entries of the language server (hover texts and signatures) from
the script reference, docs/reference/*.md, when the project builds: one source for both.

    make_reference.py OUTPUT.cpp docs/reference/*.md

An entry is a heading that holds code spans; each span names a key: "@NAME" for a function,
"NAME(" for a dialog item, "COMMAND" for a command and "COMMAND WORD" for an operation
word (the first word in capitals among its arguments). The text is the heading's section
up to the next heading of the same or a higher level, without its examples.
"""
import re
import sys
from pathlib import Path

HEADING = re.compile(r"^(#+)\s+(.*)$")
SPAN = re.compile(r"`([^`]+)`")
WORD = re.compile(r"^[A-Z][A-Z0-9]+$")
MAX_TEXT = 2400


def keys_of(span):
    """The keys a span names, each with whether it names the key's own entry: a span of an
    operation names its command only as a fallback (`DIALOG CREATE` for DIALOG)."""
    if span.startswith("@"):
        name = re.match(r"@([A-Z0-9]+)\(", span)
        return [("@" + name.group(1), True)] if name else []
    item = re.match(r"^([A-Z]+)\(", span)
    if item:
        return [(item.group(1) + "(", True)]
    command = re.match(r"^([A-Z]+)\b(.*)$", span)
    if not command:
        return []
    for part in re.split(r"[ ,]+", command.group(2)):
        part = part.strip("[]. ")
        if WORD.match(part):
            return [(command.group(1) + " " + part, True), (command.group(1), False)]
    return [(command.group(1), True)]


def sections(path):
    lines = path.read_text(encoding="utf-8").split("\n")
    headings = [(i, len(m.group(1)), m.group(2)) for i, line in enumerate(lines)
                if (m := HEADING.match(line))]
    in_fence = False
    fenced = set()
    for i, line in enumerate(lines):
        if line.startswith("```"):
            in_fence = not in_fence
            fenced.add(i)
        elif in_fence:
            fenced.add(i)
    for n, (start, level, title) in enumerate(headings):
        if start in fenced:
            continue
        end = next((s for s, l, _ in headings[n + 1:] if l <= level and s not in fenced),
                   len(lines))
        body = [line for i, line in enumerate(lines[start + 1:end], start + 1)
                if i not in fenced and not HEADING.match(line)]
        text = re.sub(r"\n{3,}", "\n\n", "\n".join(body)).strip()
        if len(text) > MAX_TEXT:
            text = text[:MAX_TEXT].rsplit("\n\n", 1)[0] + "\n\n..."
        yield title, text


def literal(text):
    return 'R"cvref(' + text + ')cvref"'


def main():
    output = Path(sys.argv[1])
    entries = {}
    for name in sorted(sys.argv[2:]):
        for title, text in sections(Path(name)):
            for span in SPAN.findall(title):
                for key, own in keys_of(span):
                    if key not in entries or (own and not entries[key][2]):
                        entries[key] = (span, text, own)
    out = ["// Made from docs/reference by make_reference.py when the project builds.",
           '#include "reference_entries.h"', "", "namespace corvane::cvls {", "",
           "const std::vector<ReferenceEntry>& ReferenceEntries() {",
           "    static const std::vector<ReferenceEntry> entries = {"]
    for key in sorted(entries):
        span, text, _ = entries[key]
        out.append(f"        {{{literal(key)}, {literal(span)}, {literal(text)}}},")
    out += ["    };", "    return entries;", "}", "", "}  // namespace corvane::cvls", ""]
    output.write_text("\n".join(out), encoding="utf-8")


if __name__ == "__main__":
    main()
