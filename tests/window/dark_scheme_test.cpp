// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in dark colour schemes: the text, caret and selection drawn on the fixed light
// box colours, and the text drawn on the scheme's button face, stand out from what they are
// drawn on. Measured on the drawn pixels. Offscreen the schemes are palettes set on the
// application; with the GTK platform theme on a real display (`QT_QPA_PLATFORMTHEME=gtk3`)
// the one scheme is the desktop's own.
#include <QApplication>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <map>

#include "window/readable_colors.h"
#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

// The version keeps its designed colour, which reads better on a dark face than on the light
// one it was chosen for, though less than the text.
constexpr double kVersionContrast = 3.0;

bool OnDesktopScheme() {
    return qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QStringLiteral("gtk3");
}

// Dark buttons beside light windows and boxes: the text the scheme pairs with its window
// and box colours is dark, and the window stands on the dark button face.
QPalette DarkFacePalette() {
    return WithColors({{QPalette::Window, QColor(239, 239, 239)},
                       {QPalette::WindowText, Qt::black},
                       {QPalette::Base, Qt::white},
                       {QPalette::Text, Qt::black},
                       {QPalette::Button, QColor(48, 48, 48)},
                       {QPalette::ButtonText, Qt::white}});
}

// The relative luminance, from its contrast with black.
double Luminance(const QColor& color) {
    return ContrastRatio(color, Qt::black) * 0.05 - 0.05;
}

// Inside a box's frame.
QRect Inside(const QWidget* box) {
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 1;
    return box->rect().adjusted(frame, frame, -frame, -frame);
}

Drawn MeasureText(const QWidget* control) {
    return Measure(Picture(control), Inside(control));
}

// Where `color` is drawn in `picture`.
QRect Extent(const QImage& picture, const QColor& color) {
    QRect extent;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == color) {
                extent |= QRect(x, y, 1, 1);
            }
        }
    }
    return extent;
}

// The pixels where two pictures of the same widget differ, measured against `ground`.
Drawn MeasureChange(const QImage& before, const QImage& after, QRect area, const QColor& ground) {
    Drawn drawn{ground, 0, ground};
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++counts[after.pixel(x, y)];
            }
        }
    }
    if (counts.empty()) {
        drawn.contrast = 0;
        return drawn;
    }
    // The most common new colour: the caret's own, or the selection's ground.
    const auto common = std::max_element(counts.begin(), counts.end(),
                                         [](auto a, auto b) { return a.second < b.second; });
    drawn.contrast = ContrastRatio(QColor::fromRgb(common->first), ground);
    drawn.ground = QColor::fromRgb(common->first);
    return drawn;
}

QString Figure(const char* what, const Drawn& drawn) {
    return QStringLiteral("%1: %2 on %3 (%4)")
        .arg(what)
        .arg(drawn.contrast, 0, 'f', 2)
        .arg(drawn.ground.name(), drawn.text.name());
}

}  // namespace

class DarkSchemeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void contrastIsMeasuredAsTheGuidelinesDo_data();
    void contrastIsMeasuredAsTheGuidelinesDo();
    void readableColorKeepsWhatReads_data();
    void readableColorKeepsWhatReads();

    void textStandsOutFromItsGround_data();
    void textStandsOutFromItsGround();
    void caretAndSelectionShowOnTheBoxes_data();
    void caretAndSelectionShowOnTheBoxes();

  private:
    void AddSchemes();
    // Opens the window in the scheme of the current row, with «Hi» typed and converted;
    // nullptr when the window does not become active.
    TestWindow* OpenWithConversion();

    QPalette original_;
    std::unique_ptr<TestWindow> window_;
};

void DarkSchemeTest::initTestCase() {
    original_ = QApplication::palette();
    // A caret that does not blink is on every picture.
    QApplication::setCursorFlashTime(0);
    if (OnDesktopScheme()) {
        // A scheme that did not load would leave the light one, which proves nothing.
        const QColor face = original_.color(QPalette::Button);
        QVERIFY2(Luminance(face) < 0.1,
                 qPrintable(
                     QStringLiteral("the desktop's button face is %1, not dark").arg(face.name())));
    }
}

void DarkSchemeTest::cleanup() {
    window_.reset();
    QApplication::setPalette(original_);
}

void DarkSchemeTest::contrastIsMeasuredAsTheGuidelinesDo_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("equal") << QColor(236, 255, 236) << QColor(236, 255, 236) << 1.0;
    // The grey that just passes for text on white.
    QTest::newRow("grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("version on white") << QColor(128, 128, 255) << QColor(Qt::white) << 3.26;
}

void DarkSchemeTest::contrastIsMeasuredAsTheGuidelinesDo() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(ContrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(first, second))));
}

void DarkSchemeTest::readableColorKeepsWhatReads_data() {
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("reads") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white)
                           << QColor(0x76, 0x76, 0x76);
    QTest::newRow("light on light")
        << QColor(0xee, 0xee, 0xee) << QColor(236, 255, 236) << QColor(Qt::black);
    QTest::newRow("dark on dark") << QColor(0x30, 0x30, 0x30) << QColor(53, 53, 53)
                                  << QColor(Qt::white);
    QTest::newRow("grey just failing")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << QColor(Qt::black);
}

void DarkSchemeTest::readableColorKeepsWhatReads() {
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QFETCH(QColor, shown);
    QCOMPARE(ReadableColor(wanted, background, kTextContrast), shown);
}

