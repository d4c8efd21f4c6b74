// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a long random run of user events: typing in several scripts, Enter in
// either box, clicks into the boxes, caret moves and edits, the button, both check boxes and
// clicks and double clicks on rows, with the window's rules checked after every event.
// Seeded and repeatable: a failure names its seed and its last events, and
// GLYPHORA_SEED=<n> runs that seed again.
#include <QTest>
#include <cstdlib>
#include <string>

#include "monkey_events.h"
#include "monkey_rules.h"
#include "monkey_trail.h"
#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

constexpr int kEvents = 10'000;

std::mt19937::result_type Seed() {
    const char* seed = std::getenv("GLYPHORA_SEED");
    return seed != nullptr ? static_cast<std::mt19937::result_type>(std::stoul(seed)) : 20240611;
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

  private slots:
    void keepsItsRulesUnderRandomEvents_data();
    void keepsItsRulesUnderRandomEvents();
};

void MonkeyTest::keepsItsRulesUnderRandomEvents_data() {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QChar>("decimalSeparator");
    QTest::newRow("windows-1251, decimal comma") << "windows-1251" << QChar(u',');
    QTest::newRow("windows-1252, decimal point") << "windows-1252" << QChar(u'.');
}

void MonkeyTest::keepsItsRulesUnderRandomEvents() {
    QFETCH(QString, codePage);
    QFETCH(QChar, decimalSeparator);
    const auto seed = Seed();
    TestWindow window(codePage.toUtf8().constData(), decimalSeparator.unicode());
    Monkey monkey(window, seed);
    MonkeyTrail trail(QStringLiteral("GLYPHORA_SEED=%1, %2").arg(seed).arg(codePage));
    for (int index = 0; index < kEvents; ++index) {
        const MonkeyEvent event = monkey.Next();
        trail.Note(index, event.Describe());
        const WindowState before = WindowState::Of(window);
        monkey.Send(event);
        const QString broken = BrokenRule(window, before, event);
        if (!broken.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("%1\nbefore the last event: %2\nafter it: %3\n%4")
                                 .arg(broken, before.Describe(), WindowState::Of(window).Describe(),
                                      trail.Report())));
        }
    }
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
