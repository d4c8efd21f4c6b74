// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search service as the desktops meet it: the real program, started by the bus from its
// activation file, asked through GNOME Shell's and KRunner's interfaces.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include "bus_messages.h"

namespace {

const QString kService = QStringLiteral("org.glyphora.Glyphora.SearchProvider");
const QString kPath = QStringLiteral("/org/glyphora/Glyphora/SearchProvider");
const QString kGnome = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString kKRunner = QStringLiteral("org.kde.krunner1");

struct Match {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

struct Action {
    QString id;
    QString text;
    QString iconName;
};

const QDBusArgument& operator>>(const QDBusArgument& argument, Match& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >>
        match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const Match& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Action& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const Action& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(Match)
Q_DECLARE_METATYPE(Action)

class BusTest : public QObject {
    Q_OBJECT

  private:
    QDBusConnection bus_ = QDBusConnection::sessionBus();

    QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, interface, method);
        call.setArguments(args);
        const QDBusMessage reply = bus_.call(call);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            qWarning() << method << "failed:" << reply.errorName() << reply.errorMessage();
        }
        return reply;
    }

    QStringList InitialResults(const QStringList& terms) {
        return qdbus_cast<QStringList>(
            Call(kGnome, QStringLiteral("GetInitialResultSet"), {terms}).arguments().value(0));
    }

    QList<QVariantMap> Metas(const QStringList& ids) {
        const QDBusMessage reply = Call(kGnome, QStringLiteral("GetResultMetas"), {ids});
        QList<QVariantMap> metas;
        reply.arguments().value(0).value<QDBusArgument>() >> metas;
        return metas;
    }

    QList<Match> Matches(const QString& query) {
        const QDBusMessage reply = Call(kKRunner, QStringLiteral("Match"), {query});
        QList<Match> matches;
        reply.arguments().value(0).value<QDBusArgument>() >> matches;
        return matches;
    }

    uint OwnerPid() { return bus_.interface()->servicePid(kService).value(); }

