// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a screen that scales by 2, as high-DPI desktops do: twice as many device
// pixels, the same places in device-independent pixels, and no caption, row or description
// cut. Runs with QT_SCALE_FACTOR=2, which must be set before the application starts.
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <cmath>

#include "window/layout.h"
#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

// A fresh TestWindow is driven through the fixture's click and type helpers and measured mostly in
// device-independent pixels. Where device pixels matter, a test grabs the window as a picture and
// multiplies by kScale. The methods ending in _data fill the rows for the test of the same name.
// Expected sizes and places come from fixed numbers or the kControls table, while the caption, row
// and description tests compare what a text needs with the room it has.
constexpr qreal kScale = 2;

// The pixel of the window's picture at the device-independent point `point`.
QColor PixelAt(const QImage& picture, QPoint point) {
    // pixelColor() counts device pixels whatever ratio the image carries, so the point is scaled
    // by hand: (10, 7) reads pixel (20, 14), the top left of the four that make up that place.
    return picture.pixelColor(point * kScale);
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each data row too, so a panel opened for one row is closed again for the next.
    void init() { window_ = std::make_unique<TestWindow>(); }
    void cleanup() { window_.reset(); }

    void screenScalesByTwo();
    void windowIsTwiceAsLargeInDevicePixels_data();
    void windowIsTwiceAsLargeInDevicePixels();
    void controlsKeepTheirPlaces_data();
    void controlsKeepTheirPlaces();
    void boxesArePaintedAtTheirPlaces();
    void captionsAreNotCut_data();
    void captionsAreNotCut();
    void listRowsAreNotCut();
    void descriptionsFitThePanel();

  private:
    // Null outside init() and cleanup(), and so in the _data methods, which run before init().
    std::unique_ptr<TestWindow> window_;
};

void HighDpiTest::screenScalesByTwo() {
    // Without the scale every other check here would hold trivially.
    QCOMPARE(window_->window().devicePixelRatioF(), kScale);
}

void HighDpiTest::windowIsTwiceAsLargeInDevicePixels_data() {
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("outerHeight");
    // The two heights differ by 109, what the open panel adds; the width expected below is 416 in
    // both rows.
    QTest::newRow("panel closed") << false << 230;
    QTest::newRow("panel open") << true << 339;
}

void HighDpiTest::windowIsTwiceAsLargeInDevicePixels() {
    QFETCH(bool, open);
    QFETCH(int, outerHeight);
    TestWindow& w = *window_;
    if (open) {
        ClickCheckBox(w.descriptionCheck());
    }
    QCOMPARE(w.window().width(), 416);
    QCOMPARE(w.OuterHeight(), outerHeight);
    const QPixmap picture = w.window().grab();
    QCOMPARE(picture.devicePixelRatio(), kScale);
    // A pixmap's size() is in device pixels and a widget's is not: the width of 416 must give a
    // picture 832 wide.
    QCOMPARE(picture.size(), w.window().size() * kScale);
}

void HighDpiTest::controlsKeepTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    for (const ControlDesign& design : kControls) {
        // Each of the four values is converted from twips by itself, so the expected rectangle
        // does not depend on anything the window computed.
        QTest::newRow(design.name)
            << design.name
            << QRect(TwipsToPixels(design.left), TwipsToPixels(design.top),
                     TwipsToPixels(design.width), TwipsToPixels(design.height));
    }
}

void HighDpiTest::controlsKeepTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    ClickCheckBox(window_->descriptionCheck());
    const QWidget* control = window_->Find<QWidget>(name.toUtf8().constData());
    QCOMPARE(control->geometry(), place);
    // geometry() is relative to the parent widget, mapTo() to the window. Both match only if the
    // parent starts at the window's own corner.
    QCOMPARE(control->mapTo(&window_->window(), QPoint(0, 0)), place.topLeft());
}

void HighDpiTest::boxesArePaintedAtTheirPlaces() {
    TestWindow& w = *window_;
    Type(w.symbolBox(), QStringLiteral("Hi"));
    const QImage picture = w.window().grab().toImage();
    const QColor face = w.window().palette().color(QPalette::Button);
    for (const auto& [box, colour] : {std::pair{w.symbolBox(), QColor(255, 255, 255)},
                                      std::pair{w.codeBox(), QColor(236, 255, 236)}}) {
        const QRect place = box->geometry();
        const int middle = place.center().y();
        // Just inside the right edge of the box its colour, just outside the window's.
        QCOMPARE(PixelAt(picture, QPoint(place.right() - 3, middle)), colour);
        QCOMPARE(PixelAt(picture, QPoint(place.right() + 4, middle)), face);
    }
}

void HighDpiTest::captionsAreNotCut_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"Label1_txtS", "Label1_txtN", "K01", "Chk1", "Ver01", "Chk2", "Descrc"}) {
        QTest::newRow(name) << name;
    }
}

void HighDpiTest::captionsAreNotCut() {
    QFETCH(QString, name);
    ClickCheckBox(window_->descriptionCheck());
    const QWidget* control = window_->Find<QWidget>(name.toUtf8().constData());
    const QFontMetricsF metrics(control->font(), control);
    const QString caption = Caption(control);
    // Rounded up, so a caption 50.2 pixels wide needs 51 and does not pass in a room of 50.
    const QSize needed(static_cast<int>(std::ceil(metrics.horizontalAdvance(caption))),
                       static_cast<int>(std::ceil(metrics.height())));
    const QRect room = CaptionRoom(control);
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("%1 needs %2 x %3 pixels, has %4 x %5")
                            .arg(caption)
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
}

void HighDpiTest::listRowsAreNotCut() {
    CodeList* list = window_->codeList();
    const QFontMetricsF metrics(list->font(), list);
    // The item view leaves this margin on either side of a row's text.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        // Only the size of this rectangle is used, so rows scrolled out of view are measured as
        // well.
        const QRect place = list->visualItemRect(list->item(row));
        const double width = metrics.horizontalAdvance(text) + 2 * margin;
        QVERIFY2(width <= place.width() && metrics.height() <= place.height(),
                 qPrintable(QStringLiteral("row %1 (%2) needs %3 x %4 pixels, has %5 x %6")
                                .arg(row)
                                .arg(text)
                                .arg(width)
                                .arg(metrics.height())
                                .arg(place.width())
                                .arg(place.height())));
    }
}

void HighDpiTest::descriptionsFitThePanel() {
    TestWindow& w = *window_;
    ClickCheckBox(w.descriptionCheck());
    for (int row = 0; row < w.codeList()->count(); ++row) {
        ClickRow(w.codeList(), row);
        // Checked first because an empty box has nothing to scroll either and would pass the two
        // checks below.
        QVERIFY(!w.descriptionBox()->toPlainText().isEmpty());
        // Nothing to scroll to: the whole description is in view.
        QVERIFY2(w.descriptionBox()->verticalScrollBar()->maximum() == 0,
                 qPrintable(QString::number(row)));
        QVERIFY2(w.descriptionBox()->horizontalScrollBar()->maximum() == 0,
                 qPrintable(QString::number(row)));
    }
}

// The macro creates the application before any test runs, which init() needs to build widgets. The
// moc file follows because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
