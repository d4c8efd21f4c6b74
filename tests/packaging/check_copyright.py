#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The package's copyright file against the tree: its header is the one of .reuse/dep5, and
the paragraph that covers each file names the licence and the copyright the file carries."""
import re
import subprocess
import sys
from pathlib import Path

from debian.copyright import Copyright

root = Path(sys.argv[1])
with open(root / "packaging/copyright", encoding="utf-8") as f:
    package = Copyright(f, strict=True)
with open(root / ".reuse/dep5", encoding="utf-8") as f:
    tree = Copyright(f, strict=True)

faults = []
if package.header.dump() != tree.header.dump():
    faults.append(f"header:\n{package.header.dump()}.reuse/dep5 has:\n{tree.header.dump()}")


def files_of(spdx):
    """Each file of reuse's SPDX report with its licences and copyright lines."""
    for block in spdx.split("\n\n"):
        name = re.search(r"^FileName: \./(.*)$", block, re.M)
        if not name:
            continue
        licences = set(re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M))
        texts = re.findall(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S)
        # REUSE-IgnoreStart
        notices = {line.removeprefix("SPDX-FileCopyrightText: ").strip()
                   for text in texts for line in text.splitlines() if line.strip()}
        # REUSE-IgnoreEnd
        yield name.group(1), licences, notices


spdx = subprocess.run(["reuse", "--root", str(root), "spdx"], check=True,
                      capture_output=True, text=True).stdout
checked = 0
for name, licences, notices in files_of(spdx):
    checked += 1
    paragraph = package.find_files_paragraph(name)
    if paragraph is None:
        faults.append(f"{name}: no Files paragraph")
        continue
    said = {paragraph.license.synopsis}
    if licences != said:
        faults.append(f"{name}: carries {sorted(licences)}, the copyright file says {sorted(said)}")
    unlisted = notices - set(paragraph.copyright.splitlines())
    if unlisted:
        faults.append(f"{name}: copyright {sorted(unlisted)} missing from its paragraph")

if checked == 0:
    faults.append("reuse reported no files")
print("\n".join(faults) or f"copyright file agrees with the {checked} files of the tree")
sys.exit(1 if faults else 0)
