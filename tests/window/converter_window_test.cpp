// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it starts: its controls, places, looks and start-up state.
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <cstdlib>
#include <set>

#include "glyphora_version.h"
#include "toolkit/qt_text.h"
#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

// Checks a newly opened window against fixed expectations: texts, pixel places, fonts, colours,
// tab order and icon, then saves two pictures of it. Most tests only read the window; a few first
// open the description panel, type or change the application's palette. Each test and data row
// gets a window of its own, but the palette is shared by the whole process, so the test that
// changes it has to put it back.
class ConverterWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { window_ = std::make_unique<TestWindow>(); }
    void cleanup() { window_.reset(); }

    void startsInItsDesignedState();
    void listHoldsEveryCode();
    void versionLabelShowsTheProjectVersion();
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
    void outerHeightCountsTheFrame();
    void windowIsFixedCentredAndMinimizable();
    void labelsAndVersionLook();
    void captionsAreNotCut_data();
    void captionsAreNotCut();
    void backgroundsAreTheButtonFace();
    void neutralBoxesFollowTheTheme();
    void listShowsThreeColumnsScrolledSideways();
    void tabOrderFollowsTheTable();
    void iconHoldsBothPictures();
    void writesPicturesOfTheWindow();

  private:
    std::unique_ptr<TestWindow> window_;
};

// Nothing is clicked or typed before these checks, since other tests build on this state: they
// toggle a box with one click and count on where it started. A selected row of -1 means none.
void ConverterWindowTest::startsInItsDesignedState() {
    TestWindow& w = *window_;
    QCOMPARE(w.window().windowTitle(), QStringLiteral("Glyphora"));
    QCOMPARE(w.symbolBox()->text(), QString());
    QCOMPARE(w.codeBox()->text(), QString());
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("neutral"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("neutral"));
    QCOMPARE(w.convertButton()->text(), QStringLiteral("Conversion"));
    QCOMPARE(w.prefixCheck()->text(), QStringLiteral("Add prefix"));
    QVERIFY(w.prefixCheck()->isChecked());
    QCOMPARE(w.descriptionCheck()->text(), QStringLiteral("Show descriptions"));
    QVERIFY(!w.descriptionCheck()->isChecked());
    QCOMPARE(w.codeList()->selectedRow(), -1);
    QVERIFY(w.codeList()->selectedItems().isEmpty());
    QCOMPARE(w.descriptionLabel()->text(), QStringLiteral("Description:"));
    // isHidden() asks whether the widget itself was hidden, so the answer does not depend on
    // whether its window is on screen.
    QVERIFY(w.descriptionLabel()->isHidden());
    QVERIFY(w.descriptionBox()->isHidden());
    QCOMPARE(w.descriptionBox()->toPlainText(), QString());
    QCOMPARE(w.Find<QLabel>("Label1_txtS")->text(), QStringLiteral("Simb ( Asc() ):"));
    QCOMPARE(w.Find<QLabel>("Label1_txtN")->text(), QStringLiteral("Code ( Chr() ):"));
}

void ConverterWindowTest::listHoldsEveryCode() {
    TestWindow& w = *window_;
    QCOMPARE(w.codeList()->count(), 256);
    // Checked against a fixed text, because the loop below takes its expectation from
    // ListCaption() and so proves the order and number of the rows, not the wording. The row
    // number equals the code, which is why tests can click row 65 for "A".
    QVERIFY(w.codeList()->item(0)->text().endsWith(QStringLiteral("NUL")));
    for (int code = 0; code < 256; ++code) {
        QCOMPARE(w.codeList()->item(code)->text(),
                 ToQString(ListCaption(w.table(), static_cast<Code>(code))));
    }
}

void ConverterWindowTest::versionLabelShowsTheProjectVersion() {
    QCOMPARE(window_->versionLabel()->text(), QStringLiteral("ver." GLYPHORA_VERSION));
}

