// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "toolkit/qt_text.h"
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

// Says in one line why the window cannot open and returns the failing status. Worded on
// the core application, as the window's cannot start.
template <typename Reason>
int CannotOpen(int& argc, char* argv[], const Reason& reason) {
    const QCoreApplication core(argc, argv);
    const QString said = QStringLiteral("glyphora: ") + reason() + u'\n';
    std::fputs(said.toUtf8().constData(), stderr);
    return EXIT_FAILURE;
}

}  // namespace

int Main(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
         const Text* shown) {
    // Without a display, or with one where no server runs, the toolkit would abort with a
    // core dump.
    const std::string_view platform = Environment("QT_QPA_PLATFORM");
    const std::string_view x11Display = Environment("DISPLAY");
    const std::string_view waylandDisplay = Environment("WAYLAND_DISPLAY");
    if (!DisplayAvailable(platform, x11Display, waylandDisplay)) {
        return CannotOpen(argc, argv, [] {
            return Translate("Window",
                             "no display available (DISPLAY and WAYLAND_DISPLAY are not set)");
        });
    }
    if (UsesX11(platform, waylandDisplay) && !X11DisplayReachable(x11Display.data())) {
        return CannotOpen(argc, argv, [x11Display] {
            return Translate("Window", "cannot connect to the X display %1")
                .arg(QString::fromUtf8(x11Display.data(),
                                       static_cast<qsizetype>(x11Display.size())));
        });
    }
    QApplication app(argc, argv);
    InstallTranslations();
    // Names the desktop entry, whose icon and name docks show for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glyphora.Glyphora"));
    Frm1 window(BuildCharTable(page), page, decimalSeparator);
    NameDesktopEntryOnX11(window, QGuiApplication::desktopFileName());
    window.show();
    if (shown != nullptr) {
        window.TypeAndConvert(ToQString(*shown));
    }
    return QApplication::exec();
}

}  // namespace glyphora
