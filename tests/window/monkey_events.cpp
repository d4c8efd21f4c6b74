// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey_events.h"

#include <QKeySequence>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <array>

namespace glyphora::test {
namespace {

using Kind = MonkeyEvent::Kind;

// How often each action comes, in percent.
struct Weighted {
    Kind kind;
    int percent;
};
constexpr std::array kWeights{
    Weighted{Kind::Type, 22},          Weighted{Kind::Paste, 4},  Weighted{Kind::Key, 28},
    Weighted{Kind::ClickInto, 7},      Weighted{Kind::Enter, 12}, Weighted{Kind::Button, 5},
    Weighted{Kind::Prefix, 4},         Weighted{Kind::Panel, 5},  Weighted{Kind::ClickRow, 8},
    Weighted{Kind::DoubleClickRow, 5},
};
// Plan() draws 0 to 99 and walks down these weights, so a sum of 100 gives each draw an entry.
// With a smaller sum the leftover draws would all turn into the first kind.
static_assert([] {
    int sum = 0;
    for (const Weighted& w : kWeights) {
        sum += w.percent;
    }
    return sum == 100;
}());

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifier modifier;
};
// Caret moves, with and without selecting, and the editing keys.
constexpr std::array kKeys{
    KeyPress{Qt::Key_Left, Qt::NoModifier},      KeyPress{Qt::Key_Right, Qt::NoModifier},
    KeyPress{Qt::Key_Home, Qt::NoModifier},      KeyPress{Qt::Key_End, Qt::NoModifier},
    KeyPress{Qt::Key_Left, Qt::ShiftModifier},   KeyPress{Qt::Key_Right, Qt::ShiftModifier},
    KeyPress{Qt::Key_Home, Qt::ShiftModifier},   KeyPress{Qt::Key_End, Qt::ShiftModifier},
    KeyPress{Qt::Key_Backspace, Qt::NoModifier}, KeyPress{Qt::Key_Delete, Qt::NoModifier},
    KeyPress{Qt::Key_A, Qt::ControlModifier},    KeyPress{Qt::Key_X, Qt::ControlModifier},
    KeyPress{Qt::Key_Z, Qt::ControlModifier},
};

}  // namespace

QString Quoted(const QString& text) {
    constexpr qsizetype kShown = 60;
    // Counting code points instead of UTF-16 units makes an emoji one character, so the cut at
    // kShown cannot split a surrogate pair.
    const QList<uint> characters = text.toUcs4();
    QString quoted = QStringLiteral("«");
    for (qsizetype i = 0; i < std::min(characters.size(), kShown); ++i) {
        const char32_t ch = characters[i];
        // A plain blank is let through by name because isSpace() holds for it too. Other white
        // space, such as a tab or a no-break space, goes out by number: a tab becomes U+0009.
        const bool plain = ch == u' ' || (QChar::isPrint(ch) && !QChar::isSpace(ch));
        quoted += plain ? QString::fromUcs4(&ch, 1)
                        : QStringLiteral("U+%1").arg(static_cast<uint>(ch), 4, 16, QChar(u'0'));
    }
    if (characters.size() > kShown) {
        quoted += QStringLiteral("… %1 characters in all").arg(characters.size());
    }
    return quoted + QStringLiteral("»");
}

QString MonkeyEvent::Describe() const {
    // The box stays null for the button, the check boxes and the rows, and the description then
    // names no box.
    const QString in = box != nullptr ? QStringLiteral(" in ") + box->objectName() : QString();
    switch (kind) {
        case Kind::Type:
            return QStringLiteral("type ") + Quoted(text) + in;
        case Kind::Paste:
            return QStringLiteral("paste ") + Quoted(text) + in;
        case Kind::Key:
            return QStringLiteral("key ") + QKeySequence(key | modifiers).toString() + in;
        case Kind::ClickInto:
            return QStringLiteral("click at x=%1").arg(x) + in;
        case Kind::Enter:
            return QStringLiteral("Enter") + in;
        case Kind::Button:
            return QStringLiteral("click Conversion");
        case Kind::Prefix:
            return QStringLiteral("click Add prefix");
        case Kind::Panel:
            return QStringLiteral("click Show descriptions");
        case Kind::ClickRow:
            return QStringLiteral("click row %1").arg(row);
        case Kind::DoubleClickRow:
            return QStringLiteral("double-click row %1").arg(row);
    }
    return QString();
}

