// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey_rules.h"

#include <QTextDocument>
#include <algorithm>

#include "convert/decode_codes.h"
#include "convert/encode_symbols.h"
#include "toolkit/qt_text.h"
#include "window/caret.h"
#include "window/layout.h"
#include "window/row_texts.h"

namespace glyphora::test {
namespace {

using Kind = MonkeyEvent::Kind;

// These names are compared with what Shade() returns for a box. White marks the source of a
// conversion, green its result, and neutral boxes have no direction.
const QString kWhite = QStringLiteral("white");
const QString kGreen = QStringLiteral("green");
const QString kNeutral = QStringLiteral("neutral");

// The texts and colours of both boxes.
struct Boxes {
    QString symbols;
    QString codes;
    QString symbolsShade;
    QString codesShade;

    // Comparing texts and colours in one go lets a single rule cover both boxes. A null QString
    // equals an empty one, so Emptied() also matches boxes that hold "".
    bool operator==(const Boxes&) const = default;

    static Boxes Of(const WindowState& state) {
        return {state.symbols, state.codes, state.symbolsShade, state.codesShade};
    }
    static Boxes Emptied() { return {QString(), QString(), kNeutral, kNeutral}; }
};

// RequireEqual prints both values through these overloads, so a type compared there needs one
// here.
QString Show(const QString& text) {
    return Quoted(text);
}

QString Show(int number) {
    return QString::number(number);
}

QString Show(bool flag) {
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

QString Show(const Boxes& boxes) {
    // All four values go into one arg() call, which does not look for place markers in what it has
    // inserted. A "%3" typed into a box thus stays as it is.
    return QStringLiteral("txtS %1 %2, txtN %3 %4")
        .arg(boxes.symbolsShade, Quoted(boxes.symbols), boxes.codesShade, Quoted(boxes.codes));
}

// Keeps the first rule broken.
class Verdict {
  public:
    // An empty text means that nothing is broken yet, so a rule must come with a text. Later
    // failures are dropped, which makes the order of the checks decide what is reported.
    void Require(bool holds, const QString& rule) {
        if (!holds && broken_.isEmpty()) {
            broken_ = rule;
        }
    }
    template <typename T>
    void RequireEqual(const T& actual, const T& expected, const QString& rule) {
        Require(actual == expected,
                QStringLiteral("%1: expected %2, got %3").arg(rule, Show(expected), Show(actual)));
    }
    const QString& Broken() const { return broken_; }

  private:
    QString broken_;
};

bool IsBlank(const QString& text) {
    // Only U+0020 counts, so a tab or a no-break space is not blank. An empty text is.
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u' '; });
}

// The row of the character before the caret of the symbol box, as a change of it selects it.
int CaretRow(const TestWindow& window) {
    const ConversionBox* box = window.symbolBox();
    // With a selection its start counts as the caret, whichever end the cursor is at.
    const int caret = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    return window.page().Asc(CharBeforeCaret(ToText(box->text()), static_cast<std::size_t>(caret)));
}

// A click or a key released in the symbol box counts as a change of it: emptied, it empties
// both boxes; otherwise it becomes the source.
Boxes SymbolsTouched(const Boxes& boxes) {
    // The shades passed in are ignored, since both ways out set new ones. The codes are kept as
    // they are, even if they no longer match the symbols.
    if (boxes.symbols.isEmpty()) {
        return Boxes::Emptied();
    }
    return {boxes.symbols, boxes.codes, kWhite, kGreen};
}

// One conversion in the direction the colours of `before` show.
Boxes Converted(const TestWindow& window, const WindowState& before, bool prefix) {
    // The symbol box is asked first, so when both boxes are white, as after a double click, the
    // symbols are the source.
    if (before.symbolsShade == kWhite) {
        if (before.symbols.isEmpty()) {
            return Boxes::Emptied();
        }
        const Text codes = EncodeSymbols(ToText(before.symbols), prefix, window.page());
        return {before.symbols, ToQString(codes), kWhite, kGreen};
    }
    if (before.codesShade == kWhite) {
        // Blanks convert to nothing; they stay unless emptying the symbol box empties them.
        if (IsBlank(before.codes)) {
            // Two blanks beside an empty symbol box stay two blanks. Beside "Hi" they go, because
            // clearing "Hi" empties the code box as well.
            const QString codes = before.symbols.isEmpty() ? before.codes : QString();
            return {QString(), codes, kNeutral, kNeutral};
        }
        const DecodeResult result =
            DecodeCodes(ToText(before.codes), window.page(), window.decimalSeparator());
        const QString symbols = ToQString(result.symbols);
        // The decoder may hand back a corrected code text, which then replaces the one in the box;
        // without one the text stays as it was typed.
        QString codes = result.corrected ? ToQString(*result.corrected) : before.codes;
        // Emptying the symbol box empties the code box too.
        if (symbols.isEmpty() && !before.symbols.isEmpty()) {
            codes.clear();
        }
        // The colours keep the direction even if both texts have ended up empty.
        return {symbols, codes, kGreen, kWhite};
    }
    return Boxes::Of(before);
}

// The boxes that `event` must leave. Where the event edits a box, the toolkit's editing
// decides that box's text, so it is taken as it came; the rules decide the rest.
Boxes ExpectedBoxes(const TestWindow& window, const WindowState& before, const WindowState& after,
                    const MonkeyEvent& event) {
    const bool inSymbols = event.box == window.symbolBox();
    switch (event.kind) {
        case Kind::Type:
        case Kind::Paste:
        case Kind::Key:
        case Kind::ClickInto:
            if (inSymbols) {
                // The new symbols are taken from the window, but the codes must still be the old
                // ones. The shades are left blank because SymbolsTouched() fills them in.
                return SymbolsTouched({after.symbols, before.codes, {}, {}});
            }
            // Unlike in the symbol box, a click or a caret move here changes nothing, colours
            // included; only a changed text makes the codes the source.
            if (after.codes == before.codes) {
                return Boxes::Of(before);
            }
            if (after.codes.isEmpty()) {
                return Boxes::Emptied();
            }
            return {before.symbols, after.codes, kGreen, kWhite};
        case Kind::Enter: {
            // The conversion comes first, and the release of Enter then counts as a touch of the
            // symbol box. Codes "72 105" turn into a green "Hi", and the touch makes "Hi" white
            // and the codes green.
            const Boxes converted = Converted(window, before, after.prefix);
            return inSymbols ? SymbolsTouched(converted) : converted;
        }
        case Kind::Button:
        case Kind::Prefix:
            // A click on the check box converts as well, and it does so with the tick as it is
            // after the click.
            return Converted(window, before, after.prefix);
        case Kind::DoubleClickRow: {
            const auto code = static_cast<Code>(event.row);
            // The row's own texts replace whatever the boxes held, with no conversion, and both
            // turn white.
            return {CharacterText(window.page(), code),
                    after.prefix ? ChrTerm(code) : CodeText(code), kWhite, kWhite};
        }
        case Kind::Panel:
        case Kind::ClickRow:
            return Boxes::Of(before);
    }
    return Boxes::Of(before);
}

int ExpectedRow(const TestWindow& window, const WindowState& before, const WindowState& after,
                const MonkeyEvent& event) {
    // This has to come first: a double click changes the symbols too, but the row clicked stays
    // selected, wherever the caret is.
    if (event.kind == Kind::ClickRow || event.kind == Kind::DoubleClickRow) {
        return event.row;
    }
    // A change of the symbol box selects the row before the caret with the panel open; an
    // emptied symbol box clears the selection with the panel closed.
    const bool symbolsChanged = event.box == window.symbolBox() || after.symbols != before.symbols;
    // CaretRow() reads the live window, so the rules must run before anything else is sent to it.
    if (symbolsChanged && after.panel && !after.symbols.isEmpty()) {
        return CaretRow(window);
    }
    if (symbolsChanged && !after.panel && after.symbols.isEmpty()) {
        return -1;
    }
    // The row also stays when the symbols change to a text with the panel closed, or are emptied
    // with the panel open.
    return before.row;
}

void CheckColourStates(Verdict& verdict, const WindowState& before, const WindowState& after,
                       const MonkeyEvent& event) {
    const std::pair shades{after.symbolsShade, after.codesShade};
    const bool known = shades == std::pair{kNeutral, kNeutral} ||
                       shades == std::pair{kWhite, kGreen} || shades == std::pair{kGreen, kWhite} ||
                       shades == std::pair{kWhite, kWhite};
    verdict.Require(known, QStringLiteral("the boxes are in no colour state: txtS %1, txtN %2")
                               .arg(after.symbolsShade, after.codesShade));
    const bool bothWhite = shades == std::pair{kWhite, kWhite};
    const bool wereBothWhite = before.symbolsShade == kWhite && before.codesShade == kWhite;
    // Both boxes may stay white over later events that leave them alone, so only the step into
    // this state needs a double click.
    verdict.Require(!bothWhite || wereBothWhite || event.kind == Kind::DoubleClickRow,
                    QStringLiteral("both boxes turned white without a double click"));
    // Looking at one shade is enough, since the first check allows neutral only for both boxes
    // together.
    verdict.Require(
        after.symbolsShade != kNeutral || (after.symbols.isEmpty() && IsBlank(after.codes)),
        QStringLiteral("neutral boxes hold more than blanks"));
    verdict.Require(shades != std::pair{kWhite, kGreen} || !after.symbols.isEmpty(),
                    QStringLiteral("an empty txtS is the source"));
}

void CheckPanel(Verdict& verdict, const TestWindow& window, const WindowState& after) {
    verdict.RequireEqual(window.descriptionBox()->isVisible(), after.panel,
                         QStringLiteral("Descr shown as Show descriptions is ticked"));
    verdict.RequireEqual(window.descriptionLabel()->isVisible(), after.panel,
                         QStringLiteral("Descrc shown as Show descriptions is ticked"));
    // The layout constants are in twips, while the window is measured in pixels. The height
    // depends on the panel; the width below does not.
    const int height = TwipsToPixels(after.panel ? kOuterHeightOpen : kOuterHeightClosed);
    verdict.RequireEqual(window.OuterHeight(), height,
                         QStringLiteral("outer height for the panel's state"));
    verdict.RequireEqual(window.window().width(), TwipsToPixels(kInnerWidth),
                         QStringLiteral("inner width"));
}

void CheckList(Verdict& verdict, const TestWindow& window) {
    verdict.RequireEqual(window.codeList()->count(), 256, QStringLiteral("rows of the list"));
    verdict.Require(window.codeList()->selectedItems().size() <= 1,
                    QStringLiteral("more than one row selected"));
}

QString ExpectedDescription(const TestWindow& window, const WindowState& before,
                            const WindowState& after) {
    if (!after.panel) {
        return QString();
    }
    if (after.row >= 0) {
        return ShownDescription(window.table(), static_cast<Code>(after.row));
    }
    // An open panel without a selected row keeps its text. If it has just been opened, that text
    // is the empty one a closed panel must have.
    return before.description;
}

// The panel's text as it shows it; toPlainText would turn its no-break spaces into blanks.
QString ShownText(const QPlainTextEdit& panel) {
    // The raw text parts its paragraphs with U+2029, which is turned into the line break that the
    // expected descriptions are compared with.
    return panel.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

}  // namespace

WindowState WindowState::Of(const TestWindow& window) {
    // The values follow the order in which the fields are declared. Several neighbours share a
    // type, so swapping two of them would still compile and mix up the rules.
    return {window.symbolBox()->text(),        window.codeBox()->text(),
            Shade(window.symbolBox()),         Shade(window.codeBox()),
            window.codeList()->selectedRow(),  ShownText(*window.descriptionBox()),
            window.prefixCheck()->isChecked(), window.descriptionCheck()->isChecked()};
}

QString WindowState::Describe() const {
    return QStringLiteral("%1, row %2, panel %3, %4")
        .arg(Show(Boxes::Of(*this)))
        .arg(row)
        .arg(panel ? QStringLiteral("open") : QStringLiteral("closed"),
             prefix ? QStringLiteral("prefix") : QStringLiteral("no prefix"));
}

QString BrokenRule(const TestWindow& window, const WindowState& before, const MonkeyEvent& event) {
    const WindowState after = WindowState::Of(window);
    Verdict verdict;
    // Rules that hold in any state come before those that depend on the event, so a broken state
    // is reported ahead of a wrong transition.
    CheckColourStates(verdict, before, after, event);
    CheckPanel(verdict, window, after);
    CheckList(verdict, window);
    // The inequality works as an exclusive or: the tick flips on a Prefix event and otherwise
    // stays. Ticked before plus a click gives true != true, so unticked.
    verdict.RequireEqual(after.prefix, before.prefix != (event.kind == Kind::Prefix),
                         QStringLiteral("Add prefix ticked"));
    verdict.RequireEqual(after.panel, before.panel != (event.kind == Kind::Panel),
                         QStringLiteral("Show descriptions ticked"));
    verdict.RequireEqual(Boxes::Of(after), ExpectedBoxes(window, before, after, event),
                         QStringLiteral("the boxes"));
    verdict.RequireEqual(after.row, ExpectedRow(window, before, after, event),
                         QStringLiteral("the selected row"));
    verdict.RequireEqual(after.description, ExpectedDescription(window, before, after),
                         QStringLiteral("the description"));
    return verdict.Broken();
}

}  // namespace glyphora::test
