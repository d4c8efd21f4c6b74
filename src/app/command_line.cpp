// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "cli/listed.h"
#include "messages/catalogues.h"

namespace glyphora {
namespace {

// The texts that only --help shows, in the user's language when `worded`; left as they are
// otherwise, so that parsing loads no catalogue.
QString HelpWords(const char* context, const char* text, bool worded) {
    return worded ? Translate(context, text) : QString::fromUtf8(text);
}

// A row with a `valueName` becomes an option that takes a value, and a row without one a plain
// switch. So `valueName`, not the row's `value` field, tells the parser whether an argument
// follows. The short name is left out when the row has none, as for "plain".
QCommandLineOption ParserOption(const Option& option, bool worded) {
    QStringList names;
    if (option.shortName != nullptr) {
        names.push_back(QString::fromUtf8(option.shortName));
    }
    names.push_back(QString::fromUtf8(option.longName));
    const QString description = HelpWords("Options", option.description, worded);
    return option.valueName == nullptr
               ? QCommandLineOption(names, description)
               : QCommandLineOption(names, description, QString::fromUtf8(option.valueName));
}

// The table holds the names without dashes; messages quote them as typed, so "encode" becomes
// "--encode".
QString LongName(const char* name) {
    return QStringLiteral("--") + QString::fromUtf8(name);
}

// The long names of the modes that have `form`.
QStringList ModesWithForm(ModeForm form) {
    QStringList names;
    for (const Option& option : Options()) {
        // `form` is a pointer to a member of Mode that itself holds a pointer, so a mode counts
        // when that pointer is not null. For `&Mode::onEveryPage` the table gives --encode,
        // --decode and --repair, in that order.
        if (const Mode* mode = std::get_if<Mode>(&option.role); mode != nullptr && mode->*form) {
            names.push_back(LongName(option.longName));
        }
    }
    return names;
}

}  // namespace

CommandLine::CommandLine(bool worded) {
    parser_.setApplicationDescription(
        HelpWords("CommandLine",
                  QT_TRANSLATE_NOOP("CommandLine",
                                    "Converts between characters and their single-byte codes "
                                    "(0 to 255).\nWith no option, opens the window."),
                  worded));
    // One parser option for each row, in table order. The other methods use one index for both
    // `options_` and Options(), so no row may be skipped or moved here.
    for (const Option& option : Options()) {
        options_.push_back(ParserOption(option, worded));
    }
    parser_.addOptions(QList<QCommandLineOption>(options_.begin(), options_.end()));
    parser_.addPositionalArgument(QStringLiteral("TEXT|CODES"),
                                  HelpWords("CommandLine",
                                            QT_TRANSLATE_NOOP("CommandLine",
                                                              "What --encode or --decode "
                                                              "converts."),
                                            worded),
                                  QStringLiteral("[TEXT...|CODES...]"));
}

std::optional<const Option*> CommandLine::ChosenOption() {
    const std::span<const Option> options = Options();
    // A mode asked on its own wins, the first in the table first.
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Mode* mode = std::get_if<Mode>(&options[i].role);
        if (mode != nullptr && mode->alone && parser_.isSet(options_[i])) {
            return &options[i];
        }
    }
    // The second pass looks at the modes that are not `alone`. It gathers the names of all of
    // them, given or not, so that the error can list the whole set.
    const Option* chosen = nullptr;
    QStringList exclusive;
    int set = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Mode* mode = std::get_if<Mode>(&options[i].role);
        if (mode == nullptr || mode->alone) {
            continue;
        }
        exclusive.push_back(LongName(options[i].longName));
        if (parser_.isSet(options_[i])) {
            // Holds the last mode found, which is returned only when `set` is 0 or 1, so it is
            // null or the single choice.
            chosen = &options[i];
            ++set;
        }
    }
    if (set > 1) {
        error_ = Translate("CommandLine", "%1 exclude each other.").arg(cli::Listed(exclusive));
        return std::nullopt;
    }
    return chosen;
}

// Checks and stores the value of the chosen mode's option. The values of modifiers do not come
// here: Parse writes them through their `field`.
bool CommandLine::TakeValue(const Option& option, Request& request) {
    const QString value = parser_.value(QString::fromUtf8(option.longName));
    if (option.value == Value::OneCode) {
        bool number = false;
        const uint code = value.toUInt(&number);
        // toUInt takes a leading plus sign, so "+65" has to be refused separately. "256" fails on
        // the range, "-1" and an empty value on the conversion.
        if (!number || code > 255 || value.startsWith(u'+')) {
            error_ = Translate("CommandLine", "%1 takes a code from 0 to 255, not '%2'.")
                         .arg(LongName(option.longName), value);
            return false;
        }
        request.code = static_cast<Code>(code);
    }
    request.value = value;
    return true;
}

// The parser reports each option under the name that was typed, once for each time it was given.
// Counting every name of the row catches mixed forms too: "-p A --code-page B" counts 2 for that
// row.
bool CommandLine::GivenOnce() {
    const QStringList given = parser_.optionNames();
    const std::span<const Option> options = Options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const QStringList names = options_[i].names();
        const auto times = std::count_if(given.begin(), given.end(),
                                         [&](const QString& name) { return names.contains(name); });
        if (times > 1) {
            error_ = Translate("CommandLine", "%1 is given more than once.")
                         .arg(LongName(options[i].longName));
            return false;
        }
    }
    return true;
}

