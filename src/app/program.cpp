// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QCoreApplication>

#include <csignal>
#include <optional>
#include <string>
#include <variant>

#include "app/command_line.h"
#include "app/options.h"
#include "app/user_settings.h"
#include "cli/commands.h"
#include "cli/streams.h"
#include "codepage/utf8.h"
#include "translations/translations.h"

namespace glyphora {
namespace {

// An argument that is not UTF-8: which one, and its first bad byte.
struct BadArgument {
    int index;
    std::size_t byte;
};

// Arguments must be UTF-8, as the toolkit would otherwise replace what is not.
std::variant<QStringList, BadArgument> Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        Text text;
        const Utf8Read read = AppendUtf8(argument, true, text);
        if (read.invalidAt) {
            return BadArgument{i, *read.invalidAt};
        }
        arguments.push_back(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    }
    return arguments;
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    // A reader that goes away ends the output quietly, through EPIPE, not through a signal.
    std::signal(SIGPIPE, SIG_IGN);
    // The modes other than the window's run on the core application; a message said before
    // one runs needs it too, for the catalogues of the user's language.
    std::optional<QCoreApplication> app;
    const auto onCore = [&] {
        if (!app) {
            app.emplace(argc, argv);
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
        cli::Say((worded.Error() + u'\n' +
                  Translate("CommandLine", "Try 'glyphora --help' for more information."))
                     .toStdString());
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
    return mode.run(ModeCall{*request, page ? &*page : nullptr, argc, argv, commandLine});
}

}  // namespace glyphora
