// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the search service against its floor, each on a session bus of its own that starts
// it from an activation file: from the first call, which makes the bus start the program,
// to its answer; then, with the program running, one call after another. The two are asked
// in pairs, the floor first in every other run, and each run gives its own ratio: the
// figures are the medians of those ratios, with the middle half of them (the quartiles), so
// that the machine's drifts, which last longer than a run, cancel.
//
//   glyphora_search_bench PROGRAM_BUS FLOOR_BUS [RUNS]
#include <signal.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "quantile.h"

namespace {

const QString kService = QStringLiteral("org.glyphora.Glyphora.SearchProvider");
// The target: the program's activation to its first answer against the floor's.
constexpr double kMaxActivationRatio = 1.05;

// One call of GNOME Shell's, the time of its answer in microseconds.
double Ask(QDBusConnection& bus) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, QStringLiteral("/org/glyphora/Glyphora/SearchProvider"),
        QStringLiteral("org.gnome.Shell.SearchProvider2"), QStringLiteral("GetInitialResultSet"));
    call.setArguments({QStringList{QStringLiteral("asc"), QStringLiteral("Ж")}});
    QElapsedTimer clock;
    clock.start();
    const QDBusMessage reply = bus.call(call);
    const double micros = static_cast<double>(clock.nsecsElapsed()) / 1000.0;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "search bench: %s\n", qPrintable(reply.errorMessage()));
        std::exit(1);
    }
    return micros;
}

// Ends the service that the bus started, and waits until its name is free again.
void Stop(QDBusConnection& bus) {
    const uint pid = bus.interface()->servicePid(kService).value();
    kill(static_cast<pid_t>(pid), SIGTERM);
    while (bus.interface()->isServiceRegistered(kService).value()) {
        QThread::usleep(200);
    }
}

double Median(const std::vector<double>& values) {
    return glyphora::bench::Quantile(values, 0.5);
}

// Asks `first` and `second` in turn, `calls` times; the times of each go to its list.
void AskInTurn(QDBusConnection& first, std::vector<double>& firstTimes, QDBusConnection& second,
               std::vector<double>& secondTimes, int calls) {
    for (int i = 0; i < calls; ++i) {
        firstTimes.push_back(Ask(first));
        secondTimes.push_back(Ask(second));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_BUS FLOOR_BUS [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    QDBusConnection program = QDBusConnection::connectToBus(QString::fromUtf8(argv[1]), "program");
    QDBusConnection floor = QDBusConnection::connectToBus(QString::fromUtf8(argv[2]), "floor");
    if (!program.isConnected() || !floor.isConnected()) {
        std::fprintf(stderr, "search bench: cannot reach the buses\n");
        return 1;
    }
    std::vector<double> programStart, floorStart, startRatios, programCall, floorCall, callRatios;
    constexpr int kCalls = 50;
    for (int run = 0; run <= runs; ++run) {
        std::vector<double> p, f, pCalls, fCalls;
        if (run % 2 == 0) {
            AskInTurn(program, p, floor, f, 1);
            AskInTurn(program, pCalls, floor, fCalls, kCalls);
        } else {
            AskInTurn(floor, f, program, p, 1);
            AskInTurn(floor, fCalls, program, pCalls, kCalls);
        }
        Stop(program);
        Stop(floor);
        // The first run fills the caches of the disk and the bus.
        if (run > 0) {
            programStart.push_back(p[0]);
            floorStart.push_back(f[0]);
            startRatios.push_back(p[0] / f[0]);
            programCall.insert(programCall.end(), pCalls.begin(), pCalls.end());
            floorCall.insert(floorCall.end(), fCalls.begin(), fCalls.end());
            callRatios.push_back(Median(pCalls) / Median(fCalls));
        }
    }
    const double ratio = Median(startRatios);
    std::printf(
        "\nThe search service against a bare Qt Core program on the same name, %d runs of "
        "%d calls:\n",
        runs, kCalls + 1);
    std::printf("%-30s %10s %10s   %s\n", "medians", "glyphora", "floor",
                "ratio of the runs (middle half)");
    std::printf("%-30s %7.2f ms %7.2f ms   %s%s\n", "activation to first answer",
                Median(programStart) / 1000, Median(floorStart) / 1000,
                glyphora::bench::RatioSpread(startRatios).c_str(),
                ratio <= kMaxActivationRatio ? "" : " !");
    std::printf("%-30s %7.1f us %7.1f us   %s\n", "one answer, service running",
                Median(programCall), Median(floorCall),
                glyphora::bench::RatioSpread(callRatios).c_str());
    std::printf(
        "Target: the activation at most %.2f times the floor's. \"!\" marks a miss of a "
        "median.\n",
        kMaxActivationRatio);
    return 0;
}
