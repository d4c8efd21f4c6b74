// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "translations/translations.h"
#include "window/display.h"
#include "window/frm1.h"
#include "window/window_start.h"
#include "window/x11_desktop_entry.h"

namespace glyphora {
namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

int Main(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator) {
    // Without a display, or with one that is not there, the toolkit would abort with a
    // core dump.
    const std::string_view platform = Environment("QT_QPA_PLATFORM");
    const std::string_view x11Display = Environment("DISPLAY");
    const std::string_view waylandDisplay = Environment("WAYLAND_DISPLAY");
    if (!DisplayAvailable(platform, x11Display, waylandDisplay)) {
        std::fputs("glyphora: no display available (DISPLAY and WAYLAND_DISPLAY are not set)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    if (UsesX11(platform, waylandDisplay) && !X11DisplayReachable(x11Display.data())) {
        std::fprintf(stderr, "glyphora: cannot connect to the X display %.*s\n",
                     static_cast<int>(x11Display.size()), x11Display.data());
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    InstallTranslations();
    // Names the desktop entry, whose icon and name docks show for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glyphora.Glyphora"));
    const CharTable table = BuildCharTable(page);
    Frm1 window(table, page, decimalSeparator);
    NameDesktopEntryOnX11(window, QGuiApplication::desktopFileName());
    window.show();
    return QApplication::exec();
}

}  // namespace glyphora
