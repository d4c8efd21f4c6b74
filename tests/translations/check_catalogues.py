#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the program has its translation in every catalogue.

Runs lupdate on a copy of each catalogue, as `make translations` does on the catalogue
itself, and fails when the copy holds a text without a translation (new or unfinished), a
text that the sources no longer have, or a translation that drops or adds a placeholder.

    check_catalogues.py LUPDATE CATALOGUE... -- SOURCE... -- LUPDATE_OPTION...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9][0-9]?)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def faults(catalogue):
    """(context, source, what is wrong) of every message that is not done."""
    found = []
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                found.append((name, source, "no longer in the sources"))
                continue
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            if kind == "unfinished" or not all(forms):
                found.append((name, source, "no translation"))
                continue
            wanted = placeholders(source)
            for form in forms:
                # A plural form may leave the number out ("один символ"), nothing else.
                if [p for p in placeholders(form) if p != "%n"] != [p for p in wanted if p != "%n"]:
                    found.append((name, source, "placeholders differ: " + form))
    return found


def main():
    first = sys.argv.index("--")
    second = sys.argv.index("--", first + 1)
    lupdate, catalogues = sys.argv[1], sys.argv[2:first]
    sources, options = sys.argv[first + 1:second], sys.argv[second + 1:]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for catalogue in catalogues:
            base = os.path.basename(catalogue)
            copy = os.path.join(work, base)
            shutil.copyfile(catalogue, copy)
            only_plurals = ["-pluralonly"] if base.endswith("_en.ts") else []
            subprocess.run([lupdate, *options, *only_plurals, *sources, "-ts", copy], check=True)
            found = faults(copy)
            if found:
                failed = True
                print(f"{catalogue}: {len(found)} text(s) not done:")
                for context, source, what in found:
                    print(f"  [{context}] {source!r}: {what}")
    if failed:
        print("To bring the catalogues up to date with the sources, run `make translations`"
              " (lupdate on every catalogue); then, in each catalogue named above, write the"
              " translation of every <translation type=\"unfinished\"> and remove that"
              " type attribute. Placeholders"
              " (%1, %n) must stay as in the English text.")
        return 1
    print(f"{len(catalogues)} catalogue(s) complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
