// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/outcome.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/streams.h"

namespace glyphora::cli {

void Outcome::ReadFailed() {
    readError_ = errno;
}

int Outcome::Finish(Output& out) const {
    out.Flush();
    if (out.Closed()) {
        return kDone;
    }
    int status = kDone;
    if (out.Error() != 0) {
        Say(std::string("cannot write the output: ") + std::strerror(out.Error()));
        status = kBadInput;
    }
    if (readError_ != 0) {
        Say(std::string("cannot read standard input: ") + std::strerror(readError_));
        status = kBadInput;
    }
    if (invalidAt_) {
        Say("invalid UTF-8 at byte " + std::to_string(*invalidAt_));
        status = kBadInput;
    }
    if (withoutCode_ != 0) {
        const bool one = withoutCode_ == 1;
        Say(std::to_string(withoutCode_) + (one ? " character has" : " characters have") +
            " no code in " + page_->Name() + " and " + (one ? "was" : "were") + " written as 63");
        status = kBadInput;
    }
    return status;
}

}  // namespace glyphora::cli
