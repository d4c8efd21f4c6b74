// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

#include "repair/garble_pages.h"

namespace glyphora::repair {

// How a text came to be garbled: it was written in one page, or in UTF-8, and its codes
// were read as another page's characters.
struct Garbling {
    static constexpr std::size_t kUtf8 = std::numeric_limits<std::size_t>::max();

    std::size_t written;  // an index of the pages, or kUtf8
    std::size_t read;     // an index of the pages

    bool operator==(const Garbling&) const = default;
};

// The name of the page that `garbling` was written in: "UTF-8" or the page's.
std::string_view WrittenName(const Garbling& garbling,
                             std::span<const GarblePage> pages = GarblePages());

// The name of the page that `garbling` read the codes as.
std::string_view ReadName(const Garbling& garbling,
                          std::span<const GarblePage> pages = GarblePages());

}  // namespace glyphora::repair
