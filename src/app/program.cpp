// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/locale_notice.h"
#include "app/options.h"
#include "app/user_settings.h"
#include "cli/commands.h"
#include "cli/streams.h"
#include "codepage/utf8.h"
#include "toolkit/qt_text.h"
#include "translations/translations.h"

namespace glyphora {
namespace {

// An argument that is not UTF-8: which one, and its first bad byte.
struct BadArgument {
    int index;
    std::size_t byte;
};

// The name that the program goes by in its messages and its help, whatever the path that it
// was started with: that path is no input, and may be any bytes.
char kProgramName[] = "glyphora";

// The arguments after the program's path must be UTF-8, as the toolkit would otherwise
// replace what is not.
std::variant<QStringList, BadArgument> Arguments(int argc, char* argv[]) {
    QStringList arguments = {QString::fromLatin1(kProgramName)};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        Text text;
        const Utf8Read read = AppendUtf8(argument, true, text);
        if (read.invalidAt) {
            return BadArgument{i, *read.invalidAt};
        }
        arguments.push_back(ToQString(text));
    }
    return arguments;
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    // A reader that goes away ends the output quietly, through EPIPE, not through a signal.
    std::signal(SIGPIPE, SIG_IGN);
    cli::HoldClosedStandardStreams();
    LeaveOutUtf8SwitchNotice();
    // The modes other than the window's run on the core application; a message said before
    // one runs needs it too, for the catalogues of the user's language. Its help names the
    // program by the first of its arguments.
    std::vector<char*> coreArguments = {kProgramName};
    coreArguments.insert(coreArguments.end(), argv + std::min(argc, 1), argv + argc);
    int coreCount = static_cast<int>(coreArguments.size());
    std::optional<QCoreApplication> app;
    const auto onCore = [&] {
        if (!app) {
            app.emplace(coreCount, coreArguments.data());
        }
    };
    const std::variant<QStringList, BadArgument> arguments = Arguments(argc, argv);
    if (const auto* bad = std::get_if<BadArgument>(&arguments)) {
        onCore();
        cli::Say(Translate("CommandLine", "invalid UTF-8 at byte %1 of argument %2")
                     .arg(bad->byte)
                     .arg(bad->index)
                     .toStdString());
        return cli::kBadInput;
    }
    const QStringList& words = std::get<QStringList>(arguments);
    CommandLine commandLine;
    const std::optional<Request> request = commandLine.Parse(words);
    if (!request) {
        // Parsed again once the catalogues are in, as the toolkit words its errors while it
        // parses; only a usage error pays for loading them.
        onCore();
        InstallTranslations();
        CommandLine worded;
        worded.Parse(words);
        cli::Say(
            worded.Error().toStdString(),
            Translate("CommandLine", "Try 'glyphora --help' for more information.").toStdString());
        return cli::kUsage;
    }
    const Mode& mode = *request->mode;
    if (!mode.window) {
        onCore();
    }
    std::optional<CodePage> page;
    if (mode.needsPage) {
        ChosenPage chosen = ChooseCodePage(*request);
        if (!std::holds_alternative<CodePage>(chosen)) {
            onCore();
            return SayWhyNoPage(chosen);
        }
        page = std::get<CodePage>(std::move(chosen));
    }
    if (mode.window) {
        // The window leaves the signal as the toolkit expects it.
        std::signal(SIGPIPE, SIG_DFL);
    }
    int status = cli::kBadInput;
    try {
        status = mode.run(ModeCall{*request, page ? &*page : nullptr, argc, argv, commandLine});
    } catch (const std::bad_alloc&) {
        onCore();
        cli::Say(Translate("Messages", "out of memory").toStdString());
    }
    // A message that could not be said is a failure, too.
    return status == cli::kDone && cli::SayFailed() ? cli::kBadInput : status;
}

}  // namespace glyphora
