// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// A client of the bus that writes its messages byte by byte, so that it can send what no
// D-Bus library sends: a string that is not UTF-8.

struct RawReply {
    // A method return came back: the call reached the service and it answered.
    bool results = false;
};

// Connects to the bus at `address` (a unix path or abstract socket), says hello and calls
// `method` of `interface` at `path` of `service` with one argument of type "as" holding the
// one term `term`, given as raw bytes. What came back, or nothing when the bus could not be
// reached at all.
std::optional<RawReply> CallWithRawTerm(const std::string& address, const std::string& service,
                                        const std::string& path, const std::string& interface,
                                        const std::string& method, const std::string& term);