Monkey::Monkey(TestWindow& window, std::mt19937::result_type seed) : window_(window), rng_(seed) {}

// Every random choice comes through here from the one generator. Adding, dropping or reordering a
// draw therefore changes the run that an existing seed replays. Both ends are included, and low
// must not exceed high.
int Monkey::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng_);
}

ConversionBox* Monkey::AnyBox() {
    return Uniform(0, 1) == 0 ? window_.symbolBox() : window_.codeBox();
}

// Of ten draws, 0 to 4 give printable ASCII, 5 and 6 Cyrillic, 7 an emoji and 8 and 9 a control
// character.
char32_t Monkey::AnyCharacter() {
    const int kind = Uniform(0, 9);
    if (kind < 5) {
        return static_cast<char32_t>(Uniform(u' ', u'~'));
    }
    if (kind < 7) {
        // The Russian alphabet, Ё and ё included.
        const int letter = Uniform(0, 65);
        // Letters 0 to 63 run without a gap from U+0410 to U+044F. Ё and ё lie outside that block,
        // so 64 and 65 are mapped to them by hand.
        return letter < 64    ? static_cast<char32_t>(0x0410 + letter)
               : letter == 64 ? 0x0401
                              : 0x0451;
    }
    if (kind < 8) {
        return static_cast<char32_t>(Uniform(0x1F600, 0x1F64F));
    }
    // NUL to US, and DEL.
    const int control = Uniform(0, 32);
    return control < 32 ? static_cast<char32_t>(control) : char32_t{0x7F};
}

// The pieces are fragments, not whole codes: numbers below 0 and above 255, decimals with either
// separator, an unclosed chr( and bare joiners. Typed one after another, they build up both
// well-formed and broken code texts.
QString Monkey::CodePiece() {
    switch (Uniform(0, 5)) {
        case 0:
            return QString::number(Uniform(-300, 600));
        case 1:
            return QString::number(Uniform(0, 255)) + (Uniform(0, 1) ? u'.' : u',') +
                   QString::number(Uniform(0, 9));
        case 2:
            return QStringLiteral("Chr(%1)").arg(Uniform(0, 300));
        case 3:
            return QStringLiteral("chr(");
        case 4:
            return QStringLiteral(" & ");
        default:
            return QStringLiteral(" ");
    }
}

// Codes come 7 times in 10 for the code box and once in 10 for the symbol box. The result must not
// be empty: Plan() queues one event per character typed, and Next() takes the front of the queue
// without checking it again.
QString Monkey::SomeText(const ConversionBox* box) {
    const bool codes = box == window_.codeBox() ? Uniform(0, 9) < 7 : Uniform(0, 9) < 1;
    if (codes) {
        return CodePiece();
    }
    QString text;
    for (int length = Uniform(1, 6); length > 0; --length) {
        const char32_t ch = AnyCharacter();
        text += QString::fromUcs4(&ch, 1);
    }
    return text;
}

// Form 0 is a single number that may lie outside 0 to 255. The other forms join one to four codes
// within that range, as in "72 105" or "Chr(72) & Chr(105)".
QString Monkey::WholeCodeText() {
    const int form = Uniform(0, 2);
    if (form == 0) {
        return QString::number(Uniform(-300, 600));
    }
    QStringList terms;
    for (int count = Uniform(1, 4); count > 0; --count) {
        const int code = Uniform(0, 255);
        terms.append(form == 1 ? QString::number(code) : QStringLiteral("Chr(%1)").arg(code));
    }
    return terms.join(form == 1 ? QStringLiteral(" ") : QStringLiteral(" & "));
}

