// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QCoreApplication>

#include <csignal>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/options.h"
#include "app/user_settings.h"
#include "cli/commands.h"
#include "cli/streams.h"
#include "codepage/utf8.h"
#include "translations/translations.h"

namespace glyphora {
namespace {

// Arguments must be UTF-8, as the toolkit would otherwise replace what is not.
std::optional<QStringList> Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        Text text;
        const Utf8Read read = AppendUtf8(argument, true, text);
        if (read.invalidAt) {
            cli::Say("invalid UTF-8 at byte " + std::to_string(*read.invalidAt) + " of argument " +
                     std::to_string(i));
            return std::nullopt;
        }
        arguments.push_back(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    }
    return arguments;
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    // A reader that goes away ends the output quietly, through EPIPE, not through a signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::optional<QStringList> arguments = Arguments(argc, argv);
    if (!arguments) {
        return cli::kBadInput;
    }
    CommandLine commandLine;
    const std::optional<Request> request = commandLine.Parse(*arguments);
    if (!request) {
        cli::Say(
            (commandLine.Error() + QStringLiteral("\nTry 'glyphora --help' for more information."))
                .toStdString());
        return cli::kUsage;
    }
    const Mode& mode = *request->mode;
    std::optional<QCoreApplication> app;
    if (!mode.window) {
        app.emplace(argc, argv);
        InstallTranslations();
    }
    std::optional<CodePage> page;
    if (mode.needsPage) {
        int status = cli::kDone;
        page = ChosenCodePage(*request, status);
        if (!page) {
            return status;
        }
    }
    if (mode.window) {
        // The window leaves the signal as the toolkit expects it.
        std::signal(SIGPIPE, SIG_DFL);
    }
    return mode.run(ModeCall{*request, page ? &*page : nullptr, argc, argv, commandLine});
}

}  // namespace glyphora
