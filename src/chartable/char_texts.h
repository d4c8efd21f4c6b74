// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace glyphora::texts {

// The fixed texts the character table is made of, exactly as the program shows them.

struct ControlCode {
    std::u16string_view mnemonic;
    std::u16string_view name;
    std::u16string_view note;  // without its closing full stop
};

// Codes 0 to 32.
extern const std::array<ControlCode, 33> kControlCodes;

// Names of codes 33 to 64.
extern const std::array<std::u16string_view, 32> kPunctuationAndDigitNames;
// Names of codes 91 to 96.
extern const std::array<std::u16string_view, 6> kBracketNames;
// Names of codes 123 to 126.
extern const std::array<std::u16string_view, 4> kCurlyNames;

inline constexpr std::u16string_view kDelMnemonic = u"DEL";
inline constexpr std::u16string_view kDelTitle = u"Simbol: Delete (стереть последний символ)";
extern const std::u16string_view kDelNote;  // carries its own full stop

inline constexpr std::u16string_view kSymbolPrefix = u"Simbol: ";
inline constexpr std::u16string_view kCapitalLetter = u"Latin capital letter ";
inline constexpr std::u16string_view kSmallLetter = u"Latin small letter ";
inline constexpr std::u16string_view kNationalTitle = u"National characters: simbol ";

inline constexpr std::u16string_view kAsciiFamily =
    u"Символы US-ASCII (International Reference Version).";
inline constexpr std::u16string_view kNationalFamily =
    u"Дополнительные национальные символы ASCII.";

inline constexpr std::u16string_view kOtherClass = u"Другие символы.";
inline constexpr std::u16string_view kTransmissionClass = u"Передача данных.";
inline constexpr std::u16string_view kFormattingClass = u"Форматирование.";
inline constexpr std::u16string_view kSeparatorClass =
    u"Разделительные знаки при передаче информации.";
inline constexpr std::u16string_view kPrintableClass = u"Печатаемые символы US-ASCII.";
inline constexpr std::u16string_view kNationalClass =
    u"Используются для представления локализированных символов (букв местного языка).";

// The class of each control code 0 to 32.
extern const std::array<std::u16string_view, 33> kControlClasses;

}  // namespace glyphora::texts
