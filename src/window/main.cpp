// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "translations/translations.h"
#include "window/display.h"
#include "window/frm1.h"
#include "window/qt_text.h"
#include "window/window_start.h"

namespace glyphora {
namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

int Main(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
         const Text* shown) {
    // Without a display the toolkit would abort with a core dump.
    if (!DisplayAvailable(Environment("QT_QPA_PLATFORM"), Environment("DISPLAY"),
                          Environment("WAYLAND_DISPLAY"))) {
        // Worded on the core application, as the window's cannot start.
        const QCoreApplication core(argc, argv);
        const QString said =
            QStringLiteral("glyphora: ") +
            Translate("Window", "no display available (DISPLAY and WAYLAND_DISPLAY are not set)") +
            u'\n';
        std::fputs(said.toUtf8().constData(), stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    InstallTranslations();
    // Names the desktop entry, whose icon and name docks show for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glyphora.Glyphora"));
    const CharTable table = BuildCharTable(page);
    Frm1 window(table, page, decimalSeparator);
    window.show();
    if (shown != nullptr) {
        window.TypeAndConvert(ToQString(*shown));
    }
    return QApplication::exec();
}

}  // namespace glyphora
