// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace glyphora {

struct ModuleEntry {
    // The entry, or null when the module did not load.
    void* entry = nullptr;
    // The module's file, and why it did not load.
    QString file;
    QString why;
};

// The entry `entry` of the program's module `module`, loaded from its fixed place relative
// to the program (the program's private folder under lib). A loaded module stays until the
// program ends, so that the toolkit's clean-up at exit still finds its code. Says nothing:
// the caller words the failure, with the application object it needs for that.
ModuleEntry LoadModule(const char* module, const char* entry);

}  // namespace glyphora
