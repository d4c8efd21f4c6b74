// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/no_character.h"

#include "messages/catalogues.h"
#include "toolkit/qt_text.h"

namespace glyphora {
namespace {

// Builds the character table, or one row of it, with translated texts standing in for codes that
// the page leaves undefined. For the table, the codes are scanned up to the first undefined one,
// which is enough to have the texts made; otherwise empty texts are passed.
bool AnyUndefined(const CodePage& page) {
    for (unsigned code = 0; code < 256; ++code) {
        if (!page.Defined(static_cast<Code>(code))) {
            return true;
        }
    }
    return false;
}

// The title and the note contain the page's name, so the texts fit this page alone.
NoCharacterTexts NoCharacterWords(const CodePage& page) {
    const QString name = QString::fromStdString(page.Name());
    return {
        .simb = ToText(Translate("CharTable", "(none)",
                                 "in the list and the table in place of a code's character")),
        .title = ToText(Translate("CharTable", "No character in code page %1").arg(name)),
        .note = ToText(Translate("CharTable",
                                 "Code page %1 leaves this code undefined. Decoding it gives "
                                 "U+FFFD REPLACEMENT CHARACTER, and no character is encoded "
                                 "to it.")
                           .arg(name)),
    };
}

}  // namespace

CharTable BuildShownCharTable(const CodePage& page) {
    return BuildCharTable(page, AnyUndefined(page) ? NoCharacterWords(page) : NoCharacterTexts{});
}

CharRow BuildShownCharRow(const CodePage& page, Code code) {
    // Only this code is tested, so a defined code gets empty texts even in a page with gaps.
    return BuildCharRow(page, code,
                        page.Defined(code) ? NoCharacterTexts{} : NoCharacterWords(page));
}

}  // namespace glyphora
