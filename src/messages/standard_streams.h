// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace glyphora {

// A standard stream that the program was started without stays closed in effect: its
// number is taken by a descriptor that can be neither read nor written, so that no file
// the program opens later takes its place and receives what was meant for the stream.
void HoldClosedStandardStreams();

}  // namespace glyphora
