// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/own_file.h"

namespace glyphora {

std::filesystem::path OwnFile(std::error_code& error) {
    return std::filesystem::read_symlink(kOwnFile, error);
}

}  // namespace glyphora
