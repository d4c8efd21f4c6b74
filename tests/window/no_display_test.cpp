// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a display, or with displays where no server runs, the program says so in one
// line, naming the display it was to open on, and fails with status 1 instead of aborting.
// Each run has a runtime folder of its own, which holds the socket wayland-dead: one that a
// compositor that is gone left behind, where nothing listens.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// Binds a socket at `path` and closes it without removing the file, as a compositor that
// dies does.
bool LeaveDeadSocket(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0) {
        return false;
    }
    const bool bound =
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

}  // namespace

class NoDisplayTest : public QObject {
    Q_OBJECT

  private slots:
    void saysWhyInOneLineAndFails_data();
    void saysWhyInOneLineAndFails();
};

// @RUNTIME_DIR@ stands for the run's runtime folder.
void NoDisplayTest::saysWhyInOneLineAndFails_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("message");
    QTest::newRow("no display") << QStringList() << "glyphora: no display available";
    QTest::newRow("unreachable display")
        << QStringList{"DISPLAY=:987"} << "glyphora: cannot connect to the X display :987";
    // The display's name comes from outside and is shown escaped.
    QTest::newRow("display named with an escape sequence")
        << QStringList{"DISPLAY=:987\x1b[2J"}
        << "glyphora: cannot connect to the X display :987\\033[2J";
    QTest::newRow("dead Wayland socket")
        << QStringList{"WAYLAND_DISPLAY=@RUNTIME_DIR@/wayland-dead"}
        << "glyphora: cannot connect to the Wayland display @RUNTIME_DIR@/wayland-dead";
    QTest::newRow("missing runtime folder")
        << QStringList{"XDG_RUNTIME_DIR=@RUNTIME_DIR@/gone", "WAYLAND_DISPLAY=wayland-0"}
        << "glyphora: cannot connect to the Wayland display wayland-0";
    QTest::newRow("dead Wayland, then X")
        << QStringList{"XDG_RUNTIME_DIR=@RUNTIME_DIR@", "WAYLAND_DISPLAY=wayland-dead",
                       "DISPLAY=:987"}
        << "glyphora: cannot connect to the Wayland display wayland-dead";
    QTest::newRow("Wayland chosen")
        << QStringList{"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=@RUNTIME_DIR@",
                       "WAYLAND_DISPLAY=wayland-dead"}
        << "glyphora: cannot connect to the Wayland display wayland-dead";
}

void NoDisplayTest::saysWhyInOneLineAndFails() {
    QFETCH(QStringList, settings);
    QFETCH(QString, message);
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY2(LeaveDeadSocket(runtime.filePath(QStringLiteral("wayland-dead"))),
             std::strerror(errno));
    // No display, platform or session but the settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                             "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"}) {
        environment.remove(QString::fromLatin1(name));
    }
    const auto withRuntime = [&](QString text) {
        return text.replace(QStringLiteral("@RUNTIME_DIR@"), runtime.path());
    };
    for (const QString& setting : settings) {
        const QString value = withRuntime(setting);
        const qsizetype equals = value.indexOf(u'=');
        environment.insert(value.left(equals), value.mid(equals + 1));
    }
    message = withRuntime(message);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLYPHORA_PROGRAM), QStringList());
    QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QVERIFY2(err.startsWith(message) && err.endsWith(u'\n') && err.count(u'\n') == 1,
             qPrintable(err));
}

QTEST_GUILESS_MAIN(NoDisplayTest)

#include "no_display_test.moc"
