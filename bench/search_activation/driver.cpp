// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the search service against its floor, each on a session bus of its own that starts
// it from an activation file: from the first call, which makes the bus start the program,
// to its answer; then, with the program running, one call after another. The runs alternate
// between the two, so that a drift of the machine spreads over both.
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    std::vector<double> programStart, floorStart, ratios, programCall, floorCall;
    constexpr int kCalls = 50;
    for (int run = 0; run <= runs; ++run) {
        const double p = Ask(program);
        const double f = Ask(floor);
        for (int i = 0; i < kCalls; ++i) {
            programCall.push_back(Ask(program));
            floorCall.push_back(Ask(floor));
        }
        Stop(program);
        Stop(floor);
        // The first run fills the caches of the disk and the bus.
        if (run > 0) {
            programStart.push_back(p);
            floorStart.push_back(f);
            ratios.push_back(p / f);
        }
    }
    const double ratio = Median(ratios);
    std::printf("search service, medians of %d activations and %d calls each:\n", runs,
                static_cast<int>(programCall.size()));
    std::printf("  activation to first answer   %8.2f ms   floor %8.2f ms   ratio %.2f%s\n",
                Median(programStart) / 1000, Median(floorStart) / 1000, ratio,
                ratio <= kMaxActivationRatio ? " " : "!");
    std::printf("  one answer, service running  %8.1f us   floor %8.1f us   ratio %.2f\n",
                Median(programCall), Median(floorCall), Median(programCall) / Median(floorCall));
    std::printf("Target: activation at most %.2f times the floor's. \"!\" marks a miss.\n",
                kMaxActivationRatio);
    return 0;
}
