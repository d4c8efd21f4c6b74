// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the program finds a display to open its window on.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "window/platform/display.h"

using namespace Qt::StringLiterals;
using glyphora::DisplayAvailable;
using glyphora::DisplayReachable;
using glyphora::DisplayServer;
using glyphora::DisplaysTried;
using glyphora::PreferredPlatform;

namespace {

// The displays tried, in order, as "x11 :0" and "wayland wayland-0", separated by commas.
QString Written(const std::vector<DisplayServer>& tried) {
    // An empty list comes out as an empty string, which is how the rows below write that no
    // display is tried.
    QStringList written;
    for (const DisplayServer& display : tried) {
        written << (display.kind == DisplayServer::Kind::X11 ? u"x11 "_s : u"wayland "_s) +
                       QString::fromUtf8(display.name.data(),
                                         static_cast<qsizetype>(display.name.size()));
    }
    return written.join(u", "_s);
}

// A socket at `path`, listening or, as a compositor that is gone leaves it, not.
int SocketAt(const QString& path, bool listening) {
    // The result is not checked here because a failed socket gives -1, on which bind fails too and
    // ends in the qFatal below.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zeroed first, since the copy below brings the bytes of the path without a terminator.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toUtf8();
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Binding alone creates the socket's file, so with `listening` false the path exists but a
    // connection to it is refused. Listening is tried only after a successful bind.
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(socket, 1) != 0)) {
        qFatal("cannot make the socket %s", bytes.constData());
    }
    // The descriptor is the caller's to close. Closing it does not remove the file at `path`.
    return socket;
}

}  // namespace

// Qt Test fills a table from each slot ending in _data and then runs the slot of the same name
// once per row. The environment is passed in as arguments, so the variables of the session running
// the test do not decide the results.
class DisplayTest : public QObject {
    Q_OBJECT

  private slots:
    void decidesFromTheEnvironment_data();
    void decidesFromTheEnvironment();
    void triesTheToolkitsDisplaysInOrder_data();
    void triesTheToolkitsDisplaysInOrder();
    void reachesOnlyAListeningCompositor();
    void prefersGnomesFrame_data();
    void prefersGnomesFrame();
};

// The plain literals streamed into the rows are stored as QString, which is what the text columns
// must be declared as for QFETCH to accept them.
void DisplayTest::decidesFromTheEnvironment_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("available");
    // With no platform chosen, one display of either kind is enough, as the next two rows show;
    // with neither there is nothing to open on.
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
    // The EGL variant counts as Wayland and is satisfied by a Wayland display alone.
    QTest::newRow("wayland-egl with display") << "wayland-egl"
                                              << ""
                                              << "wayland-1" << true;
    // The offscreen and minimal platforms draw without a display server, so both displays may be
    // empty.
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

// The X11 display is ":5" in each row, set in the test itself, so a row varies only what decides
// whether Wayland is tried, and whether X11 is tried after it.
void DisplayTest::triesTheToolkitsDisplaysInOrder_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("socket");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("tried");
    const QString x11 = u"x11 :5"_s;
    QTest::newRow("default") << ""
                             << ""
                             << ""
                             << "" << x11;
    // A named Wayland display goes first and X11 stays as the fallback.
    QTest::newRow("Wayland display set") << ""
                                         << "w-1"
                                         << ""
                                         << ""
                                         << "wayland w-1, " + x11;
    // The session type alone is enough to try Wayland. With no display named, the name becomes
    // wayland-0, the default of the Wayland client library.
    QTest::newRow("Wayland session") << ""
                                     << ""
                                     << ""
                                     << "wayland"
                                     << "wayland wayland-0, " + x11;
    QTest::newRow("X11 session") << ""
                                 << ""
                                 << ""
                                 << "x11" << x11;
    // A chosen platform outweighs both hints of Wayland, the display and the session type.
    QTest::newRow("xcb chosen") << "xcb"
                                << "w-1"
                                << ""
                                << "wayland" << x11;
    // A full path is kept as the name unchanged, and X11 is not added, since only Wayland was
    // chosen.
    QTest::newRow("wayland chosen") << "wayland"
                                    << "/run/w"
                                    << ""
                                    << ""
                                    << "wayland /run/w";
    // The platforms are separated by semicolons and what follows a colon is arguments:
    // "wayland-egl:a=1;xcb" is read as Wayland, then X11. Wayland is tried under its default name
    // although neither the session nor a display points to it.
    QTest::newRow("list with arguments") << "wayland-egl:a=1;xcb"
                                         << ""
                                         << ""
                                         << ""
                                         << "wayland wayland-0, " + x11;
    // Offscreen needs no display, so a list containing it leaves none that has to be found, even
    // with w-1 set.
    QTest::newRow("list ending offscreen") << "wayland;offscreen"
                                           << "w-1"
                                           << ""
                                           << ""
                                           << "";
    // The socket variable holds the number of an already open connection. There is then no display
    // to look up by name, and X11 is not tried either.
    QTest::newRow("Wayland connection handed over") << ""
                                                    << "w-1"
                                                    << "7"
                                                    << ""
                                                    << "";
    // A handed over connection matters only to Wayland, so choosing xcb brings the X11 display
    // back.
    QTest::newRow("handed over, xcb chosen") << "xcb"
                                             << ""
                                             << "7"
                                             << "" << x11;
}

void DisplayTest::triesTheToolkitsDisplaysInOrder() {
    QFETCH(QString, platform);
    QFETCH(QString, wayland);
    QFETCH(QString, socket);
    QFETCH(QString, session);
    QFETCH(QString, tried);
    const std::string platformText = platform.toStdString();
    const std::string waylandText = wayland.toStdString();
    const std::string socketText = socket.toStdString();
    const std::string sessionText = session.toStdString();
    // Designated initializers have to follow the order in which the fields are declared. The
    // desktop stays empty because no row here varies it.
    QCOMPARE(Written(DisplaysTried({.platform = platformText,
                                    .x11Display = ":5",
                                    .waylandDisplay = waylandText,
                                    .waylandSocket = socketText,
                                    .sessionType = sessionText,
                                    .currentDesktop = {}})),
             tried);
}

