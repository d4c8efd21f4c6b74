// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two conversion boxes: their colours, which carry the direction, and the conversions
// that Enter, "Conversion" and "Add prefix" run.
#include <QSignalSpy>
#include <QTest>

#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

// Drives a freshly built window with simulated typing, pastes, keys and clicks, then reads back
// both boxes' texts and shades and, where it matters, the list's selected row. An edit makes its
// box the white source and the other the green target, and a conversion goes from white to green;
// with nothing to convert, both are neutral. That direction is state kept between actions, so the
// order of steps in a test matters: a click or a released key in the symbol box can already turn
// or clear it. Several cases are data rows that name a box as "txtS" or "txtN", which the test
// body maps to the symbol or the code box.
enum class Trigger { Enter, Button };

// Uses the box only for Enter, since the key has to go to some widget. The button belongs to
// neither box, so on that path the window must work out the direction from its own state, and
// callers may pass any box.
void Convert(TestWindow& w, QWidget* box, Trigger trigger) {
    if (trigger == Trigger::Enter) {
        PressEnter(box);
    } else {
        ClickInto(w.convertButton());
    }
}

}  // namespace

// QTest stores column values by their metatype, so addColumn<Trigger>() and QFETCH rely on this.
// The macro specialises a template of Qt's, which has to happen outside the unnamed namespace.
Q_DECLARE_METATYPE(Trigger)

class ConversionBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls this before each data row as well as before each plain test, so no text, shade
    // or selection carries over from one row to the next.
    void init() { window_ = std::make_unique<TestWindow>(); }
    // Runs after a failed row too. Without it the old window would live on until the assignment in
    // init() replaced it, with two windows up while the new one is being built.
    void cleanup() { window_.reset(); }

    // QTest pairs a slot with the one of the same name ending in _data and runs it once per row.
    // It finds both through the meta-object, so a new test has to be declared among these slots,
    // with its name spelt alike in both.
    void typingMakesTheBoxTheSource_data();
    void typingMakesTheBoxTheSource();
    void convertsEitherWay_data();
    void convertsEitherWay();
    void openPanelFollowsBothConversions_data();
    void openPanelFollowsBothConversions();
    void addPrefixRedoesTheConversion();
    void startingOnATextIsTypingItAndEnter_data();
    void startingOnATextIsTypingItAndEnter();
    void emptyDecodeEmptiesBothBoxes();
    void deletingTheSymbolsEmptiesBothBoxes_data();
    void deletingTheSymbolsEmptiesBothBoxes();
    void listFollowsTheCaret_data();
    void listFollowsTheCaret();
    void enterBetweenNeutralBoxesConvertsNothing_data();
    void enterBetweenNeutralBoxesConvertsNothing();
    void clickOrKeyInEmptySymbolBoxClears_data();
    void clickOrKeyInEmptySymbolBoxClears();
    void clickOrKeyInSymbolBoxMakesItTheSource_data();
    void clickOrKeyInSymbolBoxMakesItTheSource();
    void enterInGreenSymbolBoxConvertsFromCodes_data();
    void enterInGreenSymbolBoxConvertsFromCodes();
    void changeRunsOnlyForARealChange();
    void editLeavingTheTextAsItWasChangesNothing_data();
    void editLeavingTheTextAsItWasChangesNothing();
    void longTextsArriveWhole_data();
    void longTextsArriveWhole();

  private:
    // Null while the _data functions run, because QTest collects a test's rows before it calls
    // init(). Rows must therefore be built without the window.
    std::unique_ptr<TestWindow> window_;
};

// The shade columns belong to fixed boxes, not to the typed and the other one, so the two rows
// mirror each other.
void ConversionBoxesTest::typingMakesTheBoxTheSource_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("txtSShade");
    QTest::addColumn<QString>("txtNShade");
    QTest::newRow("symbols") << "txtS"
                             << "white"
                             << "green";
    QTest::newRow("codes") << "txtN"
                           << "green"
                           << "white";
}

