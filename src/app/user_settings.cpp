// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/user_settings.h"

#include <QLocale>

#include <cstdlib>
#include <variant>

#include "cli/commands.h"
#include "cli/streams.h"
#include "codepage/code_page_catalog.h"
#include "codepage/locale_code_page.h"

namespace glyphora {
namespace {

constexpr std::string_view kFallbackCodePage = "windows-1252";

}  // namespace

std::string_view LocalePageName() {
    return CodePageForLocale(UserLocaleName());
}

char16_t UserDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? u'.' : point.front().unicode();
}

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

}  // namespace glyphora
