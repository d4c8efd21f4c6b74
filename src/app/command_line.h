// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

#include "codepage/text.h"

namespace glyphora {

// What the command line asks for.
struct Request {
    enum class Mode {
        Window,
        Help,
        Version,
        ListCodePages,
        Encode,
        Decode,
        Table,
        Describe,
        Search
    };
    Mode mode = Mode::Window;
    std::optional<QString> codePage;
    bool plain = false;
    // The texts to encode or the code texts to decode.
    QStringList values;
    Code describe = 0;
    // The text that the window opens on, converted.
    std::optional<QString> show;
};

// The program's options, parsed GNU-style: long and short forms, "--" ends the options.
class CommandLine {
  public:
    CommandLine();

    // The request of `arguments` (the program's name first), or nothing after a usage
    // error, which Error() then tells.
    std::optional<Request> Parse(const QStringList& arguments);
    QString Error() const { return error_; }

    // The text of --help.
    QString HelpText() const;

  private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption codePage_;
    QCommandLineOption listCodePages_;
    QCommandLineOption encode_;
    QCommandLineOption plain_;
    QCommandLineOption decode_;
    QCommandLineOption table_;
    QCommandLineOption describe_;
    QCommandLineOption show_;
    QCommandLineOption searchProvider_;
    QString error_;
};

}  // namespace glyphora
