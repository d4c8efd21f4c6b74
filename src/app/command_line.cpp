// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <array>

namespace glyphora {
namespace {

using Mode = Request::Mode;

QCommandLineOption Option(const QStringList& names, const char* description,
                          const char* valueName = nullptr) {
    return valueName == nullptr ? QCommandLineOption(names, QString::fromUtf8(description))
                                : QCommandLineOption(names, QString::fromUtf8(description),
                                                     QString::fromUtf8(valueName));
}

}  // namespace

CommandLine::CommandLine()
    : help_(Option({"h", "help"}, "Show this help and exit.")),
      version_(Option({"v", "version"}, "Show the version and exit.")),
      codePage_(Option({"p", "code-page"},
                       "Use code page NAME instead of the locale's, in the window too. Any "
                       "of the C library's names for it, in any case.",
                       "NAME")),
      listCodePages_(Option({"list-code-pages"},
                            "List the code pages that --code-page accepts, one a line; the "
                            "locale's is marked.")),
      encode_(Option({"e", "encode"},
                     "Write the codes of each TEXT on a line of its own, as a Chr list such "
                     "as \"Chr(72) & Chr(105)\". With no TEXT, those of the whole of standard "
                     "input, line breaks included, then one line break.")),
      plain_(Option({"plain"}, "With --encode, write plain numbers such as \"72 105\".")),
      decode_(Option({"d", "decode"},
                     "Write the characters of each CODES text, each followed by a line break. "
                     "CODES is a single number (\"65\", \"-2.5\"), a Chr list or numbers "
                     "separated by blanks. With no CODES, those of standard input without "
                     "its last line break, and nothing added.")),
      table_(Option({"t", "table"},
                    "Write the 256 codes, one a line, tab-separated: code, hex code, symbol "
                    "(mnemonic of a control code), code point, name.")),
      describe_(Option({"describe"}, "Write the description of code CODE (0 to 255).", "CODE")),
      show_(Option({"show"},
                   "Open the window with TEXT in the symbol box and its codes in the code box, "
                   "as if TEXT had been typed and Enter pressed.",
                   "TEXT")),
      searchProvider_(Option({"search-provider"},
                             "Answer the desktop's search (GNOME Shell, KRunner) on the session "
                             "bus until idle. The bus starts it; it is not for a terminal.")) {
    parser_.setApplicationDescription(QStringLiteral(
        "Converts between characters and their single-byte codes (0 to 255). With no "
        "option, opens the window."));
    parser_.addOptions({help_, version_, codePage_, listCodePages_, encode_, plain_, decode_,
                        table_, describe_, show_, searchProvider_});
    parser_.addPositionalArgument(QStringLiteral("TEXT|CODES"),
                                  QStringLiteral("What --encode or --decode converts."),
                                  QStringLiteral("[TEXT...|CODES...]"));
}

std::optional<Request> CommandLine::Parse(const QStringList& arguments) {
    if (!parser_.parse(arguments)) {
        error_ = parser_.errorText();
        return std::nullopt;
    }
    Request request;
    if (parser_.isSet(help_)) {
        request.mode = Mode::Help;
        return request;
    }
    if (parser_.isSet(version_)) {
        request.mode = Mode::Version;
        return request;
    }

    struct ModeOption {
        const QCommandLineOption& option;
        Mode mode;
    };
    const std::array modes = {ModeOption{listCodePages_, Mode::ListCodePages},
                              ModeOption{encode_, Mode::Encode},
                              ModeOption{decode_, Mode::Decode},
                              ModeOption{table_, Mode::Table},
                              ModeOption{describe_, Mode::Describe},
                              ModeOption{searchProvider_, Mode::Search}};
    int chosen = 0;
    for (const ModeOption& m : modes) {
        if (parser_.isSet(m.option)) {
            request.mode = m.mode;
            ++chosen;
        }
    }
    if (chosen > 1) {
        error_ = QStringLiteral(
            "--list-code-pages, --encode, --decode, --table, --describe and --search-provider "
            "exclude each other.");
        return std::nullopt;
    }
    if (parser_.isSet(show_)) {
        if (request.mode != Mode::Window) {
            error_ = QStringLiteral("--show opens the window and goes with no other mode.");
            return std::nullopt;
        }
        request.show = parser_.value(show_);
    }
    if (parser_.isSet(plain_) && request.mode != Mode::Encode) {
        error_ = QStringLiteral("--plain goes with --encode.");
        return std::nullopt;
    }
    request.values = parser_.positionalArguments();
    if (!request.values.isEmpty() && request.mode != Mode::Encode && request.mode != Mode::Decode) {
        error_ = QStringLiteral("Unexpected argument '%1'.").arg(request.values.front());
        return std::nullopt;
    }
    if (parser_.isSet(codePage_)) {
        request.codePage = parser_.value(codePage_);
    }
    request.plain = parser_.isSet(plain_);
    if (request.mode == Mode::Describe) {
        bool number = false;
        const QString value = parser_.value(describe_);
        const uint code = value.toUInt(&number);
        if (!number || code > 255 || value.startsWith(u'+')) {
            error_ = QStringLiteral("--describe takes a code from 0 to 255, not '%1'.").arg(value);
            return std::nullopt;
        }
        request.describe = static_cast<Code>(code);
    }
    return request;
}

QString CommandLine::HelpText() const {
    // The toolkit names the program by the path it was started with.
    QString text = parser_.helpText();
    const qsizetype usageEnd = text.indexOf(u' ', text.indexOf(u' ') + 1);
    return QStringLiteral("Usage: glyphora") + text.mid(usageEnd);
}

}  // namespace glyphora
