// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/app_icon.h"

namespace glyphora {

QIcon AppIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/glyphora-32-256.png"));
    icon.addFile(QStringLiteral(":/icons/glyphora-32-16.png"));
    return icon;
}

}  // namespace glyphora
