// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/user_settings.h"

#include <cstdlib>
#include <variant>

#include "cli/commands.h"
#include "cli/page_refusal.h"
#include "messages/say.h"

namespace glyphora {

// Settles which code page a run uses, and turns a failure to get one into a message and an exit
// status. A page named in the request is final: if it is refused, the refusal is returned and the
// locale's page is not tried. Only a request without a name goes on to the locale.
ChosenPage ChooseCodePage(const Request& request) {
    if (request.codePage) {
        OpenedPage opened = OpenCodePage(request.codePage->toStdString());
        if (auto* refusal = std::get_if<PageRefusal>(&opened)) {
            return std::move(*refusal);
        }
        return std::get<CodePage>(std::move(opened));
    }
    if (std::optional<CodePage> page = OpenLocaleCodePage()) {
        return std::move(*page);
    }
    return NoSingleBytePage{};
}

int SayWhyNoPage(const ChosenPage& chosen) {
    if (const auto* refusal = std::get_if<PageRefusal>(&chosen)) {
        Say(cli::RefusalMessage(*refusal));
        // A page that could not be opened is no mistake of the user's.
        return std::holds_alternative<PageRefusal::NotOpened>(refusal->reason) ? EXIT_FAILURE
                                                                               : cli::kUsage;
    }
    // Whatever is not a refusal ends here, so call this only when `chosen` holds no page.
    SayNoSingleBytePage();
    return EXIT_FAILURE;
}

}  // namespace glyphora
