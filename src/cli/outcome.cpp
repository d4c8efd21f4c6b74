// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/outcome.h"

#include <QString>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/streams.h"
#include "messages/catalogues.h"
#include "messages/output.h"
#include "messages/say.h"

namespace glyphora::cli {

namespace {

// Collects what fails during a run and turns it into messages and an exit status. Callers record
// failures through ReadWhole, HoldFailed and the two counters as they work, and call Finish last.
// Finish flushes the output before saying anything, and each recorded failure then adds its own
// message and makes the status kBadInput.
void SayWith(const char* text, const QString& argument) {
    Say(Translate("Messages", text).arg(argument).toStdString());
}

}  // namespace

int PluralOf(std::size_t count) {
    // Too large a count keeps its last two digits on top of a million: 5000000021 becomes 1000021,
    // which fits an int.
    return count <= INT_MAX ? static_cast<int>(count) : 1000000 + static_cast<int>(count % 100);
}

bool Outcome::ReadWhole(bool read, std::optional<std::size_t> invalidAt) {
    // Tested before `read`, so that ill-formed input is reported by its position and not by errno.
    if (invalidAt) {
        invalidAt_ = invalidAt;
        return false;
    }
    if (!read) {
        // Copied at once, because the flush in Finish may change errno before the message is made.
        readError_ = errno;
        return false;
    }
    return true;
}

void Outcome::HoldFailed() {
    holdError_ = errno;
}

int Outcome::Finish(Output& out) const {
    const bool written = FinishWriting(out);
    // Comes before the recorded failures, so these too go unsaid when the reader has gone away.
    if (out.Closed()) {
        return kDone;
    }
    int status = written ? kDone : kBadInput;
    if (readError_ != 0) {
        SayWith(QT_TRANSLATE_NOOP("Messages", "cannot read standard input: %1"),
                QString::fromLocal8Bit(std::strerror(readError_)));
        status = kBadInput;
    }
    if (holdError_ != 0) {
        SayWith(QT_TRANSLATE_NOOP("Messages", "cannot hold the codes of the text on disk: %1"),
                QString::fromLocal8Bit(std::strerror(holdError_)));
        status = kBadInput;
    }
    if (invalidAt_) {
        SayWith(QT_TRANSLATE_NOOP("Messages", "invalid UTF-8 at byte %1"),
                QString::number(*invalidAt_));
        status = kBadInput;
    }
    // `page_` may be null, so whoever counts here must have passed a page to the constructor.
    // PluralOf only picks the plural form; the number shown is the full count.
    if (withoutCode_ != 0) {
        Say(Translate("Messages", "%1 character(s) have no code in %2 and were written as 63",
                      nullptr, PluralOf(withoutCode_))
                .arg(QString::number(withoutCode_), QString::fromStdString(page_->Name()))
                .toStdString());
        status = kBadInput;
    }
    if (withoutCharacter_ != 0) {
        Say(Translate("Messages", "%1 code(s) have no character in %2 and were written as U+FFFD",
                      nullptr, PluralOf(withoutCharacter_))
                .arg(QString::number(withoutCharacter_), QString::fromStdString(page_->Name()))
                .toStdString());
        status = kBadInput;
    }
    return status;
}

}  // namespace glyphora::cli
