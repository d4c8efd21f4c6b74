// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/window_launch.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <filesystem>

#include "messages/catalogues.h"
#include "messages/say.h"
#include "toolkit/own_file.h"

namespace glyphora::search {
namespace {

void SayNotOpened(const QString& why) {
    Say(Translate("Search", "cannot open the window: %1").arg(why).toStdString());
}

}  // namespace

void LaunchWindow(const std::optional<WindowText>& shown) {
    std::error_code error;
    const std::filesystem::path self = OwnFile(error);
    if (error) {
        SayNotOpened(QString::fromLatin1(kOwnFile) + QStringLiteral(": ") +
                     QString::fromStdString(error.message()));
        return;
    }
    // The program beside the service's installed place, whose path the kernel gives whole.
    const std::filesystem::path program =
        (self.parent_path() / GLYPHORA_PROGRAM_FROM_SERVICE).lexically_normal();
    QProcess window;
    window.setProgram(QFile::decodeName(program.c_str()));
    // The text goes through the window's standard input, which takes any text: an argument
    // holds no NUL and at most 128 KiB. It is a file without a name, which goes with the
    // last descriptor of it; the window opens it again by this program's descriptor, which
    // the new program has until it starts.
    QTemporaryFile text;
    if (shown) {
        const QByteArray bytes = shown->text.toUtf8();
        if (!text.open() || !QFile::remove(text.fileName()) || text.write(bytes) != bytes.size() ||
            !text.flush()) {
            SayNotOpened(text.errorString());
            return;
        }
        // The page is one argument glued to its option, so that no name is read as another
        // option.
        window.setArguments(
            {QStringLiteral("--code-page=") + shown->page, QStringLiteral("--show-input")});
        window.setStandardInputFile(QStringLiteral("/proc/self/fd/%1").arg(text.handle()));
    }
    if (!window.startDetached()) {
        SayNotOpened(window.errorString());
    }
}

}  // namespace glyphora::search
