// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "codepage/code_page.h"
#include "codepage/text.h"
#include "codepage/utf8.h"

namespace glyphora {

// The codes of the characters of `text`: "72 105", or with `prefix` "Chr(72) & Chr(105)".
Text EncodeSymbols(TextView text, bool prefix, const CodePage& page);

// The same codes as UTF-8, which is ASCII for them. Adds to `withoutCode` how many
// characters of `text` the page cannot represent, which are written as 63.
std::string EncodeSymbolsUtf8(TextView text, bool prefix, const CodePage& page,
                              std::size_t& withoutCode);

// What Utf8Encoder::Encode read and where the codes it wrote end.
struct EncodedUtf8 {
    Utf8Read read;
    char* end;
};

// The room that Utf8Encoder::Encode needs for the codes of `bytes` bytes of UTF-8.
std::size_t EncodedRoom(std::size_t bytes, bool prefix);

// EncodeSymbolsUtf8 of UTF-8 bytes as they come, a slice at a time, without a copy of them as
// text. Made once for a stream: it holds the term of every character of one or two bytes in
// the page, so that such a character costs one look-up.
class Utf8Encoder {
  public:
    Utf8Encoder(const CodePage& page, bool prefix);
    ~Utf8Encoder();
    Utf8Encoder(const Utf8Encoder&) = delete;
    Utf8Encoder& operator=(const Utf8Encoder&) = delete;

    // The codes of the characters of the UTF-8 `bytes`, read as ReadUtf8 reads them, written
    // at `out`, which has EncodedRoom for them (the room beyond the end it returns may be
    // written too). `continued` says that codes of the same text were written before, so
    // that these follow them after a separator. Adds to `withoutCode` how many characters
    // the page cannot represent.
    EncodedUtf8 Encode(std::string_view bytes, bool atEnd, bool continued, char* out,
                       std::size_t& withoutCode) const;

  private:
    struct Terms;

    CodePage page_;
    std::unique_ptr<const Terms> terms_;
};

}  // namespace glyphora
