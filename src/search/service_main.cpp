// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop search's service, a program of its own that the session bus starts on the first
// search: it links Qt D-Bus and the core itself and reads no command line, so that nothing
// stands between its start and the bus's first call but Qt's application.
#include <QCoreApplication>
#include <cstdlib>
#include <optional>

#include "codepage/code_page_catalog.h"
#include "messages/program_run.h"
#include "messages/say.h"
#include "search/search_start.h"
#include "toolkit/decimal_separator.h"

int main(int argc, char* argv[]) {
    using namespace glyphora;
    std::optional<QCoreApplication> app;
    return RunAsProgram([&] {
        StartCoreApplication(app, argc, argv);
        const std::optional<CodePage> page = OpenLocaleCodePage();
        if (!page) {
            SayNoSingleBytePage();
            return EXIT_FAILURE;
        }
        return SearchMain(*page, UserDecimalSeparator());
    });
}