    // The table of queries and what both desktops show for them: the title and the subtitle
    // whole on the first line, and the description of a single character, which GNOME Shell
    // puts after the subtitle on its second line and KRunner on a line below the title.
    static void AddTableRows() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("clipboard");
        const auto row = [](const char* search, const char* title, const char* subtitle,
                            const char* description, const QString& clipboard) {
            QTest::newRow(search) << QString::fromUtf8(search).split(u' ')
                                  << QString::fromUtf8(title) << QString::fromUtf8(subtitle)
                                  << QString::fromUtf8(description) << clipboard;
        };
        const auto codes = [&](const char* search, const char* title, const char* subtitle,
                               const char* description = "") {
            row(search, title, subtitle, description, QString::fromUtf8(title));
        };
        codes("asc Ж", "198", "Ж · windows-1251", "National characters: simbol Ж");
        codes("Asc(Ж)", "198", "Ж · windows-1251", "National characters: simbol Ж");
        codes("code Ж", "198", "Ж · windows-1251", "National characters: simbol Ж");
        codes("asc ?", "63", "? · windows-1251", "Simbol: Question mark");
        codes("asc Hi", "72 105", "2 characters · windows-1251");
        row("chr 198", "Ж", "198 · windows-1251", "National characters: simbol Ж",
            QStringLiteral("Ж"));
        row("Chr(198)", "Ж", "198 · windows-1251", "National characters: simbol Ж",
            QStringLiteral("Ж"));
        row("chr 72 105", "Hi", "72 105 · windows-1251", "", QStringLiteral("Hi"));
        row("Chr(72) & Chr(105)", "Hi", "72 105 · windows-1251", "", QStringLiteral("Hi"));
        codes("Ж", "198", "Ж · windows-1251", "National characters: simbol Ж");
        codes("€", "136", "€ · windows-1251", "National characters: simbol €");
        codes("«", "171", "« · windows-1251", "National characters: simbol «");
        codes("cp866 asc Ж", "134", "Ж · CP866", "National characters: simbol Ж");
        row("koi8-r chr 246", "Ж", "246 · KOI8-R", "National characters: simbol Ж",
            QStringLiteral("Ж"));
        codes("KOI8-R Asc(Hi)", "72 105", "2 characters · KOI8-R");
        // Control codes by the list's mnemonic, which every font draws; copied as they are.
        row("chr 10", "LF", "10 · windows-1251", "Line Feed (перевод строки)",
            QStringLiteral("\n"));
        row("chr 7", "BEL", "7 · windows-1251", "Bell (звуковой сигнал)", QStringLiteral("\a"));
        row("chr 0", "NUL", "0 · windows-1251", "Null (no character- нет данных)",
            QString(1, QChar(0)));
        row("chr 72 105 0", "Hi · 1 character not shown", "72 105 0 · windows-1251", "",
            QStringLiteral("Hi") + QChar(0));
        row("chr 7 7", "2 characters not shown", "7 7 · windows-1251", "", QStringLiteral("\a\a"));
        row("chr 32 32", "\u2423\u2423", "32 32 · windows-1251", "", QStringLiteral("  "));
        // Garbled text read back, the pair of pages below it.
        row("repair Ïðèâåò", "Привет", "written in windows-1251, read as windows-1252", "",
            QStringLiteral("Привет"));
        row("fix РїСЂРёРІРµС‚ РјРёСЂ", "привет мир", "written in UTF-8, read as windows-1251", "",
            QStringLiteral("привет мир"));
        // A code that the page leaves undefined decodes to U+FFFD.
        row("iso-8859-8 chr 192", "\uFFFD", "192 · ISO-8859-8",
            "No character in code page ISO-8859-8", QStringLiteral("\uFFFD"));
    }

    // A lone ASCII character is a word or one of the desktops' own signs: KRunner's «?» help,
    // its «=» calculator, its «#» special characters.
    static void AddNothingRows() {
        QTest::addColumn<QStringList>("terms");
        for (const char* search :
             {"a", "table", "198", "asc", "chr", "ascii table", "asc é", "chr abc", "Chr(x)",
              "nosuchpage asc Ж", "utf-8 asc Ж", "asc \xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E", "?",
              "=", "#", ":", "/", ".",
              // Characters that the page does not hold, at codes that it leaves undefined.
              "iso-8859-8 asc À", "us-ascii asc é", "windows-1253 asc ª",
              // Nothing to repair.
              "repair Привет", "fix Hello", "repair", "cp866 repair Ïðèâåò"}) {
            QTest::newRow(search) << QString::fromUtf8(search).split(u' ');
        }
    }

  private slots:
    void initTestCase() {
        qDBusRegisterMetaType<QList<QVariantMap>>();
        qDBusRegisterMetaType<Match>();
        qDBusRegisterMetaType<QList<Match>>();
        qDBusRegisterMetaType<Action>();
        qDBusRegisterMetaType<QList<Action>>();
        QVERIFY(bus_.isConnected());
    }

    // Nobody runs the service until the first search: the bus starts the built service.
    void startsByActivation() {
        QVERIFY(!bus_.interface()->isServiceRegistered(kService).value());
        QCOMPARE(InitialResults({QStringLiteral("asc"), QStringLiteral("Ж")}).size(), 1);
        const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(OwnerPid()));
        QCOMPARE(exe.symLinkTarget(),
                 QFileInfo(QStringLiteral(GLYPHORA_SEARCH_SERVICE)).canonicalFilePath());
    }

    void answersGnomeShell_data() { AddTableRows(); }
    void answersGnomeShell() {
        QFETCH(QStringList, terms);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, description);
        QFETCH(QString, clipboard);
        const QStringList ids = InitialResults(terms);
        QCOMPARE(ids.size(), 1);
        const QDBusMessage narrower =
            Call(kGnome, QStringLiteral("GetSubsearchResultSet"), {QStringList{}, terms});
        QCOMPARE(qdbus_cast<QStringList>(narrower.arguments().value(0)), ids);
        const QList<QVariantMap> metas = Metas(ids);
        QCOMPARE(metas.size(), 1);
        QCOMPARE(metas[0].value(QStringLiteral("id")).toString(), ids[0]);
        QCOMPARE(metas[0].value(QStringLiteral("name")).toString(), title);
        QCOMPARE(metas[0].value(QStringLiteral("description")).toString(),
                 description.isEmpty() ? subtitle : subtitle + QStringLiteral(" · ") + description);
        QCOMPARE(metas[0].value(QStringLiteral("gicon")).toString(),
                 QStringLiteral("org.glyphora.Glyphora"));
        // No text with NUL, which a D-Bus string cannot carry, rather than one cut short.
        QCOMPARE(metas[0].contains(QStringLiteral("clipboardText")), !clipboard.contains(QChar(0)));
        if (!clipboard.contains(QChar(0))) {
            QCOMPARE(metas[0].value(QStringLiteral("clipboardText")).toString(), clipboard);
        }
    }

    void answersKRunner_data() { AddTableRows(); }
    void answersKRunner() {
        QFETCH(QStringList, terms);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, description);
        // KRunner sends what was typed, blanks and all.
        const QList<Match> matches =
            Matches(QStringLiteral("  ") + terms.join(QStringLiteral("  ")));
        QCOMPARE(matches.size(), 1);
        QCOMPARE(matches[0].text,
                 description.isEmpty() ? title : title + QStringLiteral("\n") + description);
        QCOMPARE(matches[0].properties.value(QStringLiteral("multiline")).toBool(),
                 !description.isEmpty());
        QCOMPARE(matches[0].properties.value(QStringLiteral("subtext")).toString(), subtitle);
        QCOMPARE(matches[0].iconName, QStringLiteral("org.glyphora.Glyphora"));
        QCOMPARE(matches[0].type, 100);
        // The same result under the same id in both desktops.
        QCOMPARE(matches[0].id, InitialResults(terms).value(0));
    }

    void answersNothingElse_data() { AddNothingRows(); }
    void answersNothingElse() {
        QFETCH(QStringList, terms);
        QCOMPARE(InitialResults(terms), QStringList{});
        QCOMPARE(Metas({terms.join(u' ')}).size(), 0);
        QCOMPARE(Matches(terms.join(u' ')).size(), 0);
    }

    void offersNoActionsBesideOpening() {
        const QDBusMessage reply = Call(kKRunner, QStringLiteral("Actions"), {});
        QCOMPARE(reply.signature(), QStringLiteral("a(sss)"));
        QList<Action> actions;
        reply.arguments().value(0).value<QDBusArgument>() >> actions;
        QCOMPARE(actions.size(), 0);
        QCOMPARE(Matches(QStringLiteral("asc Ж"))
                     .value(0)
                     .properties.value(QStringLiteral("actions"))
                     .toStringList(),
                 QStringList{});
    }

    // Calls that no desktop makes are answered without a result, and the service goes on.
    void takesBadCallsCalmly() {
        const uint pid = OwnerPid();
        QCOMPARE(InitialResults({}), QStringList{});
        QCOMPARE(Metas({}).size(), 0);
        QCOMPARE(Matches(QString()).size(), 0);
        QCOMPARE(Metas({QStringLiteral("no such id"), QString()}).size(), 0);
        QCOMPARE(Call(kGnome, QStringLiteral("ActivateResult"),
                      {QStringLiteral("no such id"), QStringList{}, 0u})
                     .type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(
            Call(kKRunner, QStringLiteral("Run"), {QStringLiteral("no such id"), QString()}).type(),
            QDBusMessage::ReplyMessage);

        QStringList junk(10000, QStringLiteral("junk"));
        QCOMPARE(InitialResults(junk), QStringList{});
        QStringList codes(10000, QStringLiteral("65"));
        codes[0] = QStringLiteral("chr");
        const QList<QVariantMap> metas = Metas(InitialResults(codes));
        QCOMPARE(metas.size(), 1);
        QCOMPARE(metas[0].value(QStringLiteral("name")).toString(), QString(9999, u'A'));

        QCOMPARE(OwnerPid(), pid);
    }

    // glibc's iconv takes "cp866!" and "cp866#!" for "cp866": any program on the bus can send
    // endless names of one page, and the service's memory stays as it was.
    void keepsItsMemoryWhateverThePageNames() {
        const uint pid = OwnerPid();
        const auto resident = [&] {
            QFile status(QStringLiteral("/proc/%1/status").arg(pid));
            if (!status.open(QIODevice::ReadOnly)) {
                return -1LL;
            }
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:")) {
                    return line.mid(6).trimmed().split(' ').value(0).toLongLong();
                }
            }
            return -1LL;
        };
        // Eleven marks of two kinds after the page's name: 2048 names.
        const auto ask = [&](int name) {
            QString page = QStringLiteral("cp866");
            for (int bit = 0; bit < 11; ++bit) {
                page.append((name >> bit & 1) != 0 ? u'#' : u'!');
            }
            const QList<Match> matches = Matches(page + QStringLiteral(" asc Ж"));
            return matches.size() == 1 && matches[0]
                                              .properties.value(QStringLiteral("subtext"))
                                              .toString()
                                              .contains(QStringLiteral("CP866"));
        };
        for (int name = 0; name < 200; ++name) {
            QVERIFY2(ask(name), "a name of CP866 got no answer");
        }
        const long long before = resident();
        QVERIFY(before > 0);
        for (int name = 200; name < 2048; ++name) {
            QVERIFY2(ask(name), "a name of CP866 got no answer");
        }
        const long long after = resident();
        qInfo("resident: %lld KiB after 200 names of CP866, %lld KiB after 2048", before, after);
        QVERIFY2(after - before < 8 * 1024,
                 qPrintable(QStringLiteral("grew from %1 to %2 KiB").arg(before).arg(after)));
        QCOMPARE(OwnerPid(), pid);
    }

    // The bus refuses a message whose text is not UTF-8 before it reaches the service, which
    // answers the next search as before.
    void neverSeesInvalidUtf8() {
        const uint pid = OwnerPid();
        const std::optional<RawReply> reply = CallWithRawTerm(
            qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString(), kService.toStdString(),
            kPath.toStdString(), kGnome.toStdString(), "GetInitialResultSet", "asc \xFF\xFE");
        QVERIFY(reply);
        QVERIFY2(!reply->results, "the bus passed invalid UTF-8 on");
        QCOMPARE(InitialResults({QStringLiteral("asc"), QStringLiteral("Ж")}).size(), 1);
        QCOMPARE(OwnerPid(), pid);
    }

    // The program's own words follow the user's language; the codes, pages and the table's
    // texts do not.
    void speaksTheUsersLanguage() {
        const QStringList ids = InitialResults({QStringLiteral("asc"), QStringLiteral("Hi")});
        QCOMPARE(Metas(ids).value(0).value(QStringLiteral("description")).toString(),
                 QStringLiteral("2 символа · windows-1251"));
        const QList<Match> matches = Matches(QStringLiteral("asc Hello"));
        QCOMPARE(matches.value(0).properties.value(QStringLiteral("subtext")).toString(),
                 QStringLiteral("5 символов · windows-1251"));
        QCOMPARE(Matches(QStringLiteral("asc Ж"))
                     .value(0)
                     .properties.value(QStringLiteral("subtext"))
                     .toString(),
                 QStringLiteral("Ж · windows-1251"));
        QCOMPARE(Matches(QStringLiteral("chr 72 105 0 0")).value(0).text,
                 QStringLiteral("Hi · 2 символа не показаны"));
    }

    // Idle for a while, the service gives its name back and ends; the next search starts it
    // again.
    void endsWhenIdle() {
        QCOMPARE(InitialResults({QStringLiteral("Ж")}).size(), 1);
        const uint pid = OwnerPid();
        QElapsedTimer sinceLastCall;
        sinceLastCall.start();
        QDBusServiceWatcher watcher(kService, bus_, QDBusServiceWatcher::WatchForUnregistration);
        QSignalSpy gone(&watcher, &QDBusServiceWatcher::serviceUnregistered);
        QVERIFY(gone.wait(30000));
        QVERIFY2(sinceLastCall.elapsed() >= 9000, "ended before its idle time");
        QCOMPARE(InitialResults({QStringLiteral("Ж")}).size(), 1);
        QVERIFY(OwnerPid() != pid);
    }
};

QTEST_GUILESS_MAIN(BusTest)
#include "bus_test.moc"
