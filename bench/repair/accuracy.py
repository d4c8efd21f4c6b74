#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How often `glyphora -r` repairs garbled text, against uchardet and enca in the same run.

bench/repair/accuracy.py PROGRAM [TEXTS_PER_LANGUAGE [FIRST]]

The texts are the translations that Debian's packages install as gettext catalogues (.mo) in
/usr/share/locale, which the letter model was not made from: the messages of the domains in
DOMAINS, 20 to 200 characters long, one line each; English from the same catalogues' original
messages. Each text is garbled through every ordered pair of PAGES, and UTF-8 written read as
each of them, that can hold it: its codes in the page it was written in, read as the page it
was read as, by the program's own tables (`glyphora -p PAGE -d`), so that undefined codes read
as the program reads them. A pair that leaves the text as it was is no garbling and is left out.

- glyphora: `glyphora -r TEXT...`, right when it gives the text back.
- uchardet and enca, as a user would use them: the garbled text encoded back in the page it was
  read as (which gives the codes that were written) in a file of its own, and the page they
  name for it; right when those codes read in that page give the text back. enca is told the
  language (`-L`) where it knows it, else `-L none`.
- Texts that are fine: each text as it was written, through `glyphora -r`; right when it
  stays as it is.

The texts of each language are taken in one shuffled order, the same every run: the first
TEXTS_PER_LANGUAGE (40 unless told) are garbled, or with FIRST those from the FIRST-th on (from
1), so that constants chosen on one slice can be checked on another; every text of a language
is a fine text.

Prints Markdown tables by language and by pair, and the packages the texts came from.
"""
import collections
import os
import random
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

PAGES = ["windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254",
         "windows-1257", "ISO-8859-1", "ISO-8859-2", "ISO-8859-5", "ISO-8859-7", "KOI8-R",
         "KOI8-U", "CP866", "CP437", "CP850", "CP852", "MAC-CYRILLIC", "MACINTOSH"]
LANGUAGES = ["ru", "uk", "be", "bg", "en", "de", "fr", "es", "pl", "cs", "el", "tr"]
# enca's own languages among them.
ENCA_LANGUAGES = {"ru", "uk", "be", "bg", "pl", "cs"}
DOMAINS = ["coreutils", "dpkg", "apt", "libapt-pkg6.0", "tar", "grep", "sed", "findutils",
           "diffutils", "bash", "gettext-tools", "gettext-runtime", "glib20", "gtk30", "wget",
           "make", "libc", "shadow", "systemd", "man-db", "psmisc", "adduser", "gnupg2",
           "binutils", "gtk20", "kwin", "kio5", "mutter", "xfwm4", "zenity"]
BATCH = 500


def mo_messages(path):
    """The (original, translation) pairs of a gettext catalogue."""
    data = path.read_bytes()
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    _, count, originals, translations = struct.unpack(order + "4I", data[4:20])
    for i in range(count):
        olen, ooff = struct.unpack(order + "2I", data[originals + 8 * i:originals + 8 * i + 8])
        tlen, toff = struct.unpack(order + "2I",
                                   data[translations + 8 * i:translations + 8 * i + 8])
        if olen == 0:
            continue
        original = data[ooff:ooff + olen].split(b"\0")[0]
        translation = data[toff:toff + tlen].split(b"\0")[0]
        try:
            yield original.decode("utf-8"), translation.decode("utf-8")
        except UnicodeDecodeError:
            continue


def clean(text):
    text = " ".join(text.replace("&", "").replace("_", "").split())
    return text if 20 <= len(text) <= 200 else None


def corpus(per_language):
    texts, sources = {}, collections.defaultdict(set)
    rng = random.Random(28)
    for language in LANGUAGES:
        folder = "ru" if language == "en" else language
        found = {}
        for domain in DOMAINS:
            path = Path(f"/usr/share/locale/{folder}/LC_MESSAGES/{domain}.mo")
            if not path.exists():
                continue
            for original, translation in mo_messages(path):
                text = clean(original if language == "en" else translation)
                if text and text != clean(original) or (language == "en" and text):
                    found.setdefault(text, path)
        chosen = sorted(found)
        rng.shuffle(chosen)
        texts[language] = chosen
        for text in texts[language]:
            sources[language].add(found[text])
    return texts, sources


def page_tables(program):
    """Each page's character of every code, as the program reads it."""
    tables = {}
    codes = " ".join(str(c) for c in range(128, 256))
    for page in PAGES:
        # Codes without a character come out as U+FFFD, with status 1.
        high = subprocess.run([program, "-p", page, "-d", codes],
                              capture_output=True, text=True).stdout.rstrip("\n")
        assert len(high) == 128, page
        tables[page] = [chr(c) for c in range(128)] + list(high)
    return tables


def garble(text, written, read, tables, codes_of):
    if written == "UTF-8":
        data = text.encode("utf-8")
    else:
        try:
            data = bytes(codes_of[written][ch] for ch in text)
        except KeyError:
            return None, None
    garbled = "".join(tables[read][b] for b in data)
    # A code that the page it is read as leaves undefined loses what it was.
    if garbled == text or "\ufffd" in garbled:
        return None, None
    return garbled, data


def run_repair(program, texts):
    """glyphora -r of each text: its output line and whether it was repaired."""
    results = []
    for start in range(0, len(texts), BATCH):
        batch = texts[start:start + BATCH]
        ran = subprocess.run([program, "-r", "--", *batch], capture_output=True, text=True,
                             env={**os.environ, "LANGUAGE": "en", "LC_ALL": "C.UTF-8"})
        lines = ran.stdout.split("\n")[:-1]
        assert len(lines) == len(batch), (len(lines), len(batch), ran.stderr[-500:])
        results.extend(lines)
    return results


