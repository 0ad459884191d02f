#!/usr/bin/env python3
"""Packs a folder into a zip archive that depends on the folder's contents alone: the
entries in the order of their names, each with the time SOURCE_DATE_EPOCH (the changelog's
date) and the same attributes, whatever the files' own times, owners and modes.

    make_zip.py FOLDER ARCHIVE

The entries are named FOLDER's own name followed by their path inside it.
"""

import os
import sys
import time
import zipfile
from pathlib import Path


def entry(name, stamp, directory):
    info = zipfile.ZipInfo(name, date_time=stamp)
    info.create_system = 3  # Unix, so that the attributes below are read as modes
    info.external_attr = ((0o40755 if directory else 0o100644) << 16) | (0x10 if directory else 0)
    info.compress_type = zipfile.ZIP_STORED if directory else zipfile.ZIP_DEFLATED
    return info


def pack(folder, archive):
    # A zip entry holds times from 1980 on, in two-second steps.
    seconds = max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800)
    stamp = time.gmtime(seconds - seconds % 2)[:6]
    paths = sorted(folder.rglob("*"), key=lambda path: path.relative_to(folder).as_posix())
    temporary = archive.with_name(archive.name + ".tmp")
    with zipfile.ZipFile(temporary, "w") as out:
        for path in [folder] + paths:
            name = (Path(folder.name) / path.relative_to(folder)).as_posix()
            if path.is_dir():
                out.writestr(entry(name + "/", stamp, True), b"")
            else:
                out.writestr(entry(name, stamp, False), path.read_bytes(), compresslevel=9)
    temporary.replace(archive)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_zip.py FOLDER ARCHIVE")
    pack(Path(sys.argv[1]), Path(sys.argv[2]))
