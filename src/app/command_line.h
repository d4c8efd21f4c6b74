// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/options.h"

namespace glyphora {

// The program's options (see Options()), parsed GNU-style: long and short forms, "--" ends
// the options.
class CommandLine {
  public:
    CommandLine() : CommandLine(false) {}

    // The request of `arguments` (the program's name first), or nothing after a usage
    // error, which Error() then tells.
    std::optional<Request> Parse(const QStringList& arguments);
    QString Error() const { return error_; }

    // The text of --help, in the user's language.
    static QString HelpText();

  private:
    // With the texts of --help in the user's language when `worded`.
    explicit CommandLine(bool worded);

    // The option of the mode that the parsed line chooses, null for the window; nothing when
    // it chooses more than one.
    std::optional<const Option*> ChosenOption();
    // Every option may be given once; false, with the error, when one is given again, which
    // would leave one of its values unused.
    bool GivenOnce();
    // Stores the value of `option` in `request`; false when it is not a valid one.
    bool TakeValue(const Option& option, Request& request);

    QCommandLineParser parser_;
    // One for each of Options(), in the same order.
    std::vector<QCommandLineOption> options_;
    QString error_;
};

}  // namespace glyphora
