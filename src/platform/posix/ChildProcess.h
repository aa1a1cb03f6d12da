// A helper program run beside the caller (the simulated ECU in tests and benchmarks), with
// its standard input and output connected to the caller.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix/UniqueFd.h"

namespace oriel {

class ChildProcess {
public:
    /// Starts `arguments[0]` (a path) with the other arguments; nullptr when it cannot start.
    static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments);
    /// Stops the program if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Writes a line (a line feed is added) to the program's standard input.
    bool WriteLine(std::string_view line);
    /// The next line of its standard output, without the line feed; nothing when none came
    /// within `timeoutMs` or the output ended.
    std::optional<std::string> ReadLine(int timeoutMs);
    /// Asks the program to end (SIGTERM), waits up to `timeoutMs`, then kills it. Its exit
    /// code, or -1 when it was killed or ended by a signal.
    int Stop(int timeoutMs = 2000);
    /// Ends the program at once, as a crash would (SIGKILL), and waits until it is gone. What
    /// it wrote before stays readable with ReadLine.
    void Kill();
    int Id() const { return pid_; }

private:
    ChildProcess(int pid, UniqueFd input, UniqueFd output)
        : pid_(pid), input_(std::move(input)), output_(std::move(output)) {}

    int pid_;
    UniqueFd input_;
    UniqueFd output_;
    std::string outputBuffer_;
    bool ended_ = false;
    int exitCode_ = -1;
};

}  // namespace oriel