void ConversionBoxesTest::typingMakesTheBoxTheSource() {
    QFETCH(QString, box);
    QFETCH(QString, txtSShade);
    QFETCH(QString, txtNShade);
    TestWindow& w = *window_;
    ConversionBox* typed = box == "txtS" ? w.symbolBox() : w.codeBox();
    ConversionBox* other = box == "txtS" ? w.codeBox() : w.symbolBox();
    // "65" is valid input for both boxes: two characters as symbols, one number as codes. The
    // other box must still be empty afterwards, because typing sets only the direction and
    // converts nothing.
    Type(typed, QStringLiteral("65"));
    QCOMPARE(typed->text(), QStringLiteral("65"));
    QCOMPARE(other->text(), QString());
    QCOMPARE(Shade(w.symbolBox()), txtSShade);
    QCOMPARE(Shade(w.codeBox()), txtNShade);
}

void ConversionBoxesTest::convertsEitherWay_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("prefix");
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("txtSShade");
    QTest::addColumn<QString>("txtNShade");
    QTest::newRow("symbols, prefix, Enter") << "txtS"
                                            << "Hi" << true << Trigger::Enter << "Hi"
                                            << "Chr(72) & Chr(105)"
                                            << "white"
                                            << "green";
    QTest::newRow("symbols, no prefix, button") << "txtS"
                                                << "Hi" << false << Trigger::Button << "Hi"
                                                << "72 105"
                                                << "white"
                                                << "green";
    // Codes are read whatever the case of "chr", and the source text stays as typed: it is not
    // rewritten to "Chr(72) & Chr(105)", although the prefix is on.
    QTest::newRow("Chr list, Enter") << "txtN"
                                     << "chr(72) & chr(105)" << true << Trigger::Enter << "Hi"
                                     << "chr(72) & chr(105)"
                                     << "green"
                                     << "white";
    QTest::newRow("Chr list, button") << "txtN"
                                      << "chr(72) & chr(105)" << true << Trigger::Button << "Hi"
                                      << "chr(72) & chr(105)"
                                      << "green"
                                      << "white";
    // Here the source box changes as well: -300 becomes 255, the symbol is the character of code
    // 255, and the number is written bare even with the prefix on.
    QTest::newRow("number out of range is rewritten")
        << "txtN"
        << "-300" << true << Trigger::Enter << QString(QChar(0xFF)) << "255"
        << "green"
        << "white";
    // The three spaces stay in the code box, so neutral shades do not imply that both texts are
    // empty.
    QTest::newRow("blank codes empty the boxes") << "txtN"
                                                 << "   " << true << Trigger::Enter << ""
                                                 << "   "
                                                 << "neutral"
                                                 << "neutral";
}

void ConversionBoxesTest::convertsEitherWay() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, prefix);
    QFETCH(Trigger, trigger);
    QFETCH(QString, symbols);
    QFETCH(QString, codes);
    QFETCH(QString, txtSShade);
    QFETCH(QString, txtNShade);
    TestWindow& w = *window_;
    // The prefix is on in a new window, so one click turns it off. It comes before the typing
    // because toggling it can convert by itself, as addPrefixRedoesTheConversion() shows, and then
    // the trigger would no longer be what is tested.
    if (!prefix) {
        ClickCheckBox(w.prefixCheck());
    }
    ConversionBox* typedInto = box == "txtS" ? w.symbolBox() : w.codeBox();
    Type(typedInto, typed);
    Convert(w, typedInto, trigger);
    QCOMPARE(w.symbolBox()->text(), symbols);
    QCOMPARE(w.codeBox()->text(), codes);
    QCOMPARE(Shade(w.symbolBox()), txtSShade);
    QCOMPARE(Shade(w.codeBox()), txtNShade);
}

void ConversionBoxesTest::openPanelFollowsBothConversions_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("txtSShade");
    QTest::newRow("symbols to codes, Enter") << "txtS"
                                             << "Hi"
                                             << "Chr(72) & Chr(105)"
                                             << "white";
    QTest::newRow("codes to symbols, button") << "txtN"
                                              << "chr(72) & chr(105)"
                                              << "chr(72) & chr(105)"
                                              << "green";
}