void ConverterWindowTest::controlsSitAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // The designed places in twips, divided by 15.
    QTest::newRow("Label1_txtS") << "Label1_txtS" << QRect(-2, 8, 83, 17);
    QTest::newRow("txtS") << "txtS" << QRect(84, 6, 175, 19);
    QTest::newRow("Label1_txtN") << "Label1_txtN" << QRect(-2, 32, 83, 17);
    QTest::newRow("txtN") << "txtN" << QRect(84, 30, 175, 19);
    QTest::newRow("K01") << "K01" << QRect(272, 6, 115, 21);
    QTest::newRow("Chk1") << "Chk1" << QRect(272, 36, 69, 13);
    QTest::newRow("Ver01") << "Ver01" << QRect(346, 40, 63, 11);
    QTest::newRow("L1") << "L1" << QRect(4, 54, 407, 120);
    QTest::newRow("Chk2") << "Chk2" << QRect(298, 180, 117, 13);
    QTest::newRow("Descrc") << "Descrc" << QRect(4, 184, 103, 13);
    QTest::newRow("Descr") << "Descr" << QRect(4, 198, 407, 103);
}

void ConverterWindowTest::controlsSitAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    const QWidget* control = window_->Find<QWidget>(name.toUtf8().constData());
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), place);
}

void ConverterWindowTest::outerHeightCountsTheFrame() {
    // Before the window is shown its frame is assumed to be 450 twips high.
    TestWindow& shown = *window_;
    // A second window that is never shown, so no real frame is known yet. At 15 twips to the pixel
    // the assumed frame is 450 / 15 = 30, which leaves 230 - 30 = 200 for the inside.
    ConverterWindow hidden(shown.table(), shown.page(), u'.');
    QCOMPARE(hidden.width(), 416);
    QCOMPARE(hidden.height(), 230 - 30);

    // Once shown, the frame the window system reports counts instead.
    QVERIFY(shown.window().frameGeometry().height() > shown.window().height());
    QCOMPARE(shown.window().width(), 416);
    QCOMPARE(shown.OuterHeight(), 230);
    ClickCheckBox(shown.descriptionCheck());
    // Opening the panel adds 109 pixels to the outer height, and closing it must give back exactly
    // 230, so repeated toggling cannot make the window creep.
    QCOMPARE(shown.OuterHeight(), 339);
    ClickCheckBox(shown.descriptionCheck());
    QCOMPARE(shown.OuterHeight(), 230);
}

void ConverterWindowTest::windowIsFixedCentredAndMinimizable() {
    ConverterWindow& converter = window_->window();
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(converter.minimumSize(), converter.maximumSize());
    const Qt::WindowFlags flags = converter.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QPoint offset =
        converter.frameGeometry().center() - converter.screen()->availableGeometry().center();
    // The centre is that of the screen area left free by panels. Centres are whole pixels, so
    // halves are rounded; the two offsets together may come to 2.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
}

void ConverterWindowTest::labelsAndVersionLook() {
    TestWindow& w = *window_;
    QVERIFY(w.Find<QLabel>("Label1_txtS")->alignment().testFlag(Qt::AlignRight));
    QVERIFY(w.Find<QLabel>("Label1_txtN")->alignment().testFlag(Qt::AlignRight));
    QLabel* version = w.versionLabel();
    QVERIFY(version->alignment().testFlag(Qt::AlignRight));
    QCOMPARE(version->palette().color(QPalette::WindowText), QColor(128, 128, 255));
    // The colour is what the label draws, not only what its palette holds.
    const QColor drawn = Measure(Picture(version), version->rect()).text;
    // Allows each channel to be 8 off, so red may be drawn anywhere from 120 to 136.
    const auto near = [](int channel, int wanted) { return std::abs(channel - wanted) <= 8; };
    QVERIFY2(near(drawn.red(), 128) && near(drawn.green(), 128) && near(drawn.blue(), 255),
             qPrintable(drawn.name()));
    // font() returns the family that was asked for, even if it is not installed; QFontInfo below
    // tells which one is really used.
    QCOMPARE(version->font().family(), QStringLiteral("Small Fonts"));
    QCOMPARE(version->font().pointSizeF(), 6.75);
    QCOMPARE(version->font().weight(), QFont::Normal);
    // Where the face is missing, a sans-serif one stands in.
    QVERIFY(!QFontInfo(version->font()).family().isEmpty());
}

