// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/options.h"
#include "app/user_settings.h"
#include "cli/commands.h"
#include "cli/streams.h"
#include "codepage/utf8.h"
#include "translations/translations.h"

namespace glyphora {
namespace {

// The name that the program goes by in its messages and its help, whatever the path that it
// was started with: that path is no input, and may be any bytes.
char kProgramName[] = "glyphora";

// The arguments after the program's path must be UTF-8, as the toolkit would otherwise
// replace what is not.
std::optional<QStringList> Arguments(int argc, char* argv[]) {
    QStringList arguments = {QString::fromLatin1(kProgramName)};
    for (int i = 1; i < argc; ++i) {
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

int Run(int argc, char* argv[]) {
    // A reader that goes away ends the output quietly, through EPIPE, not through a signal.
    std::signal(SIGPIPE, SIG_IGN);
    cli::HoldClosedStandardStreams();
    const std::optional<QStringList> arguments = Arguments(argc, argv);
    if (!arguments) {
        return cli::kBadInput;
    }
    CommandLine commandLine;
    const std::optional<Request> request = commandLine.Parse(*arguments);
    if (!request) {
        cli::Say(commandLine.Error().toStdString(), "Try 'glyphora --help' for more information.");
        return cli::kUsage;
    }
    const Mode& mode = *request->mode;
    // The toolkit's help names the program by the first of these.
    std::vector<char*> coreArguments = {kProgramName};
    coreArguments.insert(coreArguments.end(), argv + std::min(argc, 1), argv + argc);
    int coreCount = static_cast<int>(coreArguments.size());
    std::optional<QCoreApplication> app;
    if (!mode.window) {
        app.emplace(coreCount, coreArguments.data());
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
    const int status =
        mode.run(ModeCall{*request, page ? &*page : nullptr, argc, argv, commandLine});
    // A message that could not be said is a failure, too.
    return status == cli::kDone && cli::SayFailed() ? cli::kBadInput : status;
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        cli::Say("out of memory");
    }
    return cli::kBadInput;
}

}  // namespace glyphora
