// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace glyphora {

// Installs the program's catalogue and the toolkit's for the first of the user's languages
// (QLocale::system().uiLanguages()) that the program has a catalogue of; with none, the
// texts stay English. Needs the application object, which then owns the catalogues. The
// catalogues are compiled into the program, under :/translations.
void InstallTranslations();

}  // namespace glyphora
