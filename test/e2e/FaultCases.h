// The cases of the fault table: one failure of the ECU or the line against one operation that
// talks to the ECU, with the text the fitter must read at the end and the time it may take.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace oriel {

/// What a case may act on: the session as the fitter drives it and the simulated ECU.
struct FaultEnvironment {
    /// Runs an operation as its command does, to the operation's end.
    std::function<void()> connect;
    std::function<void()> disconnect;
    /// Sends a control command to the simulated ECU and returns its answer.
    std::function<std::string(const std::string&)> control;
    /// Cuts the line: the simulated ECU ends at once, its side of the line gone.
    std::function<void()> cutLine;
    /// Starts the simulated ECU again, behaving, on the same COM port.
    std::function<void()> restartSimulator;
    /// Runs `action` on a thread of its own after `delayMs`, while the operation runs.
    std::function<void(int delayMs, std::function<void()> action)> meanwhile;
};

struct FaultCase {
    std::string operation;
    std::string failure;
    /// Options the simulated ECU starts with (the failure when it is there from the start).
    std::vector<std::string> simulatorOptions;
    /// Brings the session to the operation and switches the failure on, before the clock starts.
    std::function<void(FaultEnvironment&)> prepare;
    /// The operation, from the fitter's command to its end.
    std::function<void(FaultEnvironment&)> run;
    /// A text the fitter reads when the operation has ended.
    std::string expectedEnd;
    /// The time the operation may take from its command to that text.
    int limitSeconds = 0;
    /// Makes the ECU behave again (the default switches every failure mode off).
    std::function<void(FaultEnvironment&)> recover;
};

std::vector<FaultCase> allFaultCases();

}  // namespace oriel
