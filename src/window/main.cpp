// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "messages/catalogues.h"
#include "messages/say.h"
#include "toolkit/no_character.h"
#include "toolkit/qt_text.h"
#include "window/converter_window.h"
#include "window/platform/display.h"
#include "window/platform/platform_failure.h"
#include "window/platform/x11_desktop_entry.h"
#include "window/window_start.h"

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
    Say(reason().toStdString());
    return EXIT_FAILURE;
}

// Why the window cannot open on a display, by its kind.
constexpr std::array<const char*, 2> kCannotConnect = {
    QT_TRANSLATE_NOOP("Window", "cannot connect to the X display %1"),
    QT_TRANSLATE_NOOP("Window", "cannot connect to the Wayland display %1"),
};

// Where none of the displays `tried` accepts clients, says so, naming the one tried first,
// the one the window was to open on, and ends the program with the failing status; else
// returns. Called as Qt's platform fails to start, inside the making of its application,
// which words the message but must not be taken apart.
void EndIfNoDisplayReachable(const std::vector<DisplayServer>& tried, std::string_view runtimeDir) {
    if (tried.empty() || std::ranges::any_of(tried, [runtimeDir](const DisplayServer& display) {
            return DisplayReachable(display, runtimeDir);
        })) {
        return;
    }
    const DisplayServer& first = tried.front();
    Say(Translate("Window", kCannotConnect[static_cast<std::size_t>(first.kind)])
            .arg(QString::fromUtf8(first.name.data(), static_cast<qsizetype>(first.name.size())))
            .toStdString());
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int Main(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
         const Text* shown) {
    DisplayEnvironment environment{.platform = Environment("QT_QPA_PLATFORM"),
                                   .x11Display = Environment("DISPLAY"),
                                   .waylandDisplay = Environment("WAYLAND_DISPLAY"),
                                   .waylandSocket = Environment("WAYLAND_SOCKET"),
                                   .sessionType = Environment("XDG_SESSION_TYPE"),
                                   .currentDesktop = Environment("XDG_CURRENT_DESKTOP")};
    if (const std::string_view preferred = PreferredPlatform(environment); !preferred.empty()) {
        qputenv("QT_QPA_PLATFORM",
                QByteArray(preferred.data(), static_cast<qsizetype>(preferred.size())));
        environment.platform = preferred;
    }
    // Without a display, or with one where no X server or compositor runs, Qt would abort
    // with a core dump.
    if (!DisplayAvailable(environment.platform, environment.x11Display,
                          environment.waylandDisplay)) {
        return CannotOpen(argc, argv, [] {
            return Translate("Window",
                             "no display available (DISPLAY and WAYLAND_DISPLAY are not set)");
        });
    }
    const std::vector<DisplayServer> tried = DisplaysTried(environment);
    const std::string_view runtimeDir = Environment("XDG_RUNTIME_DIR");
    // Where no server runs on the displays that Qt tries, its platform fails and Qt would
    // abort with a core dump: the displays are asked then, so that a start that opens one
    // does not connect twice.
    std::optional<QApplication> app;
    {
        const PlatformFailureWatch watch(
            [&tried, runtimeDir] { EndIfNoDisplayReachable(tried, runtimeDir); });
        app.emplace(argc, argv);
    }
    InstallTranslations();
    // Names the desktop entry, whose icon and name docks show for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glyphora.Glyphora"));
    ConverterWindow window(BuildShownCharTable(page), page, decimalSeparator);
    NameDesktopEntryOnX11(window, QGuiApplication::desktopFileName());
    window.show();
    if (shown != nullptr) {
        window.typeAndConvert(ToQString(*shown));
    }
    return QApplication::exec();
}

}  // namespace glyphora
