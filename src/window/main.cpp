// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "codepage/locale_code_page.h"
#include "window/display.h"
#include "window/frm1.h"

namespace glyphora {
namespace {

constexpr const char* kFallbackCodePage = "windows-1252";

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The code page of the user's locale, read once.
std::optional<CodePage> UserCodePage() {
    if (auto page = CodePage::Load(CodePageForLocale(UserLocaleName()))) {
        return page;
    }
    return CodePage::Load(kFallbackCodePage);
}

// The decimal separator of the user's number settings, read once.
char16_t UserDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? u'.' : point.front().unicode();
}

}  // namespace

// The program: builds the character table, then shows the window until the user closes it.
int Main(int argc, char* argv[]) {
    // Without a display the toolkit would abort with a core dump.
    if (!DisplayAvailable(Environment("QT_QPA_PLATFORM"), Environment("DISPLAY"),
                          Environment("WAYLAND_DISPLAY"))) {
        std::fputs("glyphora: no display available (DISPLAY and WAYLAND_DISPLAY are not set)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    const std::optional<CodePage> page = UserCodePage();
    if (!page) {
        std::fputs("glyphora: the C library converts no single-byte code page\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    // Names the desktop entry, whose icon and name docks show for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glyphora.Glyphora"));
    const char16_t decimalSeparator = UserDecimalSeparator();
    const CharTable table = BuildCharTable(*page);
    Frm1 window(table, *page, decimalSeparator);
    window.show();
    return QApplication::exec();
}

}  // namespace glyphora

int main(int argc, char* argv[]) {
    return glyphora::Main(argc, argv);
}