void ConverterWindowTest::captionsAreNotCut_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"Label1_txtS", "Label1_txtN", "K01", "Chk1", "Ver01", "Chk2", "Descrc"}) {
        QTest::newRow(name) << name;
    }
}

void ConverterWindowTest::captionsAreNotCut() {
    QFETCH(QString, name);
    TestWindow& w = *window_;
    // Descrc is hidden until the panel is open, so it is opened for all rows alike.
    ClickCheckBox(w.descriptionCheck());
    const QWidget* control = w.Find<QWidget>(name.toUtf8().constData());
    const QString caption = Caption(control);
    const int room = CaptionRoom(control).width();
    // Measured with the control's own font, since the version label uses a smaller one than the
    // application's.
    const int needed = control->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(needed <= room,
             qPrintable(
                 QStringLiteral("%1 needs %2 pixels, has %3").arg(caption).arg(needed).arg(room)));
}

void ConverterWindowTest::backgroundsAreTheButtonFace() {
    TestWindow& w = *window_;
    QCOMPARE(w.window().backgroundRole(), QPalette::Button);
    QVERIFY(w.window().autoFillBackground());
    QCOMPARE(w.codeList()->viewport()->backgroundRole(), QPalette::Button);
    QCOMPARE(w.descriptionBox()->viewport()->backgroundRole(), QPalette::Button);
    const QImage picture = w.window().grab().toImage();
    // The pixel at 1, 1 lies on bare window, clear of the controls, so it shows the background as
    // painted and not just the role set for it.
    QCOMPARE(picture.pixelColor(1, 1), w.window().palette().color(QPalette::Button));
}

// Only the neutral colour comes from the theme; the source and target colours are fixed. An
// unlikely button colour is set, and the emptied box must return to that one, not to a colour
// remembered from before the change.
void ConverterWindowTest::neutralBoxesFollowTheTheme() {
    TestWindow& w = *window_;
    const QPalette original = QApplication::palette();
    QPalette theme = original;
    const QColor face(90, 40, 120);
    theme.setColor(QPalette::Button, face);
    // The toolkit delivers a theme change to the widgets as posted events.
    QApplication::setPalette(theme);
    QCoreApplication::sendPostedEvents();
    const QColor neutralBase = w.symbolBox()->palette().color(QPalette::Base);
    Type(w.codeBox(), QStringLiteral("65"));
    const QColor targetBase = w.symbolBox()->palette().color(QPalette::Base);
    const QColor sourceBase = w.codeBox()->palette().color(QPalette::Base);
    EraseAll(w.codeBox());
    const QColor emptiedBase = w.codeBox()->palette().color(QPalette::Base);
    // The palette is restored before any comparison, because a failing QCOMPARE leaves the
    // function at once and would pass the odd theme on to the tests that follow. That is why the
    // colours are collected first.
    QApplication::setPalette(original);
    QCoreApplication::sendPostedEvents();

    QCOMPARE(neutralBase, face);
    QCOMPARE(targetBase, QColor(236, 255, 236));
    QCOMPARE(sourceBase, QColor(255, 255, 255));
    QCOMPARE(emptiedBase, face);
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("neutral"));
    QCOMPARE(w.codeBox()->palette().color(QPalette::Base), original.color(QPalette::Button));
}

