// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/window_launch.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <filesystem>

namespace glyphora::search {
namespace {

// The startup notification id that carries the time of the user's action, as desktop
// launchers write it.
QString StartupId(unsigned timestamp) {
    static unsigned launches = 0;
    return QStringLiteral("glyphora-search-%1-%2_TIME%3")
        .arg(QCoreApplication::applicationPid())
        .arg(++launches)
        .arg(timestamp);
}

}  // namespace

void LaunchWindow(const std::optional<WindowText>& shown, unsigned timestamp) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "glyphora: cannot open the window: /proc/self/exe: %s\n",
                     error.message().c_str());
        return;
    }
    QProcess window;
    window.setProgram(QString::fromStdString(self.string()));
    // The texts come from the search: each is one argument, glued to its option, so that no
    // text can be read as another option.
    if (shown) {
        window.setArguments({QStringLiteral("--code-page=") + shown->page,
                             QStringLiteral("--show=") + shown->text});
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    if (timestamp != 0) {
        environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), StartupId(timestamp));
    }
    window.setProcessEnvironment(environment);
    if (!window.startDetached()) {
        std::fprintf(stderr, "glyphora: cannot open the window: %s\n",
                     window.errorString().toLocal8Bit().constData());
    }
}

}  // namespace glyphora::search
