// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace glyphora::test {

// The trail of a random run: its seed and its last events. A failed check prints it through
// `Report`; a crash or a hang, after which no test code runs to say anything, prints it to
// stderr by itself. One trail at a time.
class MonkeyTrail {
  public:
    // `run` names the run, its seed included, so that it can be repeated.
    explicit MonkeyTrail(const QString& run);
    ~MonkeyTrail();
    MonkeyTrail(const MonkeyTrail&) = delete;
    MonkeyTrail& operator=(const MonkeyTrail&) = delete;

    // Notes the event about to be sent, which also tells the watchdog that the run goes on.
    void Note(int index, const QString& event);
    // The run and its last events, the latest last.
    QString Report() const;

  private:
    static constexpr int kKept = 20;
    static constexpr int kLineSize = 200;
    using Line = std::array<char, kLineSize>;

    // Writes the trail with nothing but write(2), as a signal handler may.
    void Dump() const;
    static void OnFatalSignal(int signal);
    void Watch();

    Line run_{};
    std::array<Line, kKept> lines_{};
    std::atomic<int> noted_ = 0;

    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread watchdog_;
};

}  // namespace glyphora::test