void ConverterWindowTest::listShowsThreeColumnsScrolledSideways() {
    CodeList* list = window_->codeList();
    const QRect visible = list->viewport()->rect();
    std::set<int> columns;
    for (int row = 0; row < list->count(); ++row) {
        const QRect place = list->visualItemRect(list->item(row));
        // A column counts if the centre of one of its items is in view, so one that is cut off at
        // the edge by more than half does not. The set of left edges then holds one entry per
        // column.
        if (visible.contains(place.center())) {
            columns.insert(place.left());
        }
    }
    QCOMPARE(columns.size(), std::size_t{3});
    const QRect first = list->visualItemRect(list->item(0));
    const QRect second = list->visualItemRect(list->item(1));
    QCOMPARE(second.left(), first.left());
    // QRect::bottom() is the last row of pixels inside the rectangle, so the next item starts one
    // further down. The list thus fills downwards first and continues in a new column, which is
    // why it scrolls sideways.
    QCOMPARE(second.top(), first.bottom() + 1);
    QVERIFY(list->horizontalScrollBar()->isVisible());
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    QVERIFY(!list->verticalScrollBar()->isVisible());
}

void ConverterWindowTest::tabOrderFollowsTheTable() {
    TestWindow& w = *window_;
    ClickCheckBox(w.descriptionCheck());
    w.window().activateWindow();
    // Only the active window has a focus widget; without this wait, focusWidget() below could be
    // null.
    QVERIFY(QTest::qWaitForWindowActive(&w.window()));
    w.symbolBox()->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    // Seven presses visit the other six controls and come back to the first, so the list holds
    // eight names. The last press also shows that Tab leaves the description box.
    for (int step = 0; step < 7; ++step) {
        PressKey(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(order, (QStringList{"txtS", "txtN", "K01", "Chk1", "L1", "Chk2", "Descr", "txtS"}));
    // Passing through the list selects no row, so the panel stays empty.
    QCOMPARE(w.codeList()->selectedRow(), -1);
    QCOMPARE(w.descriptionBox()->toPlainText(), QString());
}

void ConverterWindowTest::iconHoldsBothPictures() {
    const QIcon icon = window_->window().windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const QImage sixteen(QStringLiteral(":/icons/glyphora-32-16.png"));
    const QImage twoFiftySix(QStringLiteral(":/icons/glyphora-32-256.png"));
    QCOMPARE(sixteen.size(), QSize(32, 32));
    // colorCount() is the size of the image's colour table and is 0 for an image without one, so a
    // picture saved again in true colour would fail here.
    QCOMPARE(sixteen.colorCount(), 16);
    QCOMPARE(twoFiftySix.size(), QSize(32, 32));
    QCOMPARE(twoFiftySix.colorCount(), 256);
}

// The row is clicked before the typing and the panel opened only after the first picture, so the
// two pictures show the same texts with the panel closed and open.
void ConverterWindowTest::writesPicturesOfTheWindow() {
    TestWindow& w = *window_;
    const QDir folder(QStringLiteral(GLYPHORA_IMAGE_DIR));
    ClickRow(w.codeList(), 65);
    Type(w.symbolBox(), QStringLiteral("Hi"));
    PressEnter(w.symbolBox());
    const QPixmap closed = w.window().grab();
    // save() returns false if the folder does not exist, so the build has to create it beforehand.
    QVERIFY(closed.save(folder.filePath(QStringLiteral("glyphora-closed.png"))));
    ClickCheckBox(w.descriptionCheck());
    const QPixmap open = w.window().grab();
    QVERIFY(open.save(folder.filePath(QStringLiteral("glyphora-open.png"))));
    // A pixmap's width is in device pixels, so 416 holds at a scale of 1. The picture covers the
    // inside of the window, without its frame.
    QCOMPARE(closed.width(), 416);
    QVERIFY(open.height() > closed.height());
}

QTEST_MAIN(ConverterWindowTest)
#include "converter_window_test.moc"
