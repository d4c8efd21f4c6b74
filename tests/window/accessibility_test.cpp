// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a screen reader finds it: every control named, with its role and state,
// the boxes labelled by their captions, and the direction of the next conversion told in
// words, since the colours of the boxes say nothing to someone who cannot see them.
#include <QTest>
#include <functional>

#include "glyphora_version.h"
#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

// Drives a window by clicks and keys and reads it back through Qt's accessibility interfaces,
// comparing names, roles, states, relations and descriptions with fixed expected values. QTest
// builds a new window for each test function and each data row, so what one leaves behind cannot
// reach the next. These three sentences are the descriptions a box may carry, and they must match
// the window's wording letter for letter. DirectionShown turns a box's colour into the same
// sentences, so that the spoken direction can be checked against the drawn one.
const QString kSource = QStringLiteral("Source: conversions start from this box");
const QString kTarget = QStringLiteral("Target: receives the result of a conversion");
const QString kNone = QStringLiteral("No direction: both boxes are empty");

// What a sighted user reads from a box's colour, in the words a screen reader speaks.
QString DirectionShown(const ConversionBox* box) {
    // A shade other than the three known ones is returned as it is. It equals none of the
    // sentences, so the comparison fails and prints the unexpected shade.
    const QString shade = Shade(box);
    if (shade == QStringLiteral("white")) {
        return kSource;
    }
    if (shade == QStringLiteral("green")) {
        return kTarget;
    }
    return shade == QStringLiteral("neutral") ? kNone : shade;
}

}  // namespace

// QTest stores data columns through Qt's meta-type system, so addColumn and QFETCH need the role
// type declared to it. The macro has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls this before each test function, and before each data row of a function that has
    // a `_data` slot.
    void init() { window_ = std::make_unique<TestWindow>(); }
    void cleanup() { window_.reset(); }

    void windowIsNamedByItsCaption();
    void everyControlIsNamed();
    // QTest pairs a function with its data by name: the slot ending in `_data` fills the table,
    // then the function runs once per row. Rename the two together, or the rows no longer reach
    // the test.
    void controlsHaveTheirNamesRolesAndDescriptions_data();
    void controlsHaveTheirNamesRolesAndDescriptions();
    void statesFollowThePanel_data();
    void statesFollowThePanel();
    void labelsNameTheirControls_data();
    void labelsNameTheirControls();
    void listRowsAreReadWithTheirSelection();
    void boxesTellTheDirectionThroughConversions();

  private:
    // Holds a window from init to cleanup and is null in between. Cleanup also runs after a failed
    // check, so a window does not outlive its own test.
    std::unique_ptr<TestWindow> window_;
};

void AccessibilityTest::windowIsNamedByItsCaption() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&window_->window());
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Glyphora"));
}

// Walks the window's direct accessible children, then compares their object names with the full
// list. A control that is added, removed or renamed therefore fails here until the list is
// changed. Descr and Descrc are expected too, although the panel is still closed.
void AccessibilityTest::everyControlIsNamed() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&window_->window());
    QStringList controls;
    for (int index = 0; index < window->childCount(); ++index) {
        const QAccessibleInterface* child = window->child(index);
        const QString name = child->object()->objectName();
        // The message gives the object name, because the accessible name is just what would be
        // missing.
        QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(name));
        controls.append(name);
    }
    // Sorting makes the check independent of the order of the children. QString orders by
    // character code, so capitals come before small letters and "Ver01" stands before "txtN".
    controls.sort();
    QCOMPARE(controls, (QStringList{"Chk1", "Chk2", "Descr", "Descrc", "K01", "L1", "Label1_txtN",
                                    "Label1_txtS", "Ver01", "txtN", "txtS"}));
}