// With the panel open, the list and the description have to follow a conversion in either
// direction. The symbols end up as "Hi" in both rows, so both expect the row of "i", 105.
void ConversionBoxesTest::openPanelFollowsBothConversions() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, codes);
    QFETCH(QString, txtSShade);
    TestWindow& w = *window_;
    ClickCheckBox(w.descriptionCheck());
    Type(box == "txtS" ? w.symbolBox() : w.codeBox(), typed);
    // Passing the symbol box is right for both rows: the row that starts from symbols presses
    // Enter there, and the other one uses the button, for which Convert() ignores the box.
    Convert(w, w.symbolBox(), box == "txtS" ? Trigger::Enter : Trigger::Button);
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("Hi"));
    QCOMPARE(w.codeBox()->text(), codes);
    QCOMPARE(Shade(w.symbolBox()), txtSShade);
    // The row of the character before the caret, which ends up after «i».
    QCOMPARE(w.codeList()->selectedRow(), 105);
    QCOMPARE(w.descriptionBox()->toPlainText(), ShownDescription(w.table(), 105));
}

// Toggling the prefix rewrites the codes at once from the symbols, with no Enter in between:
// "Chr(72) & Chr(105)" becomes "72 105" and then returns. The shades must not swap, since the
// rewritten code box is still the target.
void ConversionBoxesTest::addPrefixRedoesTheConversion() {
    TestWindow& w = *window_;
    Type(w.symbolBox(), QStringLiteral("Hi"));
    PressEnter(w.symbolBox());
    QCOMPARE(w.codeBox()->text(), QStringLiteral("Chr(72) & Chr(105)"));
    ClickCheckBox(w.prefixCheck());
    QVERIFY(!w.prefixCheck()->isChecked());
    QCOMPARE(w.codeBox()->text(), QStringLiteral("72 105"));
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("white"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("green"));
    ClickCheckBox(w.prefixCheck());
    QCOMPARE(w.codeBox()->text(), QStringLiteral("Chr(72) & Chr(105)"));
}

void ConversionBoxesTest::startingOnATextIsTypingItAndEnter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("codes");
    QTest::newRow("Hi") << QStringLiteral("Hi") << QStringLiteral("Chr(72) & Chr(105)");
    QTest::newRow("Ж") << QStringLiteral("Ж") << QStringLiteral("Chr(198)");
    // As symbols this is four characters with the codes 45, 51, 48 and 48. The same text in the
    // code box would be read as a single number.
    QTest::newRow("-300") << QStringLiteral("-300")
                          << QStringLiteral("Chr(45) & Chr(51) & Chr(48) & Chr(48)");
    QTest::newRow("nothing") << QString() << QString();
}

// The window that the desktop's search opens on a text looks as if the user had typed it.
void ConversionBoxesTest::startingOnATextIsTypingItAndEnter() {
    QFETCH(QString, text);
    QFETCH(QString, codes);
    // Both windows are built here on windows-1251, where "Ж" has the code 198; the one from init()
    // takes no part. One gets the text in a single call and the other key by key, and they must
    // end up alike.
    TestWindow started("windows-1251");
    started.window().typeAndConvert(text);
    TestWindow typed("windows-1251");
    TypeCharacters(typed.symbolBox(), text);
    PressEnter(typed.symbolBox());
    for (TestWindow* w : {&started, &typed}) {
        QCOMPARE(w->symbolBox()->text(), text);
        QCOMPARE(w->codeBox()->text(), codes);
    }
    // Shades are compared between the two windows instead of with fixed names, so the row with no
    // text needs no expectation of its own.
    QCOMPARE(Shade(started.symbolBox()), Shade(typed.symbolBox()));
    QCOMPARE(Shade(started.codeBox()), Shade(typed.codeBox()));
    // Focus and caret count as well: the user must be able to go on typing where the text ends, as
    // after typing it by hand.
    QCOMPARE(started.window().focusWidget(), started.symbolBox());
    QCOMPARE(started.symbolBox()->cursorPosition(), typed.symbolBox()->cursorPosition());
}

// Codes that give no character still count as a conversion: "abc" replaces "Chr(88)", the old "X"
// stays until Enter, and then both texts go. The code box remains the white source, unlike in the
// "nothing arrives" row further down, where Enter is pressed in the symbol box and both turn
// neutral.
void ConversionBoxesTest::emptyDecodeEmptiesBothBoxes() {
    TestWindow& w = *window_;
    Type(w.symbolBox(), QStringLiteral("X"));
    PressEnter(w.symbolBox());
    QCOMPARE(w.codeBox()->text(), QStringLiteral("Chr(88)"));
    TypeOver(w.codeBox(), QStringLiteral("abc"));
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("X"));
    PressEnter(w.codeBox());
    QCOMPARE(w.symbolBox()->text(), QString());
    QCOMPARE(w.codeBox()->text(), QString());
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("green"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("white"));
}

