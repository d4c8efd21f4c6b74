// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QLocale>

#include <csignal>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/front_ends.h"
#include "cli/commands.h"
#include "cli/streams.h"
#include "codepage/code_page_catalog.h"
#include "codepage/locale_code_page.h"
#include "codepage/utf8.h"

namespace glyphora {
namespace {

using Mode = Request::Mode;

constexpr std::string_view kFallbackCodePage = "windows-1252";

void Say(const QString& message) {
    cli::Say(message.toStdString());
}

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

std::string_view LocalePageName() {
    return CodePageForLocale(UserLocaleName());
}

// The page asked for, else the locale's, else the fallback; or nothing, already said why.
std::optional<CodePage> ChosenCodePage(const Request& request, int& status) {
    if (request.codePage) {
        OpenedPage opened = OpenCodePage(request.codePage->toStdString());
        if (auto* refusal = std::get_if<PageRefusal>(&opened)) {
            cli::Say(RefusalMessage(*refusal));
            status = cli::kUsage;
            return std::nullopt;
        }
        return std::get<CodePage>(std::move(opened));
    }
    for (const std::string_view name : {LocalePageName(), kFallbackCodePage}) {
        OpenedPage opened = OpenCodePage(name);
        if (auto* page = std::get_if<CodePage>(&opened)) {
            return std::move(*page);
        }
    }
    cli::Say("the C library converts no single-byte code page");
    status = EXIT_FAILURE;
    return std::nullopt;
}

// The decimal separator of the user's number settings.
char16_t UserDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? u'.' : point.front().unicode();
}

std::vector<Text> Texts(const QStringList& values) {
    std::vector<Text> texts;
    texts.reserve(static_cast<std::size_t>(values.size()));
    for (const QString& value : values) {
        texts.emplace_back(reinterpret_cast<const char16_t*>(value.utf16()),
                           static_cast<std::size_t>(value.size()));
    }
    return texts;
}

int RunMode(const Request& request, const CodePage& page) {
    switch (request.mode) {
        case Mode::Encode:
            return cli::Encode(Texts(request.values), request.plain, page);
        case Mode::Decode:
            return cli::Decode(Texts(request.values), page, UserDecimalSeparator());
        case Mode::Table:
            return cli::Table(page);
        case Mode::Describe:
            return cli::Describe(request.describe, page);
        default:
            return cli::kUsage;
    }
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
        Say(commandLine.Error() + QStringLiteral("\nTry 'glyphora --help' for more information."));
        return cli::kUsage;
    }
    if (request->mode == Mode::Window || request->mode == Mode::Search) {
        int status = cli::kDone;
        const std::optional<CodePage> page = ChosenCodePage(*request, status);
        if (!page) {
            return status;
        }
        // The modules leave the signal as the toolkit expects it.
        std::signal(SIGPIPE, SIG_DFL);
        if (request->mode == Mode::Search) {
            return ServeSearch(argc, argv, *page, UserDecimalSeparator());
        }
        const std::optional<Text> shown =
            request->show ? std::optional(Texts({*request->show}).front()) : std::nullopt;
        return OpenWindow(argc, argv, *page, UserDecimalSeparator(), shown ? &*shown : nullptr);
    }

    QCoreApplication app(argc, argv);
    if (request->mode == Mode::Version) {
        cli::Output out(STDOUT_FILENO);
        out.Write("glyphora " GLYPHORA_VERSION "\n");
        return cli::kDone;
    }
    if (request->mode == Mode::Help) {
        cli::Output out(STDOUT_FILENO);
        out.Write(commandLine.HelpText().toStdString());
        return cli::kDone;
    }
    if (request->mode == Mode::ListCodePages) {
        return cli::ListCodePages(LocalePageName());
    }
    int status = cli::kDone;
    const std::optional<CodePage> page = ChosenCodePage(*request, status);
    return page ? RunMode(*request, *page) : status;
}

}  // namespace glyphora
