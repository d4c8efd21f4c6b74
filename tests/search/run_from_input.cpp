// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Chooses a result as KRunner does, with a search read from standard input: a search of any
// length, which no command line's argument could carry.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <cstdio>

int main() {
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        return 1;
    }
    const QString search = QString::fromUtf8(input.readAll());
    QDBusMessage run =
        QDBusMessage::createMethodCall(QStringLiteral("org.glyphora.Glyphora.SearchProvider"),
                                       QStringLiteral("/org/glyphora/Glyphora/SearchProvider"),
                                       QStringLiteral("org.kde.krunner1"), QStringLiteral("Run"));
    run.setArguments({search, QString()});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(run);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "Run failed: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    return 0;
}
