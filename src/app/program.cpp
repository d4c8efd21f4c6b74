// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/options.h"
#include "app/user_settings.h"
#include "cli/commands.h"
#include "codepage/utf8.h"
#include "messages/catalogues.h"
#include "messages/program_run.h"
#include "messages/say.h"
#include "toolkit/qt_text.h"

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

// The arguments after the program's path must be UTF-8, as Qt would otherwise replace what
// is not.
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

// Qt's QCoreApplication, made when first needed: the modes other than the window's
// run on it, and a message said before one runs needs it too, for the catalogues of the
// user's language. Its help names the program by the first of its arguments.
struct CoreApplication {
    std::vector<char*> arguments;
    int count = 0;
    std::optional<QCoreApplication> app;

    void Start() {
        if (!app) {
            StartCoreApplication(app, count, arguments.data());
        }
    }
};

int Run(int argc, char* argv[], CoreApplication& core) {
    core.arguments = {kProgramName};
    core.arguments.insert(core.arguments.end(), argv + std::min(argc, 1), argv + argc);
    core.count = static_cast<int>(core.arguments.size());
    const std::variant<QStringList, BadArgument> arguments = Arguments(argc, argv);
    if (const auto* bad = std::get_if<BadArgument>(&arguments)) {
        core.Start();
        Say(Translate("CommandLine", "invalid UTF-8 at byte %1 of argument %2")
                .arg(bad->byte)
                .arg(bad->index)
                .toStdString());
        return cli::kBadInput;
    }
    const QStringList& words = std::get<QStringList>(arguments);
    CommandLine commandLine;
    const std::optional<Request> request = commandLine.Parse(words);
    if (!request) {
        // Parsed again once the catalogues are in, as QCommandLineParser words its errors
        // while it parses; only a usage error pays for loading them.
        core.Start();
        InstallTranslations();
        CommandLine worded;
        worded.Parse(words);
        Say(worded.Error().toStdString(),
            Translate("CommandLine", "Try 'glyphora --help' for more information.").toStdString());
        return cli::kUsage;
    }
    const Mode& mode = *request->mode;
    if (!mode.window) {
        core.Start();
    }
    std::optional<CodePage> page;
    if (mode.needsPage) {
        ChosenPage chosen = ChooseCodePage(*request);
        if (!std::holds_alternative<CodePage>(chosen)) {
            core.Start();
            return SayWhyNoPage(chosen);
        }
        page = std::get<CodePage>(std::move(chosen));
    }
    if (mode.window) {
        // The window gets SIGPIPE back at its default, as Qt expects it.
        std::signal(SIGPIPE, SIG_DFL);
    }
    return mode.run(ModeCall{*request, page ? &*page : nullptr, argc, argv, commandLine});
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    // Kept beyond the run, so that running out of memory is said in the user's language when
    // it still can be.
    CoreApplication core;
    return RunAsProgram([&] { return Run(argc, argv, core); });
}

}  // namespace glyphora
