#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every icon of an installed tree loads through GdkPixbuf at the sizes the desktops draw it,
as GTK's icon theme loads it: from a stream, whose format GdkPixbuf knows only from the
first bytes, not from the file's name.

    check_icons.py BUILD   (installs BUILD into a scratch folder first)"""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, Gio, GLib  # noqa: E402

SIZES = (16, 24, 32, 48, 256)

root = tempfile.TemporaryDirectory()
subprocess.run(["cmake", "--install", sys.argv[1], "--prefix", "/usr"], check=True,
               stdout=subprocess.DEVNULL, env=dict(os.environ, DESTDIR=root.name))
icons = sorted(p for p in (Path(root.name) / "usr/share/icons").rglob("*") if p.is_file())
faults = []
for icon in icons:
    for size in SIZES:
        stream = Gio.File.new_for_path(str(icon)).read(None)
        try:
            pixbuf = GdkPixbuf.Pixbuf.new_from_stream_at_scale(stream, size, size, True, None)
        except GLib.Error as error:
            faults.append(f"{icon} at {size} px: {error.message}")
            continue
        finally:
            stream.close(None)
        if (pixbuf.get_width(), pixbuf.get_height()) != (size, size):
            faults.append(f"{icon} at {size} px: {pixbuf.get_width()}x{pixbuf.get_height()}")
if not icons:
    faults.append("no icons installed")
print("\n".join(faults) or f"{len(icons)} icons load at {', '.join(map(str, SIZES))} px")
sys.exit(1 if faults else 0)
