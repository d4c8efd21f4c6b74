// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/options.h"

#include <unistd.h>
#include <QCoreApplication>

#include <array>
#include <vector>

#include "app/command_line.h"
#include "app/front_ends.h"
#include "app/user_settings.h"
#include "cli/commands.h"
#include "cli/outcome.h"
#include "codepage/locale_code_page.h"
#include "glyphora_version.h"
#include "messages/output.h"
#include "messages/say.h"
#include "toolkit/decimal_separator.h"
#include "toolkit/qt_text.h"

namespace glyphora {
namespace {

// Keeps the order of the arguments. No arguments give an empty list, which the commands can tell
// from a list holding one empty text.
std::vector<Text> Texts(const QStringList& values) {
    std::vector<Text> texts;
    texts.reserve(static_cast<std::size_t>(values.size()));
    for (const QString& value : values) {
        texts.push_back(ToText(value));
    }
    return texts;
}

int WriteOut(std::string_view text) {
    Output out(STDOUT_FILENO);
    out.Write(text);
    // Output that could not be finished must not pass for success, so the status then is
    // `kBadInput`.
    return FinishWriting(out) ? cli::kDone : cli::kBadInput;
}

// Reads `call.page` without a check, as do the other functions here that use it. Each of their
// modes therefore sets `needsPage`; a new mode whose function uses the page must do so too.
int RunWindow(const ModeCall& call) {
    return OpenWindow(call.argc, call.argv, *call.page, UserDecimalSeparator(), nullptr);
}

int RunShow(const ModeCall& call) {
    // OpenWindow gets only a pointer, so the text is kept in this frame until the window's run has
    // returned.
    const Text shown = ToText(call.request.value);
    return OpenWindow(call.argc, call.argv, *call.page, UserDecimalSeparator(), &shown);
}

// The text comes whole from standard input, where any text fits: an argument holds no NUL
// and at most 128 KiB.
int RunShowInput(const ModeCall& call) {
    // The empty list makes OneText read standard input. What went wrong stays in `outcome` until
    // there is an application to word it.
    cli::Outcome outcome;
    const std::optional<Text> shown = cli::OneText({}, outcome);
    if (!shown) {
        // The window's application is not there to word the message.
        QCoreApplication app(call.argc, call.argv);
        // Finish gives the exit status as well, so a failed read ends the program here without
        // loading the window.
        Output out(STDOUT_FILENO);
        return outcome.Finish(out);
    }
    // Points into the optional, which lives until OpenWindow returns.
    return OpenWindow(call.argc, call.argv, *call.page, UserDecimalSeparator(), &*shown);
}

// Needs nothing from the call: its mode is `alone`, so Parse returned before it stored any
// modifier, text or value.
int RunHelp(const ModeCall&) {
    return WriteOut(CommandLine::HelpText().toStdString());
}

int RunVersion(const ModeCall&) {
    // The line break is part of the text because WriteOut adds none.
    return WriteOut("glyphora " GLYPHORA_VERSION "\n");
}

int RunListCodePages(const ModeCall&) {
    // The locale's page is asked for here, to be marked in the list, and not taken from the call.
    // The mode thus has no `needsPage`, and Parse refuses --code-page with it.
    return cli::ListCodePages(UserCodePage());
}

int RunEncode(const ModeCall& call) {
    // `plain` can be true only with --encode, since the row of --plain names that option in
    // `goesWith`.
    return cli::Encode(Texts(call.request.values), call.request.plain, *call.page);
}

int RunDecode(const ModeCall& call) {
    // The user's decimal separator goes along because codes may be fractions, such as "-2.5".
    return cli::Decode(Texts(call.request.values), *call.page, UserDecimalSeparator());
}

// Reached through --encode with --all-pages. `plain` still counts here: Parse compares `goesWith`
// with the option typed, which remains --encode after the mode was swapped.
int RunEncodeOnEveryPage(const ModeCall& call) {
    return cli::EncodeOnEveryPage(Texts(call.request.values), call.request.plain);
}

// The counterpart for --decode. It takes no page from the call, but still needs the separator to
// read the numbers.
int RunDecodeOnEveryPage(const ModeCall& call) {
    return cli::DecodeOnEveryPage(Texts(call.request.values), UserDecimalSeparator());
}

// Repair looks for the pair of pages itself, so no page is passed and its mode does not ask for
// one.
int RunRepair(const ModeCall& call) {
    return cli::Repair(Texts(call.request.values));
}

// The list holds one text at most, as the mode sets `oneText`; with none, the text is standard
// input.
int RunRepairOnEveryPage(const ModeCall& call) {
    return cli::RepairOnEveryPage(Texts(call.request.values));
}

int RunTable(const ModeCall& call) {
    return cli::Table(*call.page);
}

// The code is already known to be from 0 to 255: the row of --describe has Value::OneCode, for
// which TakeValue checks the range before it fills `request.code`.
int RunDescribe(const ModeCall& call) {
    return cli::Describe(call.request.code, *call.page);
}

// The mode when no mode option is given. It stands outside the table because no option names it,
// and without `takesTexts` a stray argument is an error rather than a text to show.
constexpr Mode kWindow{.needsPage = true, .window = true, .run = RunWindow};
// Each opens every page itself.
constexpr Mode kEncodeOnEveryPage{.takesTexts = true, .oneText = true, .run = RunEncodeOnEveryPage};
// `oneText` sets a limit and not a demand: one CODES argument or none is accepted, and a second is
// reported as unexpected.
constexpr Mode kDecodeOnEveryPage{.takesTexts = true, .oneText = true, .run = RunDecodeOnEveryPage};
// Reached only through the `onEveryPage` of the --repair row, like its two neighbours through
// theirs; none of the three has a row of its own.
constexpr Mode kRepairOnEveryPage{.takesTexts = true, .oneText = true, .run = RunRepairOnEveryPage};

// Every option of the command line; a new mode or option is a new row, which the parser,
// --help and the dispatch take from here.
constexpr std::array kOptions = {
    Option{"h", "help", QT_TRANSLATE_NOOP("Options", "Show this help and exit."), nullptr,
           Value::None, Mode{.alone = true, .run = RunHelp}},
    Option{"v", "version", QT_TRANSLATE_NOOP("Options", "Show the version and exit."), nullptr,
           Value::None, Mode{.alone = true, .run = RunVersion}},
    Option{"p", "code-page",
           QT_TRANSLATE_NOOP(
               "Options",
               "Use code page NAME instead of the locale's, in the window too. Any of the C "
               "library's names for it, in any case."),
           "NAME", Value::Any, Modifier{.needs = &Mode::needsPage, .field = &Request::codePage}},
    Option{nullptr, "list-code-pages",
           QT_TRANSLATE_NOOP(
               "Options",
               "List the code pages that --code-page accepts, one a line; the locale's is marked."),
           nullptr, Value::None, Mode{.run = RunListCodePages}},
    Option{"e", "encode",
           QT_TRANSLATE_NOOP(
               "Options",
               "Write the codes of each TEXT on a line of its own, as a Chr list such as "
               "\"Chr(72) & Chr(105)\". With no TEXT, those of the whole of standard input, line "
               "breaks included, then one line break."),
           nullptr, Value::None,
           Mode{.takesTexts = true,
                .needsPage = true,
                .run = RunEncode,
                .onEveryPage = &kEncodeOnEveryPage}},
    Option{nullptr, "plain",
           QT_TRANSLATE_NOOP("Options", "With --encode, write plain numbers such as \"72 105\"."),
           nullptr, Value::None, Modifier{.goesWith = "encode", .field = &Request::plain}},
    Option{"d", "decode",
           QT_TRANSLATE_NOOP(
               "Options",
               "Write the characters of each CODES text, each followed by a line break. CODES is a "
               "single number (\"65\", \"-2.5\"), a Chr list or numbers separated by blanks. With "
               "no CODES, those of standard input without its last line break, and nothing added."),
           nullptr, Value::None,
           Mode{.takesTexts = true,
                .needsPage = true,
                .run = RunDecode,
                .onEveryPage = &kDecodeOnEveryPage}},
    Option{"r", "repair",
           QT_TRANSLATE_NOOP(
               "Options",
               "Repair each garbled TEXT, on a line of its own: read it back through the pair of "
               "code pages that garbled it (written in one, or in UTF-8, and read as another), "
               "which standard error names. A text that reads best as it is stays so, with a "
               "note and status 1. With no TEXT, the whole of standard input, nothing added."),
           nullptr, Value::None,
           Mode{.takesTexts = true, .run = RunRepair, .onEveryPage = &kRepairOnEveryPage}},
    Option{"a", "all-pages",
           QT_TRANSLATE_NOOP(
               "Options",
               "With --encode or --decode, convert one TEXT or CODES, or the whole of standard "
               "input, in every code page that --list-code-pages lists, in its order: a line for "
               "each page, its name, a tab and the result. --encode leaves out the pages that "
               "have no code for some character of the text. With --repair, the readings of one "
               "TEXT that read better than it does, the most plausible first: the page it was "
               "written in, a tab, the page it was read as, a tab and the reading."),
           nullptr, Value::None, Modifier{.excludes = "code-page", .field = &Mode::onEveryPage}},
    Option{
        "t", "table",
        QT_TRANSLATE_NOOP(
            "Options",
            "Write the 256 codes, one a line, tab-separated: code, hex code, symbol (mnemonic of "
            "a control code), code point, name."),
        nullptr, Value::None, Mode{.needsPage = true, .run = RunTable}},
    Option{nullptr, "describe",
           QT_TRANSLATE_NOOP("Options", "Write the description of code CODE (0 to 255)."), "CODE",
           Value::OneCode, Mode{.needsPage = true, .run = RunDescribe}},
    Option{nullptr, "show",
           QT_TRANSLATE_NOOP("Options",
                             "Open the window with TEXT in the symbol box and its codes in the "
                             "code box, as if TEXT had been typed and Enter pressed."),
           "TEXT", Value::Any, Mode{.needsPage = true, .window = true, .run = RunShow}},
    Option{nullptr, "show-input",
           QT_TRANSLATE_NOOP("Options",
                             "Open the window as --show does, with the whole of standard input "
                             "as TEXT."),
           nullptr, Value::None, Mode{.needsPage = true, .window = true, .run = RunShowInput}},
};

}  // namespace

// The span looks at a static array, so pointers to rows and to the modes inside them stay good for
// the whole run. CommandLine relies on that, and on the order being the same at every call.
std::span<const Option> Options() {
    return kOptions;
}

// A reference to the one static object, so that a request can keep its address.
const Mode& WindowMode() {
    return kWindow;
}

}  // namespace glyphora