// The checks go from the general to the particular: syntax, repeats, the mode, its modifiers, the
// free arguments, then the mode's own value. The first that fails sets `error_` and ends the
// parse, so one error is told at a time.
std::optional<Request> CommandLine::Parse(const QStringList& arguments) {
    if (!parser_.parse(arguments)) {
        error_ = parser_.errorText();
        return std::nullopt;
    }
    if (!GivenOnce()) {
        return std::nullopt;
    }
    const std::optional<const Option*> chosen = ChosenOption();
    if (!chosen) {
        return std::nullopt;
    }
    Request request;
    // A null choice stands for the window, which has no row in the table. Otherwise the row surely
    // holds a Mode, since ChosenOption returns no other kind. The pointer stays good because the
    // modes are static.
    request.mode = *chosen == nullptr ? &WindowMode() : &std::get<Mode>((*chosen)->role);
    // Modifiers and free arguments are not looked at for such a mode, so "--help --plain x" still
    // gives the help.
    if (request.mode->alone) {
        return request;
    }
    const std::span<const Option> options = Options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto* modifier = std::get_if<Modifier>(&options[i].role);
        if (modifier == nullptr || !parser_.isSet(options_[i])) {
            continue;
        }
        const QString name = LongName(options[i].longName);
        // Compared by the option's name and not by mode, so the window, with no option, never
        // matches. "--decode --plain" ends here with "--plain goes with --encode."
        if (modifier->goesWith != nullptr &&
            (*chosen == nullptr ||
             std::string_view((*chosen)->longName) != std::string_view(modifier->goesWith))) {
            error_ = Translate("CommandLine", "%1 goes with %2.")
                         .arg(name, LongName(modifier->goesWith));
            return std::nullopt;
        }
        // The message reads the chosen option, which is null for the window, so a `needs` must
        // name a property that WindowMode() has. The table's one `needs` is `needsPage`, which it
        // does have. "--repair --code-page X" is refused here.
        if (modifier->needs != nullptr && !(request.mode->*modifier->needs)) {
            error_ = Translate("CommandLine", "%1 does not go with %2.")
                         .arg(name, LongName((*chosen)->longName));
            return std::nullopt;
        }
        // Refuses a form that the mode lacks: "--table --all-pages" fails, and the message names
        // the modes that have it.
        if (const auto* form = std::get_if<ModeForm>(&modifier->field);
            form != nullptr && request.mode->**form == nullptr) {
            error_ = Translate("CommandLine", "%1 goes with %2.")
                         .arg(name, cli::Alternatives(ModesWithForm(*form)));
            return std::nullopt;
        }
        if (modifier->excludes != nullptr && parser_.isSet(QString::fromUtf8(modifier->excludes))) {
            error_ = Translate("CommandLine", "%1 exclude each other.")
                         .arg(cli::Listed({name, LongName(modifier->excludes)}));
            return std::nullopt;
        }
    }
    // Modifiers are applied only after all have passed the checks. A form replaces `request.mode`,
    // and the checks above must see the mode that was chosen: the one for every page does not ask
    // for `needsPage`, for instance.
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto* modifier = std::get_if<Modifier>(&options[i].role);
        if (modifier == nullptr || !parser_.isSet(options_[i])) {
            continue;
        }
        // The type of the member decides what is stored: a bool is set, a form swaps the mode for
        // its variant, and any other field takes the option's value.
        std::visit(
            [&](auto field) {
                using Field = decltype(field);
                if constexpr (std::is_same_v<Field, bool Request::*>) {
                    request.*field = true;
                } else if constexpr (std::is_same_v<Field, ModeForm>) {
                    request.mode = request.mode->*field;
                } else {
                    request.*field = parser_.value(options_[i]);
                }
            },
            modifier->field);
    }
    request.values = parser_.positionalArguments();
    // Worked out from the mode after the swap. "--encode a b" allows both texts, but with
    // --all-pages only one, so 'b' is reported. The window allows none. `allowed` is also the
    // index of the first argument too many.
    const qsizetype allowed = !request.mode->takesTexts ? 0
                              : request.mode->oneText   ? 1
                                                        : request.values.size();
    if (request.values.size() > allowed) {
        error_ = Translate("CommandLine", "Unexpected argument '%1'.").arg(request.values[allowed]);
        return std::nullopt;
    }
    // `chosen` is still the option as typed, even when a form has replaced the mode, so its row
    // tells whether there is a value to take.
    if (*chosen != nullptr && (*chosen)->value != Value::None && !TakeValue(**chosen, request)) {
        return std::nullopt;
    }
    return request;
}

QString CommandLine::HelpText() {
    // Qt's own words in the help ("Usage:", "Options:"), from its catalogue of the same language.
    InstallTranslations();
    // The texts are fixed on construction and the public constructor leaves them untranslated, so
    // the help needs an instance of its own.
    const CommandLine worded(true);
    return worded.parser_.helpText();
}

}  // namespace glyphora
