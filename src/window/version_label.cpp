#include "window/version_label.h"

#include <QLabel>

namespace glyphora {
namespace {

QString VersionNumber() {
    return QString::number(GLYPHORA_VERSION_MAJOR) + u'.' +
           QString::number(GLYPHORA_VERSION_MINOR) + u'.' + QString::number(GLYPHORA_VERSION_PATCH);
}

}  // namespace

QString VersionCaption() {
    return QStringLiteral("ver.") + VersionNumber();
}

void DescribeVersionLabel(QLabel& label, const CodePage& page) {
    label.setAccessibleName(QStringLiteral("Version ") + VersionNumber());
    // Without a description of its own, assistive technology reads the tooltip.
    label.setToolTip(QStringLiteral("Code page: ") + QString::fromStdString(page.Name()));
}

}  // namespace glyphora