void ConversionBoxesTest::deletingTheSymbolsEmptiesBothBoxes_data() {
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<int>("rowAfter");
    QTest::newRow("descriptions hidden: selection goes") << false << -1;
    // Selecting all in the symbol box selected the row of its first character.
    QTest::newRow("descriptions shown: selection stays") << true << 65;
}

void ConversionBoxesTest::deletingTheSymbolsEmptiesBothBoxes() {
    QFETCH(bool, descriptions);
    QFETCH(int, rowAfter);
    TestWindow& w = *window_;
    if (descriptions) {
        ClickCheckBox(w.descriptionCheck());
    }
    // Gives the list a selection that the deletion can clear. It is row 66 and not 65, so that a
    // row left over from this click cannot pass for the one expected with the descriptions shown.
    ClickRow(w.codeList(), 66);
    Type(w.symbolBox(), QStringLiteral("AB"));
    PressEnter(w.symbolBox());
    QCOMPARE(w.codeBox()->text(), QStringLiteral("Chr(65) & Chr(66)"));
    EraseAll(w.symbolBox());
    QCOMPARE(w.symbolBox()->text(), QString());
    QCOMPARE(w.codeBox()->text(), QString());
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("neutral"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("neutral"));
    // The selected row and the selected items are checked separately, so a list that reports -1
    // while an item is still highlighted fails.
    QCOMPARE(w.codeList()->selectedRow(), rowAfter);
    QCOMPARE(w.codeList()->selectedItems().size(), rowAfter < 0 ? 0 : 1);
}

// The row is that of the character before the caret, or of the first character when there is none
// before it. For "AB" the caret at 2 gives B, 66, at 1 gives A, 65, and at 0 also A. In the wide
// text a caret at 4 moves left to 3, just after the emoji, and then to 1, since Left steps over
// both halves of the pair.
void ConversionBoxesTest::listFollowsTheCaret_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("row");
    const int left = Qt::Key_Left;
    QTest::newRow("caret at the end") << "AB" << QKeySequence() << 66;
    QTest::newRow("caret between") << "AB" << QKeySequence(left) << 65;
    QTest::newRow("caret back at the end") << "AB" << QKeySequence(left, Qt::Key_End) << 66;
    QTest::newRow("caret at the start") << "AB" << QKeySequence(Qt::Key_Home) << 65;
    // A surrogate pair is one character; the page has no code for the emoji and gives "?".
    const QString wide = QStringLiteral("A") + QString::fromUcs4(U"\U0001F600") + u'B';
    QTest::newRow("after a surrogate pair") << wide << QKeySequence(left) << 63;
    QTest::newRow("before a surrogate pair") << wide << QKeySequence(left, left) << 65;
    QTest::newRow("selection counts from its start")
        << "AB" << QKeySequence(Qt::SHIFT | Qt::Key_Left) << 65;
}

void ConversionBoxesTest::listFollowsTheCaret() {
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    QFETCH(int, row);
    TestWindow& w = *window_;
    ClickCheckBox(w.descriptionCheck());
    Paste(w.symbolBox(), text);
    // An empty key sequence sends nothing, so the first row looks at the caret where the paste
    // left it, at the end.
    QTest::keySequence(w.symbolBox(), keys);
    QCOMPARE(w.codeList()->selectedRow(), row);
    QCOMPARE(w.descriptionBox()->toPlainText(),
             ShownDescription(w.table(), static_cast<Code>(row)));
}

void ConversionBoxesTest::enterBetweenNeutralBoxesConvertsNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("rowAfter");
    // The key's release in the symbol box counts as a change of it, which clears the selection.
    QTest::newRow("symbol box") << "txtS" << -1;
    QTest::newRow("code box") << "txtN" << 65;
}

