#!/usr/bin/env python3
"""Makes the directory tree that the filelist benchmark lists: DIR/tree holds 10 directories,
each with 20 files and 10 directories of 50 files, 5,200 files in all (empty: it is the
listing that is measured). Usage: prepare.py DIR"""

import sys
from pathlib import Path

BRANCHES = 10
FILES_PER_BRANCH = 20
FILES_PER_LEAF = 50


def make_files(directory, count):
    directory.mkdir(parents=True, exist_ok=True)
    for number in range(count):
        (directory / f"file{number:03}").touch()


def make_tree(root):
    for branch in range(BRANCHES):
        branch_dir = root / f"dir{branch:02}"
        make_files(branch_dir, FILES_PER_BRANCH)
        for leaf in range(BRANCHES):
            make_files(branch_dir / f"dir{leaf:02}", FILES_PER_LEAF)


if __name__ == "__main__":
    make_tree(Path(sys.argv[1]) / "tree")
