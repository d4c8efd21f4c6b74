// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/x11_desktop_entry.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>

#include "window/platform/x11_atoms.h"

namespace glyphora {
namespace {

// KDE's hint, GNOME's hint, and the type of both.
constexpr std::array kAtomNames{"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID", "UTF8_STRING"};

}  // namespace

void NameDesktopEntryOnX11(QWidget& window, const QString& name) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto [kdeHint, gtkHint, utf8] = InternAtoms(connection, kAtomNames);
    // One missing atom gives up both hints, since neither can be written without its name and the
    // shared type.
    if (kdeHint == XCB_ATOM_NONE || gtkHint == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) {
        return;
    }
    // winId() creates the native window if there is none yet, so the properties have a window to
    // go on.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const QByteArray value = name.toUtf8();
    // In format 8 the length counts bytes, so the size is that of the UTF-8 text: "é" counts as 2.
    // The requests go out on Qt's own connection, so the server handles them before a map request
    // that Qt sends later.
    for (const xcb_atom_t hint : {kdeHint, gtkHint}) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hint, utf8, 8,
                            static_cast<std::uint32_t>(value.size()), value.constData());
    }
}

}  // namespace glyphora