def detect(tool, files, language):
    """The page that uchardet or enca names for each file."""
    names = {}
    for start in range(0, len(files), BATCH):
        batch = files[start:start + BATCH]
        if tool == "uchardet":
            command = ["uchardet", *batch]
        else:
            command = ["enca", "-L", language if language in ENCA_LANGUAGES else "none", "-i",
                       *batch]
        out = subprocess.run(command, capture_output=True, text=True).stdout
        for line in out.splitlines():
            path, _, name = line.rpartition(": ")
            names[path] = name.strip()
    return [names.get(f, "") for f in files]


def decodes_to(data, name, text, tables):
    upper = name.upper()
    if upper in tables:
        return "".join(tables[upper][b] for b in data) == text
    try:
        return data.decode(name) == text
    except (LookupError, UnicodeDecodeError, ValueError):
        return False


def percent(right, total, digits=1):
    return f"{100.0 * right / total:.{digits}f}" if total else "–"


def main():
    program = sys.argv[1]
    per_language = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    first = int(sys.argv[3]) - 1 if len(sys.argv) > 3 else 0
    texts, sources = corpus(per_language)
    tables = page_tables(program)
    codes_of = {page: {ch: code for code, ch in enumerate(table) if ch != "\ufffd"}
                for page, table in tables.items()}

    cases = []  # (language, written, read, text, garbled, codes)
    for language, chosen in texts.items():
        for text in chosen[first:first + per_language]:
            for written in ["UTF-8", *PAGES]:
                for read in PAGES:
                    if written == read:
                        continue
                    garbled, data = garble(text, written, read, tables, codes_of)
                    if garbled is not None:
                        cases.append((language, written, read, text, garbled, data))

    repaired = run_repair(program, [c[4] for c in cases])
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for i, case in enumerate(cases):
            path = f"{folder}/{i}"
            Path(path).write_bytes(case[5])
            files.append(path)
        by_language_files = collections.defaultdict(list)
        for i, case in enumerate(cases):
            by_language_files[case[0]].append(i)
        uchardet = [""] * len(cases)
        enca = [""] * len(cases)
        for language, indexes in by_language_files.items():
            for tool, names in (("uchardet", uchardet), ("enca", enca)):
                for i, name in zip(indexes, detect(tool, [files[i] for i in indexes], language)):
                    names[i] = name

    right = collections.defaultdict(lambda: [0, 0, 0, 0])  # glyphora, uchardet, enca, total
    for i, (language, written, read, text, _, data) in enumerate(cases):
        for key in (("language", language), ("pair", f"{written} → {read}"), ("all", "")):
            counts = right[key]
            counts[0] += repaired[i] == text
            counts[1] += decodes_to(data, uchardet[i], text, tables)
            counts[2] += decodes_to(data, enca[i], text, tables)
            counts[3] += 1

    fine_texts = [(language, text) for language, chosen in texts.items() for text in chosen]
    fine = run_repair(program, [t for _, t in fine_texts])
    kept = collections.Counter()
    total_fine = collections.Counter()
    for (language, text), out in zip(fine_texts, fine):
        kept[language] += out == text
        total_fine[language] += 1

    print("Recovery of garbled texts, % right (top 1), and fine texts left alone:\n")
    print("| language | garbled texts | glyphora | uchardet | enca | fine texts | left alone |")
    print("|---|---|---|---|---|---|---|")
    for language in LANGUAGES + [""]:
        key = ("language", language) if language else ("all", "")
        g, u, e, n = right[key]
        kn = sum(kept.values()) if not language else kept[language]
        tn = sum(total_fine.values()) if not language else total_fine[language]
        print(f"| {language or 'all'} | {n} | {percent(g, n)} | {percent(u, n)} | "
              f"{percent(e, n)} | {tn} | {percent(kn, tn, 2)} |")
    print("\nBy pair, written → read (garbled texts; % right: glyphora, uchardet, enca):\n")
    print("| pair | texts | glyphora | uchardet | enca |")
    print("|---|---|---|---|---|")
    for (kind, pair), (g, u, e, n) in sorted(right.items()):
        if kind == "pair":
            print(f"| {pair} | {n} | {percent(g, n)} | {percent(u, n)} | {percent(e, n)} |")
    pairs = [(g / n, pair, n) for (kind, pair), (g, u, e, n) in right.items() if kind == "pair"]
    print("\nThe pairs below 99 %, worst first:", ", ".join(
        f"{pair} {100.0 * share:.1f} ({n})" for share, pair, n in sorted(pairs) if share < 0.99))
    misses = [(c[0], c[1], c[2], c[4], repaired[i]) for i, c in enumerate(cases)
              if repaired[i] != c[3]]
    print(f"\nMisses: {len(misses)}; a few:")
    for miss in random.Random(1).sample(misses, min(int(os.environ.get("MISSES", "15")), len(misses))):
        print("   ", " | ".join(miss))
    unkept = [t for (l, t), out in zip(fine_texts, fine) if out != t]
    print(f"Fine texts changed: {len(unkept)}", *unkept[:10], sep="\n    ")
    packages = subprocess.run(["dpkg", "-S", *sorted({str(p) for s in sources.values() for p in s})],
                              capture_output=True, text=True).stdout
    names = sorted({line.split(":")[0] for line in packages.splitlines()})
    print("\nThe texts came from the catalogues of these packages:", ", ".join(names))


if __name__ == "__main__":
    main()
