#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes what Python's codecs make of every byte, for each code page named on the command
line that Python knows: one line per name, the name, a tab, Python's name for the codec, a
tab, then the 256 bytes in order separated by blanks, each the hexadecimal code point of its
character, "-" where the codec leaves the byte undefined, or "+" where it gives more than one
character. Names that Python does not know, or knows as something other than a text
encoding, are left out."""

import codecs
import sys


def byte_meanings(info):
    meanings = []
    for byte in range(256):
        try:
            text, _ = info.decode(bytes([byte]))
        except UnicodeDecodeError:
            meanings.append("-")
            continue
        meanings.append("%X" % ord(text) if len(text) == 1 else "+")
    return meanings


def main():
    for name in sys.argv[1:]:
        try:
            info = codecs.lookup(name)
            meanings = byte_meanings(info)
        except (LookupError, TypeError, ValueError):
            continue
        print(name, info.name, " ".join(meanings), sep="\t")


if __name__ == "__main__":
    main()
