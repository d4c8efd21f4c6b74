// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace glyphora {

// Where the program reads its own file, from which it finds its modules.
inline constexpr const char* kOwnFile = "/proc/self/exe";

// What loading one of the program's modules gave.
struct LoadedModule {
    enum class Failure {
        None,
        OwnFileUnread,  // `detail` says why kOwnFile could not be read
        NotLoaded,      // `detail` is the loader's reason; empty: the module has no entry
        OtherBuild,     // `detail` is the module's build
    };
    Failure failure = Failure::None;
    // The entry, when the module loaded and is of this program's build.
    void* entry = nullptr;
    QString file;
    QString detail;
};

// The entry `entry` of the program's module `module`, loaded from its fixed place relative
// to the program (the program's private folder under lib), after checking that the module's
// identity `identity` is this program's build. A loaded module stays until the program ends,
// so that the toolkit's clean-up at exit still finds its code. Says nothing: the caller
// words a failure, with the application object it needs for that.
LoadedModule LoadModule(const char* module, const char* identity, const char* entry);

}  // namespace glyphora
