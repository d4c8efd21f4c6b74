// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "codepage/code_page.h"

class QLabel;

namespace glyphora {

// The caption of the version label: "ver." and the program's version, «ver.1.0.15».
QString VersionCaption();

// Names the version label for screen readers, which would spell out the abbreviation, and
// gives it a tooltip that names the code page in use.
void DescribeVersionLabel(QLabel& label, const CodePage& page);

}  // namespace glyphora
