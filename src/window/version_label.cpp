// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/version_label.h"

#include <QCoreApplication>
#include <QLabel>

#include "window/row_texts.h"

namespace glyphora {
namespace {

struct Version {
    int major;
    int minor;
    int revision;
};

// The program's version, as the build states it.
constexpr Version AppVersion{GLYPHORA_VERSION_MAJOR, GLYPHORA_VERSION_MINOR,
                             GLYPHORA_VERSION_PATCH};

QString VersionNumber() {
    return QString::number(AppVersion.major) + u'.' + QString::number(AppVersion.minor) + u'.' +
           QString::number(AppVersion.revision);
}

}  // namespace

QString VersionCaption() {
    return QStringLiteral("ver.") + VersionNumber();
}

void DescribeVersionLabel(QLabel& label, const CodePage& page) {
    label.setAccessibleName(
        QCoreApplication::translate("VersionLabel", "Version %1").arg(VersionNumber()));
    // Without a description of its own, assistive technology reads the tooltip.
    label.setToolTip(CodePageText(page));
}

}  // namespace glyphora
