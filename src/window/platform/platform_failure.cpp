// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/platform_failure.h"

#include <utility>

namespace glyphora {
namespace {

// Holds back Qt's messages while a watch exists and later gives them to the handler that was there
// before. Qt takes a plain function as its handler, so Handle finds its object through this
// pointer, set before the handler is installed and cleared after it is replaced. A fatal message
// is not held: it runs the callback, releases the held messages and then goes on itself.
PlatformFailureWatch* watching = nullptr;

// A part of a message's context that Qt left out stays left out, as its handler tells the two
// apart.
const char* OrNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

}  // namespace

PlatformFailureWatch::PlatformFailureWatch(std::function<void()> failed)
    : failed_(std::move(failed)), previous_(nullptr) {
    watching = this;
    previous_ = qInstallMessageHandler(&PlatformFailureWatch::Handle);
}

PlatformFailureWatch::~PlatformFailureWatch() {
    qInstallMessageHandler(previous_);
    watching = nullptr;
    passOnHeld();
}

void PlatformFailureWatch::Handle(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
    PlatformFailureWatch& watch = *watching;
    if (type == QtFatalMsg) {
        watch.failed_();
        watch.passOnHeld();
        watch.previous_(type, context, message);
        return;
    }
    const std::lock_guard lock(watch.mutex_);
    // The context's strings are copied into byte arrays, since its pointers need not outlast this
    // call.
    watch.held_.push_back(
        Held{type, context.file, context.line, context.function, context.category, message});
}

void PlatformFailureWatch::passOnHeld() {
    std::vector<Held> held;
    {
        // Swapped out under the lock but passed on outside it, so other threads can add messages
        // while the previous handler runs.
        const std::lock_guard lock(mutex_);
        held.swap(held_);
    }
    for (const Held& message : held) {
        const QMessageLogContext context(OrNull(message.file), message.line,
                                         OrNull(message.function), OrNull(message.category));
        previous_(message.type, context, message.message);
    }
}

}  // namespace glyphora
