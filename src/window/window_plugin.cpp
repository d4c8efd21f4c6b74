// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QObject>

#include "window/window_start.h"

namespace glyphora {

// The window's plugin: the one object that Qt's loader makes of it.
class WindowPlugin : public QObject, public WindowFrontEnd {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLYPHORA_WINDOW_IID)
    Q_INTERFACES(glyphora::WindowFrontEnd)

  public:
    int open(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
             const Text* shown) override {
        return Main(argc, argv, page, decimalSeparator, shown);
    }
};

}  // namespace glyphora

#include "window_plugin.moc"
