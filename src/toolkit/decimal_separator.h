// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace glyphora {

// The decimal separator of the user's number settings, as Qt's system locale gives it.
char16_t UserDecimalSeparator();

}  // namespace glyphora
