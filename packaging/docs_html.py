#!/usr/bin/python3
"""Writes the documentation as HTML pages: each Markdown file named, and every one below a
folder named, becomes a page of the same name with ".html", at its place below ROOT taken
to TARGET, and the links between the pages follow.

    docs_html.py ROOT TARGET FILE_OR_FOLDER...

Runs on Debian's python3 with python3-markdown.
"""

import html
import re
import sys
from pathlib import Path

import markdown

PAGE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>{title}</title>
<style>
body {{ font-family: sans-serif; max-width: 50em; margin: 2em auto; padding: 0 1em; }}
code, pre {{ font-family: monospace; }}
pre {{ background: #f4f4f4; padding: 0.5em; overflow-x: auto; }}
table {{ border-collapse: collapse; }}
th, td {{ border: 1px solid #ccc; padding: 0.2em 0.5em; vertical-align: top; }}
</style>
</head>
<body>
{body}
</body>
</html>
"""


def link_to_page(match, pages, here):
    """A link to a Markdown file that becomes a page points at the page instead."""
    target, anchor = match.group(2), match.group(3) or ""
    if (here.parent / target).resolve() in pages:
        target = target[: -len(".md")] + ".html"
    return match.group(1) + target + anchor + '"'


def convert(root, target, names):
    files = []
    for name in names:
        path = root / name
        files += sorted(path.rglob("*.md")) if path.is_dir() else [path]
    pages = {path.resolve() for path in files}
    for path in files:
        text = path.read_text(encoding="utf-8")
        heading = re.search(r"^# (.*)$", text, re.M)
        title = heading.group(1).replace("`", "") if heading else path.stem
        body = markdown.markdown(text, extensions=["tables", "fenced_code"])
        body = re.sub(r'(href=")([^":#]+\.md)(#[^"]*)?"',
                      lambda match: link_to_page(match, pages, path), body)
        page = target / path.relative_to(root).with_suffix(".html")
        page.parent.mkdir(parents=True, exist_ok=True)
        page.write_text(PAGE.format(title=html.escape(title), body=body), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit("usage: docs_html.py ROOT TARGET FILE_OR_FOLDER...")
    convert(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:])