MonkeyEvent Monkey::Next() {
    // One plan can queue several events, and they are handed out in order before anything new is
    // drawn.
    if (planned_.empty()) {
        Plan();
    }
    MonkeyEvent event = planned_.front();
    planned_.pop_front();
    return event;
}

void Monkey::Plan() {
    int pick = Uniform(0, 99);
    Kind kind = kWeights.front().kind;
    // Each weight passed is taken off the draw. A draw of 30 loses 22 for Type and 4 for Paste,
    // and the remaining 4 is below 28, so it is a Key.
    for (const Weighted& weighted : kWeights) {
        if (pick < weighted.percent) {
            kind = weighted.kind;
            break;
        }
        pick -= weighted.percent;
    }
    MonkeyEvent event;
    event.kind = kind;
    switch (kind) {
        case Kind::Type: {
            event.box = AnyBox();
            const QString text = SomeText(event.box);
            // An emoji is a surrogate pair, typed with one key.
            for (qsizetype pos = 0; pos < text.size();) {
                const qsizetype length = text[pos].isHighSurrogate() ? 2 : 1;
                event.text = text.mid(pos, length);
                planned_.push_back(event);
                pos += length;
            }
            // The events are queued already; going on to the end of the method would queue the
            // last character twice.
            return;
        }
        case Kind::Paste:
            event.box = AnyBox();
            event.text = SomeText(event.box);
            // Now and then a whole code text over all of the code box, so that conversions
            // from codes have something to convert.
            if (event.box == window_.codeBox() && Uniform(0, 1) == 0) {
                // The copy is queued here and the paste itself after the switch, so Ctrl+A goes
                // first and the paste replaces the whole text. The copy still carries the text
                // drawn before, which a Key event does not use.
                MonkeyEvent selectAll = event;
                selectAll.kind = Kind::Key;
                selectAll.key = Qt::Key_A;
                selectAll.modifiers = Qt::ControlModifier;
                planned_.push_back(selectAll);
                event.text = WholeCodeText();
            }
            break;
        case Kind::Key: {
            event.box = AnyBox();
            const KeyPress& press =
                kKeys[static_cast<std::size_t>(Uniform(0, static_cast<int>(kKeys.size()) - 1))];
            event.key = press.key;
            event.modifiers = press.modifier;
            break;
        }
        case Kind::ClickInto:
            event.box = AnyBox();
            // The click stays one pixel clear of either edge. This needs a box at least 3 pixels
            // wide, or the range would be upside down.
            event.x = Uniform(1, event.box->width() - 2);
            break;
        case Kind::Enter:
            event.box = AnyBox();
            break;
        case Kind::ClickRow:
        case Kind::DoubleClickRow:
            // The range matches the 256 rows that the rules demand of the list.
            event.row = Uniform(0, 255);
            break;
        case Kind::Button:
        case Kind::Prefix:
        case Kind::Panel:
            break;
    }
    planned_.push_back(event);
}

void Monkey::Send(const MonkeyEvent& event) {
    switch (event.kind) {
        case Kind::Type:
            TypeCharacters(event.box, event.text);
            break;
        case Kind::Paste:
            Paste(event.box, event.text);
            break;
        case Kind::Key:
            PressKey(event.box, event.key, event.modifiers);
            break;
        case Kind::ClickInto:
            // Clicking at the drawn x, halfway down the box, lets the caret land anywhere in the
            // text.
            QTest::mouseClick(event.box, Qt::LeftButton, Qt::NoModifier,
                              QPoint(event.x, event.box->height() / 2));
            break;
        case Kind::Enter:
            PressEnter(event.box);
            break;
        case Kind::Button:
            ClickInto(window_.convertButton());
            break;
        case Kind::Prefix:
            ClickCheckBox(window_.prefixCheck());
            break;
        case Kind::Panel:
            ClickCheckBox(window_.descriptionCheck());
            break;
        case Kind::ClickRow:
            ClickRow(window_.codeList(), event.row);
            break;
        case Kind::DoubleClickRow:
            DoubleClickRow(window_.codeList(), event.row);
            break;
    }
}

}  // namespace glyphora::test
