// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the search service's activation: a bare core application that takes the same
// name on the session bus and answers GNOME Shell's first call with no result. What the
// program takes beyond this, from its start by the bus to its first answer, is its own.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QStringList>

class Provider : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

  public:
    explicit Provider(QObject* object) : QDBusAbstractAdaptor(object) {}

  public slots:
    QStringList GetInitialResultSet(const QStringList&) { return {}; }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QObject object;
    new Provider(&object);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.registerObject(QStringLiteral("/org/glyphora/Glyphora/SearchProvider"), &object,
                       QDBusConnection::ExportAdaptors);
    if (!bus.registerService(QStringLiteral("org.glyphora.Glyphora.SearchProvider"))) {
        return 1;
    }
    return QCoreApplication::exec();
}

#include "floor.moc"