void DisplayTest::reachesOnlyAListeningCompositor() {
    // The directory is removed with the socket files in it when the test returns.
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // Nothing accepts on this socket: the kernel queues a connection to a listening socket, so
    // connecting succeeds all the same.
    const int listening = SocketAt(runtime.filePath(u"live"_s), true);
    const int dead = SocketAt(runtime.filePath(u"dead"_s), false);
    const std::string runtimeDir = runtime.path().toStdString();
    // Kept in a variable because the display made from it holds only a view of the characters.
    const std::string livePath = runtime.filePath(u"live"_s).toStdString();
    const auto compositor = [](std::string_view name) {
        return DisplayServer{DisplayServer::Kind::Wayland, name};
    };
    // A bare name is looked up in the runtime directory, while the full path in the next check
    // works with no directory given.
    QVERIFY(DisplayReachable(compositor("live"), runtimeDir));
    QVERIFY(DisplayReachable(compositor(livePath), ""));
    // The file is there but nobody listens, so finding the file is not enough to call the
    // compositor reachable.
    QVERIFY(!DisplayReachable(compositor("dead"), runtimeDir));
    QVERIFY(!DisplayReachable(compositor("missing"), runtimeDir));
    // The same name that was reached above fails once there is no directory to look it up in.
    QVERIFY(!DisplayReachable(compositor("live"), ""));
    ::close(listening);
    ::close(dead);
}

// X11 is preferred when the desktop is GNOME, an X11 display is set, and either the session type
// or a Wayland display shows a Wayland session. A chosen platform or a handed over connection
// leaves the choice alone. The desktop is a list separated by colons and compared entry by entry:
// "ubuntu:GNOME" matches, "GNOME-Flashback" does not.
void DisplayTest::prefersGnomesFrame_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("socket");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("preferred");
    // A platform list in order of preference, with Wayland as the fallback. Rows expecting an
    // empty string stand for no preference.
    const QString x11First = u"xcb;wayland"_s;
    // platform | DISPLAY | WAYLAND_DISPLAY | WAYLAND_SOCKET | session | desktop | preferred
    const QList<QStringList> rows = {
        {u"GNOME on Wayland"_s,
         {},
         u":0"_s,
         u"wayland-0"_s,
         {},
         u"wayland"_s,
         u"GNOME"_s,
         x11First},
        {u"Ubuntu's GNOME"_s,
         {},
         u":0"_s,
         u"wayland-0"_s,
         {},
         u"wayland"_s,
         u"ubuntu:GNOME"_s,
         x11First},
        {u"session type unset"_s, {}, u":0"_s, u"wayland-0"_s, {}, {}, u"GNOME"_s, x11First},
        {u"Wayland display unset"_s, {}, u":0"_s, {}, {}, u"wayland"_s, u"GNOME"_s, x11First},
        {u"GNOME on X11"_s, {}, u":0"_s, {}, {}, u"x11"_s, u"GNOME"_s, {}},
        {u"no Xwayland"_s, {}, {}, u"wayland-0"_s, {}, u"wayland"_s, u"GNOME"_s, {}},
        {u"platform chosen"_s,
         u"wayland"_s,
         u":0"_s,
         u"wayland-0"_s,
         {},
         u"wayland"_s,
         u"GNOME"_s,
         {}},
        {u"connection handed over"_s, {}, u":0"_s, {}, u"7"_s, u"wayland"_s, u"GNOME"_s, {}},
        {u"Plasma on Wayland"_s, {}, u":0"_s, u"wayland-0"_s, {}, u"wayland"_s, u"KDE"_s, {}},
        {u"a desktop named after GNOME"_s,
         {},
         u":0"_s,
         u"wayland-0"_s,
         {},
         u"wayland"_s,
         u"GNOME-Flashback"_s,
         {}},
    };
    for (const QStringList& row : rows) {
        // The first text names the row and the other seven follow the order of the columns, so a
        // new column needs its place in every row and here. Qt Test copies the name, so the
        // temporary bytes may go.
        QTest::newRow(row[0].toUtf8().constData())
            << row[1] << row[2] << row[3] << row[4] << row[5] << row[6] << row[7];
    }
}

void DisplayTest::prefersGnomesFrame() {
    QFETCH(QString, platform);
    QFETCH(QString, x11);
    QFETCH(QString, wayland);
    QFETCH(QString, socket);
    QFETCH(QString, session);
    QFETCH(QString, desktop);
    QFETCH(QString, preferred);
    // The strings must outlive the call, because its result is a view that is read afterwards.
    // Their order is the one the indices below rely on.
    const std::string texts[] = {platform.toStdString(), x11.toStdString(),
                                 wayland.toStdString(),  socket.toStdString(),
                                 session.toStdString(),  desktop.toStdString()};
    const std::string_view chosen = PreferredPlatform({.platform = texts[0],
                                                       .x11Display = texts[1],
                                                       .waylandDisplay = texts[2],
                                                       .waylandSocket = texts[3],
                                                       .sessionType = texts[4],
                                                       .currentDesktop = texts[5]});
    // Converted by length, as a view need not end in a terminator. An empty view equals the empty
    // text of the rows without a preference.
    QCOMPARE(QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size())), preferred);
}

// Runs without an application object, so the test itself needs no display.
QTEST_APPLESS_MAIN(DisplayTest)
#include "display_test.moc"
