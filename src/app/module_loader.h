// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace glyphora {

// The entry `entry` of the program's module `module`, loaded from its fixed place relative
// to the program (the program's private folder under lib); or nothing, after saying on
// standard error why the module did not load. A loaded module stays until the program ends.
void* ModuleEntry(const char* module, const char* entry);

}  // namespace glyphora
