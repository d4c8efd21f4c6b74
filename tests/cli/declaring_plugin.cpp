// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt plugin that declares the interface GLYPHORA_DECLARED_IID and implements none: as a
// plugin of another version of the program looks to this one, or, declaring this version's
// interface, a plugin that does not hold what it declares.

#include <QObject>

class DeclaringPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLYPHORA_DECLARED_IID)
};

#include "declaring_plugin.moc"
