// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <functional>
#include <optional>

namespace glyphora {

// Runs `work`, the whole of one of Glyphora's programs, as each of them runs: a reader that
// goes away ends the output through EPIPE, not a signal; a standard stream started closed
// stays closed (HoldClosedStandardStreams); Qt's notice of its switch to UTF-8 is left out;
// memory that runs out, in Qt's start as in the work, is said; and a message that could not
// be said fails a run that would have succeeded. Returns the exit status.
int RunAsProgram(const std::function<int()>& work);

// Makes `app`, the core application, without GLib's event loop, which ends the program when
// memory runs out instead of letting it say so, unless the user chose otherwise; `argc`
// and `argv` must outlive it.
void StartCoreApplication(std::optional<QCoreApplication>& app, int& argc, char* argv[]);

}  // namespace glyphora
