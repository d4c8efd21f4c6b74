// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The watch over the making of Qt's application: Qt's messages wait until it ends, and a
// fatal one, as of a platform that failed to start, calls the watch's reaction first.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLoggingCategory>
#include <QTest>
#include <csignal>

#include "window/platform/platform_failure.h"

using glyphora::PlatformFailureWatch;

namespace {

Q_LOGGING_CATEGORY(lcWatched, "glyphora.watched")

// What reached the handler under the watch, as "category: message" lines; in a child process
// written to its pipe as it comes, as the process ends on the fatal message.
QStringList reached;
int pipeOut = -1;

void Record(const QString& line) {
    reached << line;
    if (pipeOut >= 0) {
        const QByteArray bytes = (line + u'\n').toUtf8();
        // A short write shows in what the test reads.
        [[maybe_unused]] const ssize_t written =
            ::write(pipeOut, bytes.data(), static_cast<std::size_t>(bytes.size()));
    }
}

void Recorder(QtMsgType, const QMessageLogContext& context, const QString& message) {
    Record(QString::fromLatin1(context.category ? context.category : "(none)") +
           QLatin1String(": ") + message);
}

}  // namespace

class PlatformFailureTest : public QObject {
    Q_OBJECT

  private slots:
    void holdsQtsMessagesUntilItEnds();
    void fatalMessageCallsTheReactionThenQt();
};

void PlatformFailureTest::holdsQtsMessagesUntilItEnds() {
    reached.clear();
    const QtMessageHandler testsOwn = qInstallMessageHandler(Recorder);
    {
        const PlatformFailureWatch watch([] { Record(QStringLiteral("failed")); });
        qWarning("first");
        qCInfo(lcWatched) << "second";
        QCOMPARE(reached, QStringList());
    }
    qWarning("after");
    qInstallMessageHandler(testsOwn);
    QCOMPARE(reached, (QStringList{QStringLiteral("default: first"),
                                   QStringLiteral("glyphora.watched: second"),
                                   QStringLiteral("default: after")}));
}

// A reaction that returns leaves the end to Qt: the messages held, then the fatal one, reach
// Qt's handler, and the process aborts.
void PlatformFailureTest::fatalMessageCallsTheReactionThenQt() {
    int fds[2];
    QVERIFY(::pipe(fds) == 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(fds[0]);
        pipeOut = fds[1];
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        qInstallMessageHandler(Recorder);
        const PlatformFailureWatch watch([] { Record(QStringLiteral("failed")); });
        qWarning("held");
        qFatal("fatal");
    }
    ::close(fds[1]);
    QByteArray written;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        written.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGABRT);
    QCOMPARE(QString::fromUtf8(written), QStringLiteral("failed\ndefault: held\ndefault: fatal\n"));
}

QTEST_GUILESS_MAIN(PlatformFailureTest)

#include "platform_failure_test.moc"