// With both boxes neutral there is no source, so Enter leaves the texts and shades as they are.
// Row 65 is clicked first so that the list shows the one difference between the boxes: the code
// box keeps the selection.
void ConversionBoxesTest::enterBetweenNeutralBoxesConvertsNothing() {
    QFETCH(QString, box);
    QFETCH(int, rowAfter);
    TestWindow& w = *window_;
    ClickRow(w.codeList(), 65);
    PressEnter(box == "txtS" ? w.symbolBox() : w.codeBox());
    QCOMPARE(w.symbolBox()->text(), QString());
    QCOMPARE(w.codeBox()->text(), QString());
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("neutral"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("neutral"));
    QCOMPARE(w.codeList()->selectedRow(), rowAfter);
}

void ConversionBoxesTest::clickOrKeyInEmptySymbolBoxClears_data() {
    QTest::addColumn<bool>("click");
    QTest::newRow("click") << true;
    QTest::newRow("key release") << false;
}

// An empty symbol box that is clicked or gets a key resets everything, even codes that were typed
// and not yet converted: the "65" goes along with the selected row.
void ConversionBoxesTest::clickOrKeyInEmptySymbolBoxClears() {
    QFETCH(bool, click);
    TestWindow& w = *window_;
    ClickRow(w.codeList(), 65);
    Type(w.codeBox(), QStringLiteral("65"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("white"));
    if (click) {
        ClickInto(w.symbolBox());
    } else {
        // Right has nothing to move over in an empty box and changes no text, so only the key
        // itself can bring about the reset.
        PressKey(w.symbolBox(), Qt::Key_Right);
    }
    QCOMPARE(w.codeBox()->text(), QString());
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("neutral"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("neutral"));
    QCOMPARE(w.codeList()->selectedRow(), -1);
    QVERIFY(w.codeList()->selectedItems().isEmpty());
}

void ConversionBoxesTest::clickOrKeyInSymbolBoxMakesItTheSource_data() {
    clickOrKeyInEmptySymbolBoxClears_data();
}

// With symbols present, the same click or key turns the direction round and keeps both texts. The
// codes stay "72 105" although the prefix is on, which shows that no conversion ran.
void ConversionBoxesTest::clickOrKeyInSymbolBoxMakesItTheSource() {
    QFETCH(bool, click);
    TestWindow& w = *window_;
    Type(w.codeBox(), QStringLiteral("72 105"));
    PressEnter(w.codeBox());
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("Hi"));
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("green"));
    if (click) {
        ClickInto(w.symbolBox());
    } else {
        // Shift alone neither edits the text nor moves the caret, so the new direction cannot come
        // from a text change.
        PressKey(w.symbolBox(), Qt::Key_Shift);
    }
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("Hi"));
    QCOMPARE(w.codeBox()->text(), QStringLiteral("72 105"));
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("white"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("green"));
}

// Enter in the target box still converts from the source, and the key's release then acts on the
// symbol box as any other key does. With "65" an "A" has arrived by then, so the box turns white.
// With "abc" it is empty, so the release clears the codes and makes both neutral.
void ConversionBoxesTest::enterInGreenSymbolBoxConvertsFromCodes_data() {
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("codesAfter");
    QTest::addColumn<QString>("txtSShade");
    QTest::addColumn<QString>("txtNShade");
    QTest::newRow("symbols arrive") << "65"
                                    << "A"
                                    << "65"
                                    << "white"
                                    << "green";
    QTest::newRow("nothing arrives") << "abc"
                                     << ""
                                     << ""
                                     << "neutral"
                                     << "neutral";
}

void ConversionBoxesTest::enterInGreenSymbolBoxConvertsFromCodes() {
    QFETCH(QString, codes);
    QFETCH(QString, symbols);
    QFETCH(QString, codesAfter);
    QFETCH(QString, txtSShade);
    QFETCH(QString, txtNShade);
    TestWindow& w = *window_;
    Type(w.codeBox(), codes);
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("green"));
    PressEnter(w.symbolBox());
    QCOMPARE(w.symbolBox()->text(), symbols);
    QCOMPARE(w.codeBox()->text(), codesAfter);
    QCOMPARE(Shade(w.symbolBox()), txtSShade);
    QCOMPARE(Shade(w.codeBox()), txtNShade);
}

