#!/usr/bin/env python3
"""Writes the script of the quotes benchmark to the file named by its argument: three lines
too long to keep in the repository as they are, of double quotes, of variable references and
of function calls. bench/README.md describes it."""

import sys

QUOTES = 300_000
REFERENCES = 150_000
CALLS = 60_000

LINES = [
    "REM One line of 300,000 double quotes, one of 150,000 references to a variable and",
    "REM one of 60,000 function calls; the result is the length of each value.",
    "%Q = " + '"' * QUOTES,
    "%B = x",
    "%R = " + "%B" * REFERENCES,
    "%C = " + "@NULL()" * CALLS,
    "INFO @LEN(%Q) @LEN(%R) @LEN(%C)",
]


def main():
    with open(sys.argv[1], "w", newline="\n") as script:
        script.write("\n".join(LINES) + "\n")


if __name__ == "__main__":
    main()
