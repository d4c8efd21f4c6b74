// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/escaped.h"

#include <cstdio>

#include "codepage/text.h"
#include "codepage/utf8.h"

namespace glyphora {
namespace {

// A control character: C0, DEL, C1, or one of Unicode's bidirectional controls (the marks,
// embeddings, overrides and isolates), which reorder the line that a terminal shows them in.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void AppendEscape(std::string& shown, unsigned char byte) {
    if (byte == '\t') {
        shown += "\\t";
        return;
    }
    if (byte == '\n') {
        shown += "\\n";
        return;
    }
    char octal[8];
    std::snprintf(octal, sizeof octal, "\\%03o", byte);
    shown += octal;
}

}  // namespace

std::string Escaped(std::string_view bytes) {
    std::string shown;
    for (;;) {
        Text chars;
        const Utf8Read read = AppendUtf8(bytes, true, chars);
        ForEachChar(chars, [&](char32_t c, TextView units) {
            const std::size_t start = shown.size();
            AppendAsUtf8(units, shown);
            if (c == u'\\') {
                shown += '\\';
            } else if (IsControl(c)) {
                const std::string raw = shown.substr(start);
                shown.resize(start);
                for (const char byte : raw) {
                    AppendEscape(shown, static_cast<unsigned char>(byte));
                }
            }
        });
        if (!read.invalidAt) {
            return shown;
        }
        AppendEscape(shown, static_cast<unsigned char>(bytes[*read.invalidAt]));
        bytes.remove_prefix(*read.invalidAt + 1);
    }
}

}  // namespace glyphora
