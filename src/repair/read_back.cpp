// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "repair/read_back.h"

#include "codepage/utf8.h"

namespace glyphora::repair {
namespace {

// Reverses a garbling character by character: each gives its code in the page it was read as, and
// that code is then read in the page it was written in. A single-byte page gives its character at
// once, while UTF-8 codes gather in a buffer that is drained at the end of each part. The
// whole-text function accepts the result only when both failure counts are zero.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// One UTF-16 unit holds `ch`, so it must lie below U+10000.
void AppendChar(char32_t ch, std::string& out) {
    const char16_t units[2] = {static_cast<char16_t>(ch), 0};
    AppendAsUtf8(TextView(units, 1), out);
}

}  // namespace

// Keeps pointers into `pages`, which must therefore outlive this object.
ReadBack::ReadBack(const Garbling& garbling, std::span<const GarblePage> pages)
    : read_(&pages[garbling.read]),
      written_(garbling.written == Garbling::kUtf8 ? nullptr : &pages[garbling.written]) {}

void ReadBack::Add(TextView text, bool atEnd, std::string& out) {
    const CodePage& read = read_->page;
    ForEachChar(text, [&](char32_t ch, TextView units) {
        // A character without a code also ends a UTF-8 sequence still waiting before it.
        if (!read.Holds(ch)) {
            // Kept as it is, after the codes before it.
            AddUtf8(true, out);
            AppendAsUtf8(units, out);
            ++unheld_;
            return;
        }
        const Code code = read.Asc(ch);
        if (written_ == nullptr) {
            codes_.push_back(static_cast<char>(code));
        } else if (written_->page.Defined(code)) {
            AppendChar(written_->page.Chr(code), out);
        } else {
            out.append(kReplacement);
            ++invalid_;
        }
    });
    AddUtf8(atEnd, out);
}

void ReadBack::AddUtf8(bool atEnd, std::string& out) {
    std::string_view codes = codes_;
    while (!codes.empty()) {
        // The callbacks do nothing because valid codes are already UTF-8 and are copied unchanged.
        const Utf8Read read = ReadUtf8(
            codes, atEnd, [](const unsigned char*, std::size_t) {}, [](char32_t) {});
        out.append(codes.substr(0, read.consumed));
        codes.remove_prefix(read.consumed);
        if (!read.invalidAt) {
            break;
        }
        out.append(kReplacement);
        // Only one code is dropped before reading resumes: E2 41 gives U+FFFD, then "A".
        codes.remove_prefix(1);
        ++invalid_;
    }
    // `codes` views codes_ itself, so the rest is copied before the assignment.
    codes_ = std::string(codes);
}

std::optional<Text> ReadBackText(TextView text, const Garbling& garbling,
                                 std::span<const GarblePage> pages) {
    ReadBack back(garbling, pages);
    std::string utf8;
    back.Add(text, true, utf8);
    if (back.Unheld() != 0 || back.Invalid() != 0) {
        return std::nullopt;
    }
    Text reading;
    AppendUtf8(utf8, true, reading);
    return reading;
}

}  // namespace glyphora::repair
