// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/window_launch.h"

#include <QProcess>
#include <cstdio>
#include <filesystem>

namespace glyphora::search {

void LaunchWindow(const std::optional<WindowText>& shown) {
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
    if (!window.startDetached()) {
        std::fprintf(stderr, "glyphora: cannot open the window: %s\n",
                     window.errorString().toLocal8Bit().constData());
    }
}

}  // namespace glyphora::search
