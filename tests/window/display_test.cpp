// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the program finds a display to open its window on.
#include <QTest>

#include "window/display.h"

using glyphora::DisplayAvailable;

class DisplayTest : public QObject {
    Q_OBJECT

  private slots:
    void decidesFromTheEnvironment_data();
    void decidesFromTheEnvironment();
};

void DisplayTest::decidesFromTheEnvironment_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("available");
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "" << false;
    QTest::newRow("X11 display") << ""
                                 << ":0"
                                 << "" << true;
    QTest::newRow("Wayland display") << ""
                                     << ""
                                     << "wayland-0" << true;
    QTest::newRow("xcb without display") << "xcb"
                                         << ""
                                         << "" << false;
    QTest::newRow("xcb with display") << "xcb"
                                      << ":1"
                                      << "" << true;
    QTest::newRow("wayland without display") << "wayland"
                                             << ""
                                             << "" << false;
    QTest::newRow("wayland-egl with display") << "wayland-egl"
                                              << ""
                                              << "wayland-1" << true;
    QTest::newRow("offscreen needs none") << "offscreen"
                                          << ""
                                          << "" << true;
    QTest::newRow("minimal needs none") << "minimal"
                                        << ""
                                        << "" << true;
}

void DisplayTest::decidesFromTheEnvironment() {
    QFETCH(QString, platform);
    QFETCH(QString, x11);
    QFETCH(QString, wayland);
    QFETCH(bool, available);
    QCOMPARE(DisplayAvailable(platform.toStdString(), x11.toStdString(), wayland.toStdString()),
             available);
}

QTEST_APPLESS_MAIN(DisplayTest)
#include "display_test.moc"
