// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversion boxes and the list as the user sees them in every style a desktop gives:
// each box on its ground (white for the source, light green for the target, the window's
// face while both are empty) inside a frame that stands out from the face, and eight rows
// to a column of the list. Measured on the drawn pixels. On the offscreen platform alone
// the test runs every style this Qt has, each in its own light colours and in dark ones;
// under a desktop's platform theme (on_desktop.sh) in the style and the colours that the
// desktop gives, which must be the scheme GLYPHORA_DESKTOP_SCHEME names, also where the
// desktop states it only through its portal (GNOME's dark style).
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "window/readable_colors.h"
#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

const QString kDesktopScheme = qEnvironmentVariable("GLYPHORA_DESKTOP_SCHEME");

// What a boundary needs to be seen against what it surrounds.
constexpr double kBoundaryContrast = 3.0;
constexpr int kRowsPerColumn = 8;

bool IsDark(const QColor& color) {
    return ContrastRatio(color, Qt::white) > ContrastRatio(color, Qt::black);
}

// The window's face beside a box, a few pixels above it, where nothing else is drawn.
QColor FaceAbove(const QWidget* box) {
    QWidget* window = box->window();
    const QImage picture = window->grab().toImage();
    const QPoint above = box->mapTo(window, QPoint(box->width() / 2, -3));
    return picture.pixelColor(above);
}

// The outermost pixels of a box in the middle of each side, and the lowest contrast any of
// them has with `face`.
double FrameContrast(const QImage& box, const QColor& face) {
    const int w = box.width();
    const int h = box.height();
    double lowest = 21;
    for (const QPoint edge :
         {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)}) {
        lowest = std::min(lowest, ContrastRatio(box.pixelColor(edge), face));
    }
    return lowest;
}

// The ground of a box near its right end, clear of the text at its left and of the frame.
QColor Ground(const QImage& box) {
    return box.pixelColor(box.width() - 5, box.height() / 2);
}

QString Described(const QColor& color) {
    return color.name();
}

}  // namespace

class StylesTest : public QObject {
    Q_OBJECT

  private slots:
    void boxesAndListAsDrawn_data();
    void boxesAndListAsDrawn();
};

void StylesTest::boxesAndListAsDrawn_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    if (!kDesktopScheme.isEmpty()) {
        QTest::newRow("desktop") << QString() << (kDesktopScheme == QStringLiteral("dark"));
        return;
    }
    for (const QString& style : QStyleFactory::keys()) {
        for (const bool dark : {false, true}) {
            QTest::addRow("%s %s", qPrintable(style), dark ? "dark" : "light") << style << dark;
        }
    }
}

void StylesTest::boxesAndListAsDrawn() {
    QFETCH(QString, style);
    QFETCH(bool, dark);
    if (!style.isEmpty()) {
        QApplication::setStyle(style);
        QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
    }
    TestWindow window;
    if (style.isEmpty()) {
        QCOMPARE(QApplication::style()->name(), qEnvironmentVariable("GLYPHORA_DESKTOP_STYLE"));
    }
    ConversionBox* boxes[] = {window.symbolBox(), window.codeBox()};
    // A desktop may tell its choice a moment after the start: GNOME's comes through the
    // desktop portal. The comparison below tells whether it came.
    static_cast<void>(
        QTest::qWaitFor([&] { return IsDark(FaceAbove(window.symbolBox())) == dark; }));
    const QColor face = FaceAbove(window.symbolBox());
    // The desktop's own scheme must be the one asked for, not a fallback of the toolkit's.
    QCOMPARE(IsDark(face), dark);

    const auto check = [&](const char* when, const QColor(&grounds)[2]) {
        for (int i = 0; i < 2; ++i) {
            const QImage drawn = Picture(boxes[i]);
            const QString what = QStringLiteral("%1, %2").arg(boxes[i]->objectName(), when);
            const double frame = FrameContrast(drawn, face);
            QVERIFY2(frame >= kBoundaryContrast,
                     qPrintable(QStringLiteral("%1: the frame stands out only %2:1 on %3")
                                    .arg(what)
                                    .arg(frame, 0, 'f', 2)
                                    .arg(Described(face))));
            QCOMPARE(Described(Ground(drawn)), Described(grounds[i]));
        }
    };
    check("both empty", {face, face});
    window.symbolBox()->setFocus();
    Type(window.symbolBox(), QStringLiteral("Hi"));
    PressEnter(window.symbolBox());
    const QColor white(255, 255, 255);
    const QColor green(236, 255, 236);
    check("converted", {white, green});
    // Focus elsewhere: both frames as the unfocused one is drawn.
    window.codeList()->setFocus();
    check("converted, the list focused", {white, green});

    CodeList* list = window.codeList();
    const QRect visible = list->viewport()->rect();
    const int column = list->visualItemRect(list->item(0)).left();
    int rows = 0;
    QRect above;
    for (int row = 0; row < list->count(); ++row) {
        const QRect place = list->visualItemRect(list->item(row));
        if (place.left() == column && visible.contains(place)) {
            // Each row's ground is its own.
            QVERIFY2(!place.intersects(above), qPrintable(QString::number(row)));
            above = place;
            ++rows;
        }
    }
    QCOMPARE(rows, kRowsPerColumn);
}

QTEST_MAIN(StylesTest)
#include "styles_test.moc"
