// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace glyphora {

// Installs the program's catalogue and Qt's for the first of the user's languages
// (QLocale::system().uiLanguages()) that the program has a catalogue of; with none, English.
// Needs the application object, which then owns the catalogues; installs them once for it.
// The catalogues are compiled into the program, under :/translations.
void InstallTranslations();

// QCoreApplication::translate, installing the catalogues first if they are not yet: the
// command line words its messages through this, so that a mode that says nothing loads no
// catalogue. Needs the application object. lupdate reads it as `translate`.
QString Translate(const char* context, const char* text, const char* disambiguation = nullptr,
                  int n = -1);

}  // namespace glyphora