void ConversionBoxesTest::changeRunsOnlyForARealChange() {
    TestWindow& w = *window_;
    ClickCheckBox(w.descriptionCheck());
    Type(w.codeBox(), QStringLiteral("Chr(65)"));
    PressEnter(w.codeBox());
    QCOMPARE(w.codeList()->selectedRow(), 65);
    ClickRow(w.codeList(), 70);
    // The same text written again is no change, so the list keeps the row clicked.
    QSignalSpy changes(w.symbolBox(), &QLineEdit::textChanged);
    PressEnter(w.codeBox());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("A"));
    QCOMPARE(w.codeList()->selectedRow(), 70);
    TypeOver(w.codeBox(), QStringLiteral("66"));
    PressEnter(w.codeBox());
    // The count runs on from the Enter above, so 1 means that replacing "A" by "B" was a single
    // change. Emptying the box before filling it would make it 2.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(w.codeList()->selectedRow(), 66);
}

void ConversionBoxesTest::editLeavingTheTextAsItWasChangesNothing_data() {
    QTest::addColumn<bool>("undo");
    QTest::newRow("typing over a selection with the same character") << false;
    QTest::newRow("undoing that") << true;
}

// The toolkit reports such edits as text changes; the direction must not turn round.
void ConversionBoxesTest::editLeavingTheTextAsItWasChangesNothing() {
    QFETCH(bool, undo);
    TestWindow& w = *window_;
    Type(w.symbolBox(), QStringLiteral("Hi"));
    PressEnter(w.symbolBox());
    const QString codes = QStringLiteral("Chr(72) & Chr(105)");
    QCOMPARE(w.codeBox()->text(), codes);
    // End puts the caret behind the closing bracket and Shift+Left selects it, so typing ")"
    // replaces it by itself. The codes read the same before and after, and so they do once that
    // edit is undone.
    PressKey(w.codeBox(), Qt::Key_End);
    PressKey(w.codeBox(), Qt::Key_Left, Qt::ShiftModifier);
    Type(w.codeBox(), QStringLiteral(")"));
    if (undo) {
        PressKey(w.codeBox(), Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(w.codeBox()->text(), codes);
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("Hi"));
    // Had the edit counted as typing, the code box would have become the white source here and the
    // symbol box the green target.
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("white"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("green"));
}

void ConversionBoxesTest::longTextsArriveWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("codes");
    // The pattern is repeated up to 100,000 characters, well beyond the 32,767 that a QLineEdit
    // holds by default. With "Chr()" and " & " around each code, the prefixed list comes to just
    // over a million characters.
    const QString pattern = QStringLiteral("Hi, there! ");
    QString symbols;
    QStringList plain;
    QStringList prefixed;
    for (int i = 0; i < 100'000; ++i) {
        const QChar ch = pattern[i % pattern.size()];
        symbols += ch;
        plain.append(QString::number(ch.unicode()));
        prefixed.append(QStringLiteral("Chr(%1)").arg(ch.unicode()));
    }
    const QString plainCodes = plain.join(u' ');
    QTest::newRow("symbols to codes") << "txtS" << symbols << symbols << prefixed.join(" & ");
    // The prefix stays on for this row too, yet plain numbers are expected back, because the code
    // box is the source and keeps its text.
    QTest::newRow("codes to symbols") << "txtN" << plainCodes << symbols << plainCodes;
}

void ConversionBoxesTest::longTextsArriveWhole() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, symbols);
    QFETCH(QString, codes);
    TestWindow& w = *window_;
    ConversionBox* into = box == "txtS" ? w.symbolBox() : w.codeBox();
    Paste(into, pasted);
    // Checked before converting, so that a paste cut short is told apart from a conversion that
    // loses text.
    QCOMPARE(into->text().size(), pasted.size());
    PressEnter(into);
    // Sizes come first because a failing QCOMPARE prints just two numbers. The full texts are
    // compared with QVERIFY, which reports only the expression and not a million characters.
    QCOMPARE(w.symbolBox()->text().size(), symbols.size());
    QCOMPARE(w.codeBox()->text().size(), codes.size());
    QVERIFY(w.symbolBox()->text() == symbols);
    QVERIFY(w.codeBox()->text() == codes);
}

QTEST_MAIN(ConversionBoxesTest)
#include "conversion_boxes_test.moc"
