// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey_trail.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace glyphora::test {
namespace {

// One event takes milliseconds; this long without the next one is a hang.
constexpr auto kHangAfter = std::chrono::seconds(30);
constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// A signal handler gets only the signal's number, so it finds the trail through this pointer.
MonkeyTrail* current = nullptr;
std::array<struct sigaction, kFatalSignals.size()> previous{};

void Write(const char* text) {
    // Nothing is left to do about a failed write while the process dies.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, std::strlen(text));
}

}  // namespace

MonkeyTrail::MonkeyTrail(const QString& run) {
    // The text is stored as plain bytes, cut to fit, so that Dump() needs no conversion or
    // allocation.
    std::snprintf(run_.data(), run_.size(), "%s", run.toUtf8().constData());
    current = this;
    struct sigaction action {};
    action.sa_handler = &MonkeyTrail::OnFatalSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        sigaction(kFatalSignals[i], &action, &previous[i]);
    }
    watchdog_ = std::thread(&MonkeyTrail::Watch, this);
}

MonkeyTrail::~MonkeyTrail() {
    {
        // Setting the flag under the lock keeps the watchdog from missing it between its test and
        // its wait, which would hold up join() for a whole period.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_one();
    watchdog_.join();
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        sigaction(kFatalSignals[i], &previous[i], nullptr);
    }
    current = nullptr;
}

void MonkeyTrail::Note(int index, const QString& event) {
    const int noted = noted_.load();
    // The lines form a ring: with kKept at 20, the event noted after 23 others goes to slot 3,
    // over the oldest one.
    Line& line = lines_[static_cast<std::size_t>(noted % kKept)];
    std::snprintf(line.data(), line.size(), "#%d %s", index, event.toUtf8().constData());
    // The count goes up after the line is written, so a reader that sees the new count finds the
    // line there.
    noted_.store(noted + 1);
}

QString MonkeyTrail::Report() const {
    QString report = QString::fromUtf8(run_.data()) + QStringLiteral("; the last events:");
    const int noted = noted_.load();
    for (int i = std::max(0, noted - kKept); i < noted; ++i) {
        report += u'\n' + QString::fromUtf8(lines_[static_cast<std::size_t>(i % kKept)].data());
    }
    return report;
}

void MonkeyTrail::Dump() const {
    Write("monkey: ");
    Write(run_.data());
    Write("; the last events:\n");
    const int noted = noted_.load();
    for (int i = std::max(0, noted - kKept); i < noted; ++i) {
        Write(lines_[static_cast<std::size_t>(i % kKept)].data());
        Write("\n");
    }
}

void MonkeyTrail::OnFatalSignal(int signal) {
    if (current != nullptr) {
        current->Dump();
    }
    // The test framework's own handler, or the default one, ends the process.
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        if (kFatalSignals[i] == signal) {
            sigaction(signal, &previous[i], nullptr);
        }
    }
    // The signal is blocked while its own handler runs, so this one arrives on return and meets
    // the handler just put back.
    std::raise(signal);
}

void MonkeyTrail::Watch() {
    std::unique_lock lock(mutex_);
    int seen = noted_.load();
    while (!stop_.wait_for(lock, kHangAfter, [this] { return stopping_; })) {
        const int noted = noted_.load();
        // Progress is compared once per period, so a hang shows between one and two periods after
        // the last event noted.
        if (noted == seen) {
            Write("monkey: the window takes no more events, it hangs\n");
            // The abort raises SIGABRT, and the handler for it prints the trail.
            std::abort();
        }
        seen = noted;
    }
}

}  // namespace glyphora::test
