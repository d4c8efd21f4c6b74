// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/program_run.h"

#include <csignal>
#include <cstdlib>
#include <new>

#include "messages/locale_notice.h"
#include "messages/say.h"
#include "messages/standard_streams.h"

namespace glyphora {

int RunAsProgram(const std::function<int()>& work) {
    std::signal(SIGPIPE, SIG_IGN);
    HoldClosedStandardStreams();
    LeaveOutUtf8SwitchNotice();
    if (!RoomForTheToolkit()) {
        SayOutOfMemory();
        return EXIT_FAILURE;
    }
    int status = EXIT_FAILURE;
    try {
        status = work();
    } catch (const std::bad_alloc&) {
        SayOutOfMemory();
    }
    return status == EXIT_SUCCESS && SayFailed() ? EXIT_FAILURE : status;
}

void StartCoreApplication(std::optional<QCoreApplication>& app, int& argc, char* argv[]) {
    // Qt reads the variable only here, and a window that the program starts must not inherit
    // it.
    const bool chosen = qEnvironmentVariableIsSet("QT_NO_GLIB");
    if (!chosen) {
        qputenv("QT_NO_GLIB", "1");
    }
    app.emplace(argc, argv);
    if (!chosen) {
        qunsetenv("QT_NO_GLIB");
    }
}

}  // namespace glyphora
