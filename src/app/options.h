// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <variant>

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

struct Mode;

// What the command line asks for.
struct Request {
    const Mode* mode = nullptr;
    // The value of the mode's own option, when it takes one (a code for --describe).
    QString value;
    Code code = 0;
    // The arguments that are not options: the texts to encode or the code texts to decode.
    QStringList values;
    std::optional<QString> codePage;
    bool plain = false;
};

class CommandLine;

// What a mode is given when it runs.
struct ModeCall {
    const Request& request;
    // The chosen code page, for the modes that need one; else null.
    const CodePage* page;
    int& argc;
    char** argv;
    const CommandLine& commandLine;
};

// What the value of an option must be.
enum class Value {
    None,     // a switch
    Any,      // any text
    OneCode,  // a code from 0 to 255, kept in Request::code
};

// One thing the program can be asked to do.
struct Mode {
    // Asked on its own: wins over any other mode on the same line (--help, --version).
    bool alone = false;
    // Takes the arguments that are not options.
    bool takesTexts = false;
    // Runs in the code page asked for, else the locale's.
    bool needsPage = false;
    // Runs the window, which makes its own QApplication; the others run on the program's
    // QCoreApplication.
    bool window = false;
    // Takes one of the arguments that are not options at most.
    bool oneText = false;
    int (*run)(const ModeCall& call) = nullptr;
    // The same on every accepted code page, which --all-pages asks for; null when the mode
    // has no such form.
    const Mode* onEveryPage = nullptr;
};

// A form of a mode, which a modifier chooses instead of the mode (--all-pages: onEveryPage).
using ModeForm = const Mode* const Mode::*;

// An option that changes what a mode does, storing its value in the request or choosing a
// form of the mode; it goes only with the modes that have that form.
struct Modifier {
    // The long name of the one mode it goes with; null for any mode.
    const char* goesWith = nullptr;
    // The long name of an option that cannot be given with it.
    const char* excludes = nullptr;
    // What a mode must do for it to go with the mode (run in a code page); null for any mode.
    bool Mode::*needs = nullptr;
    std::variant<bool Request::*, std::optional<QString> Request::*, ModeForm> field;
};

// One option of the command line: the mode it chooses or what it changes.
struct Option {
    const char* shortName;  // null when there is none
    const char* longName;
    const char* description;  // as --help shows it
    const char* valueName = nullptr;
    Value value = Value::None;
    std::variant<Mode, Modifier> role;
};

// The options in the order that --help lists them.
std::span<const Option> Options();

// What the program does when no option chooses a mode: the window.
const Mode& WindowMode();

}  // namespace glyphora
