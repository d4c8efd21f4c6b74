// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and prints how long its window took to be mapped on the X display, from
// just before the program was started, and how much memory and how many shared objects the
// program holds a second after that: "<milliseconds> <KiB> <objects>". Then it ends the
// program. With --map-only it ends the program as soon as its window is mapped and prints
// the milliseconds alone, which spares the second of a run that only times the start.
//
// It waits for the map notification rather than polling, so that its own share of the time
// is small and the same for every program it measures.
//
//   glyphora_startup_probe [--map-only] PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "window_watch.h"

extern char** environ;

namespace {

using glyphora::x11::Clock;

constexpr auto kMapTimeout = std::chrono::seconds(20);
constexpr auto kSettleTime = std::chrono::seconds(1);

// The resident memory of `pid` in KiB, or -1.
long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// How many shared objects `pid` has mapped, each counted once, or -1.
long SharedObjects(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    if (!maps) {
        return -1;
    }
    std::set<std::string> objects;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) {
            objects.insert(line.substr(path));
        }
    }
    return static_cast<long>(objects.size());
}

void End(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool mapOnly = argc > 1 && std::string_view(argv[1]) == "--map-only";
    if (mapOnly) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fputs("usage: glyphora_startup_probe [--map-only] PROGRAM [ARGUMENTS...]\n", stderr);
        return EXIT_FAILURE;
    }
    Display* display = glyphora::x11::OpenDisplay("glyphora_startup_probe");
    if (display == nullptr) {
        return EXIT_FAILURE;
    }
    glyphora::x11::WindowWatch watch(display);

    const Clock::time_point started = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "glyphora_startup_probe: cannot start %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    if (!watch.WaitForMap(child, kMapTimeout)) {
        std::fprintf(stderr, "glyphora_startup_probe: %s mapped no window\n", argv[1]);
        End(child);
        return EXIT_FAILURE;
    }
    const Clock::time_point mapped = Clock::now();
    const std::chrono::duration<double, std::milli> startup = mapped - started;
    if (mapOnly) {
        End(child);
        XCloseDisplay(display);
        std::printf("%.2f\n", startup.count());
        return EXIT_SUCCESS;
    }
    std::this_thread::sleep_for(kSettleTime);
    const long kib = ResidentKiB(child);
    const long objects = SharedObjects(child);
    End(child);
    XCloseDisplay(display);

    std::printf("%.2f %ld %ld\n", startup.count(), kib, objects);
    return kib < 0 || objects < 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