// One row for each of the eleven controls that everyControlIsNamed lists, as they are in a newly
// opened window: both boxes are empty and so carry kNone. The values of a row must follow the
// order and types of the columns. A caption has no description of its own, which the empty string
// states.
void AccessibilityTest::controlsHaveTheirNamesRolesAndDescriptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("description");
    QTest::newRow("Label1_txtS") << "Label1_txtS"
                                 << "Simb ( Asc() ):" << QAccessible::StaticText << QString();
    QTest::newRow("txtS") << "txtS"
                          << "Symbols" << QAccessible::EditableText << kNone;
    QTest::newRow("Label1_txtN") << "Label1_txtN"
                                 << "Code ( Chr() ):" << QAccessible::StaticText << QString();
    QTest::newRow("txtN") << "txtN"
                          << "Codes" << QAccessible::EditableText << kNone;
    QTest::newRow("K01") << "K01"
                         << "Conversion" << QAccessible::PushButton
                         << "Converts the source box into the target box";
    QTest::newRow("Chk1") << "Chk1"
                          << "Add prefix" << QAccessible::CheckBox
                          << "Writes the codes as Chr() terms joined by &";
    // The version is joined to the text as adjacent string literals, so the macro has to expand to
    // a literal.
    QTest::newRow("Ver01") << "Ver01"
                           << "Version " GLYPHORA_VERSION << QAccessible::StaticText
                           << "Code page: windows-1252";
    QTest::newRow("L1") << "L1"
                        << "Code list" << QAccessible::List
                        << "Every code from 0 to 255 with its character in windows-1252. Typing a "
                           "character selects its code. A double click loads the code into both "
                           "boxes; the context menu copies it or chooses another code page.";
    QTest::newRow("Chk2") << "Chk2"
                          << "Show descriptions" << QAccessible::CheckBox
                          << "Opens the description panel below the list";
    QTest::newRow("Descrc") << "Descrc"
                            << "Description:" << QAccessible::StaticText << QString();
    QTest::newRow("Descr") << "Descr"
                           << "Description" << QAccessible::EditableText
                           << "Name, family, class and note of the selected code";
}

void AccessibilityTest::controlsHaveTheirNamesRolesAndDescriptions() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, description);
    const QAccessibleInterface* found = AccessibleControl(window_->window(), control);
    // A control that is not found ends the row here, before the pointer is used.
    QVERIFY(found != nullptr);
    QCOMPARE(found->text(QAccessible::Name), name);
    QCOMPARE(found->role(), role);
    QCOMPARE(found->text(QAccessible::Description), description);
}

void AccessibilityTest::statesFollowThePanel_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("panel closed") << false;
    QTest::newRow("panel open") << true;
}

// The closed row checks the window as it starts, and the open row after one click on the check
// box. What depends on the panel is compared with `open`; the rest must hold in both rows.
void AccessibilityTest::statesFollowThePanel() {
    QFETCH(bool, open);
    TestWindow& w = *window_;
    if (open) {
        ClickCheckBox(w.descriptionCheck());
    }
    // The state is a snapshot taken at the time of the call, so the lambda asks for the control
    // again each time.
    const auto state = [&w](const char* control) {
        return AccessibleControl(w.window(), QString::fromUtf8(control))->state();
    };
    QVERIFY(state("Chk1").checkable);
    QVERIFY(state("Chk1").checked);
    QVERIFY(state("Chk2").checkable);
    QCOMPARE(state("Chk2").checked, open);
    // The hidden panel's controls remain in the accessible tree, marked invisible, so the flag is
    // the opposite of `open`.
    QCOMPARE(state("Descr").invisible, !open);
    QCOMPARE(state("Descrc").invisible, !open);
    QVERIFY(state("Descr").readOnly);
    // The boxes must be editable, in contrast to Descr above. The control's name doubles as the
    // failure message, since the line alone would not tell which one failed.
    for (const char* box : {"txtS", "txtN"}) {
        QVERIFY2(!state(box).readOnly, box);
        QVERIFY2(state(box).focusable, box);
        QVERIFY2(!state(box).invisible, box);
    }
    for (const char* control : {"K01", "Chk1", "L1", "Chk2"}) {
        QVERIFY2(state(control).focusable, control);
        QVERIFY2(!state(control).invisible, control);
    }
}

// Pairs each caption with the control it names. The panel is closed at this point, so the last row
// checks that the link also holds between hidden controls.
void AccessibilityTest::labelsNameTheirControls_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("control");
    QTest::newRow("symbols") << "Label1_txtS"
                             << "txtS";
    QTest::newRow("codes") << "Label1_txtN"
                           << "txtN";
    QTest::newRow("description") << "Descrc"
                                 << "Descr";
}

