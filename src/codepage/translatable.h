// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A text of the core that a front end shows in the user's language: the core keeps it as it
// is, Qt's lupdate reads these as its QT_TRANSLATE_NOOP and QT_TRANSLATE_NOOP3 (the aliases
// in src/translations/CMakeLists.txt), and the front end translates it where it shows it, in
// `context` (with `comment`), so that the core needs no Qt header.
#define GLYPHORA_TRANSLATE_NOOP(context, text) text
#define GLYPHORA_TRANSLATE_NOOP3(context, text, comment) text
