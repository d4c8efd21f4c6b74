// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace glyphora::test {
namespace {

// Starts a program on three pipes, moves its bytes in both directions until all three are closed,
// then reports how it ended. RunStreaming does the work: it spawns the child, takes standard input
// from one callback and hands standard output to another, all in one poll loop, so that neither
// side is stuck on a full pipe. RunProgram is a thin layer over it that supplies fixed input and
// collects the output. A descriptor of -1 means closed, and the loop ends when all three have that
// value.
struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe MakePipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    return {fds[0], fds[1]};
}

// Takes the variable by reference to set it to -1, which the poll loop tests; a second call then
// does nothing.
void Close(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

int RunStreaming(const Call& run, const std::function<std::string_view()>& produce,
                 const std::function<void(std::string_view)>& consume, std::string& err) {
    // A test must not die of its own writes to a program that stopped reading.
    signal(SIGPIPE, SIG_IGN);
    Pipe in = MakePipe();
    Pipe out = MakePipe();
    Pipe errPipe = MakePipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copies, so the child keeps 0, 1 and 2 while the pipes' own
    // descriptors go.
    posix_spawn_file_actions_adddup2(&actions, in.read, 0);
    posix_spawn_file_actions_adddup2(&actions, out.write, 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe.write, 2);
    // Only the three streams, whatever the test runner left open, so that a limit on
    // descriptors means the same in every run.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    const std::string program = run.program.empty() ? GLYPHORA_PROGRAM : run.program;
    std::vector<std::string> argv = {program};
    if (!run.shell.empty()) {
        // The shell takes the word after the script as $0 and the rest as $@, so the arguments
        // reach the program without being quoted again.
        argv = {"/bin/sh", "-c", run.shell, program};
    }
    argv.insert(argv.end(), run.arguments.begin(), run.arguments.end());
    if (run.nonBlocking) {
        // The flag belongs to the open pipe end, not to the descriptor number, so the child's
        // copies have it too.
        fcntl(in.read, F_SETFL, O_NONBLOCK);
        fcntl(out.write, F_SETFL, O_NONBLOCK);
    }
    std::vector<char*> args;
    // The pointers lead into argv's own strings, so argv must not change before the spawn.
    for (std::string& a : argv) {
        args.push_back(a.data());
    }
    args.push_back(nullptr);
    std::vector<std::string> env = run.environment;
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // If the parent kept the writing ends, its own reads would never come to an end of file.
    Close(in.read);
    Close(out.write);
    Close(errPipe.write);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    // Written only as far as the pipe takes it, so that the program's output is read while
    // its input is long.
    fcntl(in.write, F_SETFL, O_NONBLOCK);
    if (run.closeOutput) {
        Close(out.read);
    }

    // Only a view is kept: the bytes must stay valid until produce is called again.
    std::string_view pending = produce();
    if (pending.empty()) {
        Close(in.write);
    }
    char buffer[1 << 16];
    while (in.write >= 0 || out.read >= 0 || errPipe.read >= 0) {
        std::vector<pollfd> fds;
        if (in.write >= 0) {
            fds.push_back({in.write, POLLOUT, 0});
        }
        if (out.read >= 0) {
            fds.push_back({out.read, POLLIN, 0});
        }
        if (errPipe.read >= 0) {
            fds.push_back({errPipe.read, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("poll failed");
        }
        for (const pollfd& p : fds) {
            if (p.revents == 0) {
                continue;
            }
            // Poll also wakes here when the reader is gone; the write then fails and the pipe is
            // closed.
            if (p.fd == in.write) {
                const ssize_t n = write(in.write, pending.data(), pending.size());
                if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                    continue;
                }
                if (n < 0) {
                    // The program stopped reading, which it may.
                    Close(in.write);
                    continue;
                }
                // A write may take only a part: 65536 bytes of 100000 leave 34464 for the next
                // round.
                pending.remove_prefix(static_cast<std::size_t>(n));
                if (pending.empty()) {
                    pending = produce();
                }
                if (pending.empty()) {
                    Close(in.write);
                }
                continue;
            }
            const ssize_t n = read(p.fd, buffer, sizeof buffer);
            if (n <= 0) {
                Close(p.fd == out.read ? out.read : errPipe.read);
            } else if (p.fd == out.read) {
                consume(std::string_view(buffer, static_cast<std::size_t>(n)));
            } else {
                err.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A program ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// With exec the program replaces the shell, so the status or signal seen is the program's own.
std::string ExecWith(std::string_view redirections) {
    return std::string("exec \"$0\" \"$@\" ") + std::string(redirections);
}

Ran RunProgram(const Call& run) {
    Ran ran;
    bool given = false;
    ran.status = RunStreaming(
        run,
        [&]() -> std::string_view {
            // The second call returns an empty view, which closes standard input.
            if (given) {
                return {};
            }
            given = true;
            return run.input;
        },
        [&](std::string_view bytes) { ran.out.append(bytes); }, ran.err);
    return ran;
}

}  // namespace glyphora::test
