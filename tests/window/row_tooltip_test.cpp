// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tooltips that tell what a code stands for: each row's code in three bases with the code
// point of its character and the code page in use, which the version label names too.
#include <QTest>
#include <QToolTip>

#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

class RowToolTipTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QToolTip::hideText(); }

    void rowToolTipNamesTheCode_data();
    void rowToolTipNamesTheCode();
    void versionToolTipNamesTheCodePage_data();
    void versionToolTipNamesTheCodePage();
};

void RowToolTipTest::rowToolTipNamesTheCode_data() {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tip");
    QTest::newRow("0") << "windows-1252" << 0 << QStringLiteral(u"Code 0 · 0x00 · 0o000 · U+0000");
    QTest::newRow("10") << "windows-1252" << 10
                        << QStringLiteral(u"Code 10 · 0x0A · 0o012 · U+000A");
    QTest::newRow("65") << "windows-1252" << 65
                        << QStringLiteral(u"Code 65 · 0x41 · 0o101 · U+0041");
    QTest::newRow("128 in windows-1252")
        << "windows-1252" << 128 << QStringLiteral(u"Code 128 · 0x80 · 0o200 · U+20AC");
    QTest::newRow("192 in windows-1252")
        << "windows-1252" << 192 << QStringLiteral(u"Code 192 · 0xC0 · 0o300 · U+00C0");
    QTest::newRow("192 in windows-1251")
        << "windows-1251" << 192 << QStringLiteral(u"Code 192 · 0xC0 · 0o300 · U+0410");
    QTest::newRow("255 in windows-1251")
        << "windows-1251" << 255 << QStringLiteral(u"Code 255 · 0xFF · 0o377 · U+044F");
    // A position below 0xA0 that the code page leaves undefined is the C1 control of its
    // number; from 0xA0 it has no character.
    QTest::newRow("152 in windows-1251")
        << "windows-1251" << 152 << QStringLiteral(u"Code 152 · 0x98 · 0o230 · U+0098");
    QTest::newRow("192 in ISO-8859-8")
        << "ISO-8859-8" << 192 << QStringLiteral(u"Code 192 · 0xC0 · 0o300 · no character");
    QTest::newRow("128 in US-ASCII")
        << "US-ASCII" << 128 << QStringLiteral(u"Code 128 · 0x80 · 0o200 · no character");
}

void RowToolTipTest::rowToolTipNamesTheCode() {
    QFETCH(QString, codePage);
    QFETCH(int, row);
    QFETCH(QString, tip);
    TestWindow w(codePage.toUtf8().constData());
    const QStringList before = VisibleState(w);
    // The second line names the code page that the code stands in.
    QCOMPARE(RowToolTipShown(w.codeList(), row), tip + QStringLiteral("\nCode page: ") + codePage);
    QCOMPARE(VisibleState(w), before);
}

void RowToolTipTest::versionToolTipNamesTheCodePage_data() {
    QTest::addColumn<QString>("codePage");
    QTest::newRow("windows-1251") << "windows-1251";
    QTest::newRow("windows-1252") << "windows-1252";
    QTest::newRow("windows-1253") << "windows-1253";
}

void RowToolTipTest::versionToolTipNamesTheCodePage() {
    QFETCH(QString, codePage);
    TestWindow w(codePage.toUtf8().constData());
    QLabel* version = w.versionLabel();
    QCOMPARE(ToolTipAt(version, version->rect().center()),
             QStringLiteral("Code page: ") + codePage);
}

QTEST_MAIN(RowToolTipTest)
#include "row_tooltip_test.moc"