void AccessibilityTest::labelsNameTheirControls() {
    QFETCH(QString, label);
    QFETCH(QString, control);
    TestWindow& w = *window_;
    // The buddy is the widget a QLabel belongs to. Comparing pointers proves it is this very
    // control and not another with the same text.
    QCOMPARE(w.Find<QLabel>(label.toUtf8().constData())->buddy(),
             w.Find<QWidget>(control.toUtf8().constData()));
    // A screen reader learns from the relation which caption belongs to the control.
    QAccessibleInterface* controlInterface = AccessibleControl(w.window(), control);
    const auto labelledBy = controlInterface->relations(QAccessible::Label);
    // Exactly one caption is expected; the check also protects front() below from an empty list.
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.front().first->object()->objectName(), label);
}

// A row's index is its code, so 256 children cover the codes 0 to 255. Row 65 is clicked, and rows
// 0 and 192 show that the selected state does not appear on others.
void AccessibilityTest::listRowsAreReadWithTheirSelection() {
    TestWindow& w = *window_;
    ClickRow(w.codeList(), 65);
    QAccessibleInterface* list = AccessibleControl(w.window(), QStringLiteral("L1"));
    QCOMPARE(list->childCount(), 256);
    for (const int row : {0, 65, 192}) {
        const QAccessibleInterface* item = list->child(row);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), w.codeList()->item(row)->text());
        QCOMPARE(item->state().selected, row == 65);
    }
}

// The steps run in order on one window, and each starts from what the previous one left: the click
// into the symbol box, for instance, has to turn round the direction set by typing into the code
// box. Moving or removing a step changes what the later ones test.
void AccessibilityTest::boxesTellTheDirectionThroughConversions() {
    TestWindow& w = *window_;
    struct Step {
        const char* what;
        std::function<void()> act;
        QString symbols;
        QString codes;
    };
    // Each entry holds an action, then the descriptions expected of the symbol box and the code
    // box after it. The first does nothing, to check the starting state. A double click is the one
    // step that makes both boxes a source.
    const std::vector<Step> steps{
        {"at start", [] {}, kNone, kNone},
        {"typing into the symbol box", [&] { Type(w.symbolBox(), QStringLiteral("Hi")); }, kSource,
         kTarget},
        {"Enter in the symbol box", [&] { PressEnter(w.symbolBox()); }, kSource, kTarget},
        {"typing over the code box", [&] { TypeOver(w.codeBox(), QStringLiteral("72 105 33")); },
         kTarget, kSource},
        {"Enter in the code box", [&] { PressEnter(w.codeBox()); }, kTarget, kSource},
        {"the button", [&] { ClickInto(w.convertButton()); }, kTarget, kSource},
        {"a click into the symbol box", [&] { ClickInto(w.symbolBox()); }, kSource, kTarget},
        {"emptying the code box", [&] { EraseAll(w.codeBox()); }, kNone, kNone},
        {"a double click on a row", [&] { DoubleClickRow(w.codeList(), 65); }, kSource, kSource},
    };
    for (const Step& step : steps) {
        step.act();
        const QString symbols =
            AccessibleControl(w.window(), "txtS")->text(QAccessible::Description);
        const QString codes = AccessibleControl(w.window(), "txtN")->text(QAccessible::Description);
        // The step's name goes into the message, because all steps fail at the same line.
        QVERIFY2(
            symbols == step.symbols,
            qPrintable(QStringLiteral("after %1: symbol box says %2").arg(step.what, symbols)));
        QVERIFY2(codes == step.codes,
                 qPrintable(QStringLiteral("after %1: code box says %2").arg(step.what, codes)));
        // The words and the colours always tell the same.
        QCOMPARE(DirectionShown(w.symbolBox()), symbols);
        QCOMPARE(DirectionShown(w.codeBox()), codes);
    }
    // The last step double-clicked row 65, and 65 is the code of "A".
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("A"));
}

// Supplies main, which creates the application object before the tests run. The moc output is
// included below it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
