// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/locale_notice.h"

#include <QString>
#include <QtGlobal>

namespace glyphora {
namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's words once it has switched (QCoreApplication's locale set-up); the notice that it
// could not switch is a real fault and stays.
bool IsSwitchNotice(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && message.startsWith(u"Detected locale \"") &&
           message.contains(u"\nQt depends on a UTF-8 locale, and has switched to \"");
}

void Write(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!IsSwitchNotice(type, message)) {
        previousHandler(type, context, message);
    }
}

}  // namespace

void LeaveOutUtf8SwitchNotice() {
    // Qt hands back its own default handler when none was installed before.
    previousHandler = qInstallMessageHandler(Write);
}

}  // namespace glyphora