void DarkSchemeTest::AddSchemes() {
    QTest::addColumn<QPalette>("palette");
    // Whether the palette changes while the window is open, as a desktop switching schemes.
    QTest::addColumn<bool>("switched");
    if (OnDesktopScheme()) {
        QTest::newRow("desktop scheme") << QPalette() << false;
        return;
    }
    QTest::newRow("dark") << DarkPalette() << false;
    QTest::newRow("dark, switched while open") << DarkPalette() << true;
    QTest::newRow("dark face, light boxes") << DarkFacePalette() << false;
    // A selection as light as the box colours, fine on the scheme's own dark boxes.
    QPalette pale = DarkPalette();
    pale.setColor(QPalette::Highlight, QColor(220, 220, 220));
    pale.setColor(QPalette::HighlightedText, Qt::black);
    QTest::newRow("dark, pale selection") << pale << false;
}

TestWindow* DarkSchemeTest::OpenWithConversion() {
    QFETCH(QPalette, palette);
    QFETCH(bool, switched);
    const bool ownPalette = !OnDesktopScheme();
    if (ownPalette && !switched) {
        QApplication::setPalette(palette);
    }
    window_ = std::make_unique<TestWindow>();
    if (ownPalette && switched) {
        QApplication::setPalette(palette);
        // The toolkit delivers a scheme change to the widgets as posted events.
        QCoreApplication::sendPostedEvents();
    }
    TestWindow& w = *window_;
    w.window().activateWindow();
    if (!QTest::qWaitForWindowActive(&w.window())) {
        return nullptr;
    }
    ClickInto(w.symbolBox());
    Type(w.symbolBox(), QStringLiteral("Hi"));
    PressEnter(w.symbolBox());
    return &w;
}

void DarkSchemeTest::textStandsOutFromItsGround_data() {
    AddSchemes();
}

void DarkSchemeTest::textStandsOutFromItsGround() {
    TestWindow* window = OpenWithConversion();
    QVERIFY(window != nullptr);
    TestWindow& w = *window;
    ClickCheckBox(w.descriptionCheck());
    ClickRow(w.codeList(), 72);
    const QColor face = w.window().palette().color(QPalette::Button);
    QCOMPARE(Picture(&w.window()).pixelColor(1, 1), face);

    CodeList* list = w.codeList();
    const QRect row = list->visualItemRect(list->item(list->currentRow() - 1));
    struct Reading {
        const char* what;
        Drawn drawn;
        QColor ground;
        double minimum;
    };
    const Reading readings[] = {
        {"source box", MeasureText(w.symbolBox()), QColor(255, 255, 255), kTextContrast},
        {"target box", MeasureText(w.codeBox()), QColor(236, 255, 236), kTextContrast},
        {"list row", Measure(Picture(list->viewport()), row), face, kTextContrast},
        {"description", MeasureText(w.descriptionBox()->viewport()), face, kTextContrast},
        {"caption", MeasureText(w.Find<QLabel>("Label1_txtS")), face, kTextContrast},
        {"check box", Measure(Picture(w.prefixCheck()), CaptionRoom(w.prefixCheck())), face,
         kTextContrast},
        {"version", MeasureText(w.versionLabel()), face, kVersionContrast},
    };
    QStringList figures;
    QStringList faults;
    for (const Reading& reading : readings) {
        figures.append(Figure(reading.what, reading.drawn));
        if (reading.drawn.ground != reading.ground || reading.drawn.contrast < reading.minimum) {
            faults.append(QStringLiteral("%1, wanted %2 on %3")
                              .arg(figures.back())
                              .arg(reading.minimum)
                              .arg(reading.ground.name()));
        }
    }
    // Emptied boxes take the scheme's button face again.
    EraseAll(w.symbolBox());
    for (ConversionBox* box : {w.symbolBox(), w.codeBox()}) {
        const Drawn emptied = MeasureText(box);
        if (emptied.ground != face) {
            faults.append(box->objectName() + QStringLiteral(" emptied shows ") +
                          emptied.ground.name());
        }
    }
    qInfo("%s", qPrintable(figures.join(QStringLiteral("; "))));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void DarkSchemeTest::caretAndSelectionShowOnTheBoxes_data() {
    AddSchemes();
}

void DarkSchemeTest::caretAndSelectionShowOnTheBoxes() {
    TestWindow* window = OpenWithConversion();
    QVERIFY(window != nullptr);
    TestWindow& w = *window;
    QStringList faults;
    QStringList figures;
    for (ConversionBox* box : {w.symbolBox(), w.codeBox()}) {
        box->setFocus();
        PressKey(box, Qt::Key_End);
        const QImage withCaret = Picture(box);
        PressKey(box, Qt::Key_A, Qt::ControlModifier);
        const QImage selected = Picture(box);
        w.convertButton()->setFocus();
        const QImage unfocused = Picture(box);
        const QColor ground = Measure(unfocused, Inside(box)).ground;

        const Drawn caret = MeasureChange(unfocused, withCaret, Inside(box), ground);
        const Drawn selection = MeasureChange(withCaret, selected, Inside(box), ground);
        // The text on the selection, against the selection's own ground.
        const QRect marked = Extent(selected, selection.ground).adjusted(1, 1, -1, -1);
        const Drawn selectedText = Measure(selected, marked);
        const QString name = box->objectName();
        figures << name + QStringLiteral(" caret %1, selection %2, selected text %3")
                              .arg(caret.contrast, 0, 'f', 2)
                              .arg(selection.contrast, 0, 'f', 2)
                              .arg(selectedText.contrast, 0, 'f', 2);
        // The scheme's own pair of selection colours, kept where it shows, may read less
        // than text does elsewhere.
        if (caret.contrast < kMarkContrast || selection.contrast < kMarkContrast ||
            selectedText.contrast < kMarkContrast) {
            faults << figures.back();
        }
    }
    qInfo("%s", qPrintable(figures.join(QStringLiteral("; "))));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(DarkSchemeTest)
#include "dark_scheme_test.moc"
