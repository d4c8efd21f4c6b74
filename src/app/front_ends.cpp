// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/front_ends.h"

#include <cstdlib>

#include "app/module_loader.h"
#include "search/search_start.h"
#include "window/window_start.h"

namespace glyphora {

int OpenWindow(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
               const Text* shown) {
    auto* start = reinterpret_cast<WindowStart*>(ModuleEntry(kWindowModule, kWindowStart));
    // The toolkit's clean-up runs at exit, while the module is still loaded.
    return start != nullptr ? start(argc, argv, &page, decimalSeparator, shown) : EXIT_FAILURE;
}

int ServeSearch(const CodePage& page, char16_t decimalSeparator) {
    auto* start = reinterpret_cast<SearchStart*>(ModuleEntry(kSearchModule, kSearchStart));
    return start != nullptr ? start(&page, decimalSeparator) : EXIT_FAILURE;
}

}  // namespace glyphora
