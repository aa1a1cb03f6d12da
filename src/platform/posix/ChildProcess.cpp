/*
 * Runs a helper program over two pipes, one feeding its standard input and one carrying its
 * standard output back. Start spawns it; WriteLine and ReadLine exchange newline-ended lines, and
 * ReadLine keeps partial output in a buffer between calls. Stop or Kill ends it once, and the
 * destructor calls Stop, so the process is reaped whichever way the object goes.
 */
#include "platform/posix/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace oriel {

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return nullptr;
    int toChild[2];
    int fromChild[2];
    // O_CLOEXEC keeps the pipe ends out of the child except the copies the dup2 actions place on
    // descriptors 0 and 1; each end is owned by a UniqueFd at once, so an early return closes it.
    if (::pipe2(toChild, O_CLOEXEC) != 0) return nullptr;
    UniqueFd childInput(toChild[0]), input(toChild[1]);
    if (::pipe2(fromChild, O_CLOEXEC) != 0) return nullptr;
    UniqueFd output(fromChild[0]), childOutput(fromChild[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, childInput.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, childOutput.get(), STDOUT_FILENO);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH. On return the parent's copies of childInput and
    // childOutput close, so ReadLine sees end of output once the child exits.
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return nullptr;
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, std::move(input), std::move(output)));
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::WriteLine(std::string_view line) {
    std::string whole(line);
    whole += '\n';
    return input_ && writeAll(input_.get(), whole);
}

std::optional<std::string> ChildProcess::ReadLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto newline = outputBuffer_.find('\n');
        if (newline != std::string::npos) {
            std::string line = outputBuffer_.substr(0, newline);
            outputBuffer_.erase(0, newline + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !output_) return std::nullopt;
        pollfd wanted{output_.get(), POLLIN, 0};
        if (::poll(&wanted, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[1024];
        const ssize_t got = ::read(output_.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;  // the program closed its output
        outputBuffer_.append(buffer, static_cast<std::size_t>(got));
    }
}

int ChildProcess::Stop(int timeoutMs) {
    // A second call, including the destructor's after Kill, returns the stored code without
    // signalling a pid already reaped.
    if (ended_) return exitCode_;
    ended_ = true;
    input_.reset();  // end of input as well, for a program that reads it
    ::kill(pid_, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Polls every 10 ms rather than blocking so the deadline holds; with the default 2000 ms, a
    // program ignoring SIGTERM is killed after about 2 s.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            return exitCode_ = -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
}

void ChildProcess::Kill() {
    if (ended_) return;
    ended_ = true;
    input_.reset();
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    exitCode_ = -1;
}

}  // namespace oriel
