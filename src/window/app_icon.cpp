// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/app_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace glyphora {
namespace {

// A picture of the resources, read as the PNG it is. Qt's QImageReader, left to find the
// format itself, loads every image format plugin to ask it first, which the window's start
// would pay for.
QPixmap Png(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QIcon AppIcon() {
    QIcon icon;
    icon.addPixmap(Png(QStringLiteral(":/icons/glyphora-32-256.png")));
    icon.addPixmap(Png(QStringLiteral(":/icons/glyphora-32-16.png")));
    return icon;
}

}  // namespace glyphora
