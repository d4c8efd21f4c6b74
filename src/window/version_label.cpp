// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/version_label.h"

#include <QCoreApplication>
#include <QLabel>

#include "glyphora_version.h"
#include "window/row_texts.h"

namespace glyphora {
namespace {

QString VersionNumber() {
    return QStringLiteral(GLYPHORA_VERSION);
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
