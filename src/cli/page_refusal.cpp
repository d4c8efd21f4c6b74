// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/page_refusal.h"

#include <QStringList>

#include <cstring>

#include "cli/listed.h"
#include "codepage/digits.h"
#include "messages/catalogues.h"

namespace glyphora::cli {
namespace {

// Words the reason why a code page was refused as one translated sentence. RefusalMessage hands
// the refusal to Worded, which tests the alternatives of its reason one after another and fills
// the matching template with the page's name and details. Hex and Letters prepare those details.
QString Hex(std::uint32_t value, std::size_t digits) {
    return QString::fromStdString(PaddedDigits(value, 16, digits));
}

// Takes each UTF-16 unit as one letter, so a surrogate pair would be split into two items.
QString Letters(std::u16string_view letters) {
    QStringList each;
    for (const char16_t letter : letters) {
        each.push_back(QString(QChar(letter)));
    }
    return Listed(each);
}

QString Worded(const PageRefusal& refusal) {
    const QString name = QString::fromStdString(refusal.name);
    if (std::holds_alternative<PageRefusal::Unknown>(refusal.reason)) {
        return Translate("CodePages",
                         "unknown code page \"%1\"; --list-code-pages shows the accepted ones")
            .arg(name);
    }
    if (const auto* failure = std::get_if<PageRefusal::NotOpened>(&refusal.reason)) {
        // Both values go into one arg call, so that a "%2" within the name is not itself replaced.
        return Translate("CodePages", "cannot open code page \"%1\": %2")
            .arg(name, QString::fromLocal8Bit(std::strerror(failure->error)));
    }
    if (const auto* lack = std::get_if<PageRefusal::LacksLetters>(&refusal.reason)) {
        // The copy provides the null-terminated string that the translation lookup takes.
        const std::string language(lack->language);
        return Translate("CodePages",
                         "%1 is not usable here: this system's table for it lacks the %2 "
                         "letters %3")
            .arg(name, Translate("CodePages", language.c_str(), "as in: the Icelandic letters"),
                 Letters(lack->missing));
    }
    // The last alternative is taken without a test: std::get throws on any other, so a new kind of
    // reason needs its own branch above.
    const PageFault& fault = std::get<PageFault>(refusal.reason);
    if (fault.reason == PageFault::Reason::MultiByte) {
        return Translate("CodePages",
                         "%1 is not a single-byte code page: byte 0x%2 is not a character on "
                         "its own")
            .arg(name, Hex(fault.byte, 2));
    }
    // The byte's expected code point is its own value, so byte 0x23 that means U+2116 gives "byte
    // 0x23 is U+2116, not U+0023".
    const QString meaning =
        fault.meaning.kind == ByteMeaning::Kind::Character
            ? QStringLiteral("U+") + Hex(static_cast<unsigned>(fault.meaning.ch), 4)
            : Translate("CodePages", "undefined", "what a byte is");
    return Translate("CodePages", "%1 is not ASCII below 128: byte 0x%2 is %3, not U+%4")
        .arg(name, Hex(fault.byte, 2), meaning, Hex(fault.byte, 4));
}

}  // namespace

std::string RefusalMessage(const PageRefusal& refusal) {
    return Worded(refusal).toStdString();
}

}  // namespace glyphora::cli
