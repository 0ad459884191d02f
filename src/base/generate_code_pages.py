#!/usr/bin/env python3
"""Writes code_page_tables.cpp: the Windows single-byte code pages that cvpack converts
UTF-8 script sources to and extracts them from.

Run once after a change of the list of pages or of this script; the output is committed:

    python3 src/base/generate_code_pages.py > src/base/code_page_tables.cpp

The characters of each page come from Python's codecs (cp874, cp1250 to cp1258, made from
the mapping files that Microsoft gave to the Unicode Consortium); bytes those files leave
undefined stay undefined. For every page the script writes three tables:

- the character of each byte 0x80 to 0xFF (bytes below 0x80 are ASCII in every page);
- every character above 0x7F that the page can write, sorted, with its bytes: the page's
  own characters, characters canonically equivalent to one of them (the Angstrom sign is
  the letter A with ring above), and composed letters that the page writes as a letter and
  combining marks (Vietnamese in 1258: an e with circumflex and dot below is the page's e
  with circumflex followed by its combining dot below);
- the pairs of a letter and a combining mark that compose to a character the page can
  write, for sources saved decomposed.
"""

import sys
import unicodedata

PAGES = [874] + list(range(1250, 1259))
UNDEFINED = 0xFFFF


def page_characters(page):
    """The character of each byte 0x80 to 0xFF, or None where the page defines none."""
    characters = []
    for byte in range(0x80, 0x100):
        try:
            characters.append(bytes([byte]).decode(f"cp{page}"))
        except UnicodeDecodeError:
            characters.append(None)
    return characters


def spelling_of(character, own):
    """The bytes of a character the page does not hold as a byte of its own, or None."""
    composed = unicodedata.normalize("NFC", character)
    if len(composed) == 1 and composed in own:
        return own[composed]
    decomposed = unicodedata.normalize("NFD", character)
    if decomposed == character:
        return None
    best = None
    # The page's letter that takes as many of the marks as possible, then its own marks.
    for letter, letter_bytes in own.items():
        letter_decomposed = unicodedata.normalize("NFD", letter)
        if not letter_decomposed or letter_decomposed[0] != decomposed[0]:
            continue
        rest = list(decomposed[1:])
        for mark in letter_decomposed[1:]:
            if mark not in rest:
                break
            rest.remove(mark)
        else:
            if not all(mark in own for mark in rest):
                continue
            if unicodedata.normalize("NFD", letter + "".join(rest)) != decomposed:
                continue
            spelled = letter_bytes + b"".join(own[mark] for mark in rest)
            if best is None or len(spelled) < len(best):
                best = spelled
    return best


def spellings(own):
    table = {character: spelled for character, spelled in own.items() if ord(character) > 0x7F}
    for code in range(0x80, 0x110000):
        character = chr(code)
        if character in own or unicodedata.category(character) == "Cs":
            continue
        spelled = spelling_of(character, own)
        if spelled is not None:
            table[character] = spelled
    return dict(sorted(table.items()))


def composed_pairs(writable):
    pairs = []
    for character in writable:
        mapping = unicodedata.decomposition(character).split()
        if len(mapping) != 2 or mapping[0].startswith("<"):
            continue
        base, mark = (chr(int(part, 16)) for part in mapping)
        if unicodedata.normalize("NFC", base + mark) == character:
            pairs.append((ord(base), ord(mark), ord(character)))
    return sorted(pairs)


def literal(spelled):
    return '"' + "".join(f"\\x{byte:02X}" for byte in spelled) + '"'


def rows(items, per_row):
    for start in range(0, len(items), per_row):
        yield "    " + " ".join(items[start:start + per_row])


def write_page(out, page):
    characters = page_characters(page)
    own = {chr(byte): bytes([byte]) for byte in range(0x80)}
    for offset, character in enumerate(characters):
        if character is not None:
            own.setdefault(character, bytes([0x80 + offset]))
    writable = spellings(own)
    pairs = composed_pairs(writable)

    decode = [f"0x{UNDEFINED if c is None else ord(c):04X}," for c in characters]
    out.write(f"constexpr std::array<char16_t, 128> kBytes{page}{{\n")
    out.write("\n".join(rows(decode, 10)) + "\n};\n")

    spelled = [f"Spelling{{0x{ord(c):04X}, {literal(b)}}}," for c, b in writable.items()]
    out.write(f"constexpr std::array<Spelling, {len(spelled)}> kSpellings{page}{{{{\n")
    out.write("\n".join(rows(spelled, 3)) + "\n}};\n")

    paired = [f"ComposedPair{{0x{b:04X}, 0x{m:04X}, 0x{c:04X}}}," for b, m, c in pairs]
    out.write(f"constexpr std::array<ComposedPair, {len(paired)}> kPairs{page}{{{{\n")
    if paired:
        out.write("\n".join(rows(paired, 2)) + "\n")
    out.write("}};\n\n")


def main():
    out = sys.stdout
    out.write(f"// Generated by generate_code_pages.py (Python {sys.version.split()[0]}, Unicode "
              f"{unicodedata.unidata_version}); do not edit.\n")
    out.write("// clang-format off\n")
    out.write('#include "base/code_page_tables.h"\n\n#include <array>\n\n')
    out.write("namespace corvane {\nnamespace {\n\n")
    for page in PAGES:
        write_page(out, page)
    out.write("}  // namespace\n\n")
    out.write(f"const std::array<CodePageTable, {len(PAGES)}> kCodePageTables{{{{\n")
    for page in PAGES:
        out.write(f"    {{{page}, kBytes{page}, kSpellings{page}, kPairs{page}}},\n")
    out.write("}};\n\n}  // namespace corvane\n")


if __name__ == "__main__":
    main()
