// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace glyphora {

// Qt from 6.5 on switches a locale whose character encoding is not UTF-8 (the C locale of
// cron, containers and `env -i`, a locale that is not generated) to a UTF-8 one for itself,
// and says so in four lines on standard error when the first application starts. The
// program reads and writes UTF-8 in every locale and chooses its code page by the locale's
// name, so the switch changes nothing it does: from this call on that notice is left out,
// and every other message of Qt's is written as before. Call it before the first
// application is made.
void LeaveOutUtf8SwitchNotice();

}  // namespace glyphora
