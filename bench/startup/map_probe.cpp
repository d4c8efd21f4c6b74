// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and prints how long its window took to be mapped on the X display, from
// just before the program was started, and how much memory the program holds a second after
// that: "<milliseconds> <KiB>". Then it ends the program.
//
// It waits for the map notification rather than polling, so that its own share of the time
// is small and the same for every program it measures.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kMapTimeout = std::chrono::seconds(20);
constexpr auto kSettleTime = std::chrono::seconds(1);

// The process that owns `window`, as the toolkit records it on the window.
std::optional<pid_t> WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL,
                                          &type, &format, &items, &left, &data);
    std::optional<pid_t> pid;
    if (status == Success && type == XA_CARDINAL && format == 32 && items == 1) {
        pid = static_cast<pid_t>(*reinterpret_cast<const unsigned long*>(data));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

// Waits until a top-level window of `child` is mapped; false if the child ends first or the
// time runs out.
bool WaitForMap(Display* display, pid_t child, Clock::time_point& mapped) {
    const Window root = DefaultRootWindow(display);
    const Clock::time_point deadline = Clock::now() + kMapTimeout;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type == MapNotify && event.xmap.event == root &&
                event.xmap.override_redirect == False &&
                WindowPid(display, event.xmap.window) == child) {
                mapped = now;
                return true;
            }
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            return false;
        }
        poll(&connection, 1, 100);
    }
    return false;
}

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

void End(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: glyphora_startup_probe PROGRAM [ARGUMENTS...]\n", stderr);
        return EXIT_FAILURE;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("glyphora_startup_probe: cannot open the display\n", stderr);
        return EXIT_FAILURE;
    }
    // The program must not inherit the connection.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point started = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "glyphora_startup_probe: cannot start %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    Clock::time_point mapped;
    if (!WaitForMap(display, child, mapped)) {
        std::fprintf(stderr, "glyphora_startup_probe: %s mapped no window\n", argv[1]);
        End(child);
        return EXIT_FAILURE;
    }
    std::this_thread::sleep_for(kSettleTime);
    const long kib = ResidentKiB(child);
    End(child);
    XCloseDisplay(display);

    const std::chrono::duration<double, std::milli> startup = mapped - started;
    std::printf("%.2f %ld\n", startup.count(), kib);
    return kib < 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
